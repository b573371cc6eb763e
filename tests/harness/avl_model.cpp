/*
 * Turns numbers drawn from an OpSource into insertions, erasures and lookups and applies them to
 * the AVL unit's tree, a std::multiset and a tree of RefNode. The multiset decides which keys must
 * be present. The RefNode tree decides the exact shape, so ref_insert, ref_erase and rebalance
 * must settle ties just as the unit does. After a step the unit's tree is walked for its heights
 * and keys and compared with both, and the first disagreement ends the run as a text that shows
 * the trees through shape.
 */
#include "avl_model.h"

#include "avl.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace {

// The same algorithms written once more, with owning pointers, updating and
// rebalancing every node on the path: a yardstick written apart from the unit.
struct RefNode {
    int32_t kljuc;
    std::unique_ptr<RefNode> levo;
    std::unique_ptr<RefNode> desno;
    int32_t visina = 0;
};
using Ref = std::unique_ptr<RefNode>;

// An empty subtree counts as -1, so update gives a leaf max(-1, -1) + 1 = 0, the height a new node
// starts with.
int32_t height(const Ref &n) { return n ? n->visina : -1; }
void update(RefNode &n) { n.visina = std::max(height(n.levo), height(n.desno)) + 1; }
// Positive when the left side is taller; n must not be empty.
int32_t balance(const Ref &n) { return height(n->levo) - height(n->desno); }

// Lifts y's left child, which must exist, into y's place and returns it as the new subtree root.
// The lifted node's right subtree lies between the two in key order, so it becomes y's left one.
Ref rotate_right(Ref y)
{
    Ref x = std::move(y->levo);
    y->levo = std::move(x->desno);
    // y comes first because it ends up below x, whose height is then computed from y's.
    update(*y);
    x->desno = std::move(y);
    update(*x);
    return x;
}

Ref rotate_left(Ref x)
{
    Ref y = std::move(x->desno);
    x->desno = std::move(y->levo);
    update(*x);
    y->levo = std::move(x);
    update(*y);
    return y;
}

// Needs correct heights in n and below, and subtrees that are balanced themselves; the caller must
// store the returned root in place of n. For 30 with left child 10 and its right child 20, the
// balance is 1 - (-1) = 2 and 10 leans right, so 10 is rotated left and then 30 right, which puts
// 20 on top.
Ref rebalance(Ref n)
{
    const int32_t b = balance(n);
    if (b > 1) {
        // Strictly less: when both grandchildren are equally high, as can happen after an erasure,
        // a single rotation is enough. Using <= would also balance the tree but give another
        // shape.
        if (height(n->levo->levo) < height(n->levo->desno)) {
            n->levo = rotate_left(std::move(n->levo));
        }
        return rotate_right(std::move(n));
    }
    if (b < -1) {
        // The mirror case, strict for the same reason.
        if (height(n->desno->levo) > height(n->desno->desno)) {
            n->desno = rotate_right(std::move(n->desno));
        }
        return rotate_left(std::move(n));
    }
    return n;
}

Ref ref_insert(Ref n, int32_t key)
{
    if (!n) {
        return Ref(new RefNode{key, nullptr, nullptr, 0});
    }
    if (key > n->kljuc) {
        n->desno = ref_insert(std::move(n->desno), key);
    } else {
        // An equal key goes left, yet a rotation can move it: inserting 5 three times makes a left
        // chain, and rotating it leaves one 5 on each side of the root.
        n->levo = ref_insert(std::move(n->levo), key);
    }
    update(*n);
    return rebalance(std::move(n));
}

// Unlinks the leftmost node of n, which must not be empty, hands it over in min and returns what
// remains, rebalanced on the way back up.
Ref ref_take_min(Ref n, Ref &min)
{
    if (!n->levo) {
        // The right subtree has to be taken out first, since n is null once it has been moved into
        // min.
        Ref rest = std::move(n->desno);
        min = std::move(n);
        return rest;
    }
    n->levo = ref_take_min(std::move(n->levo), min);
    update(*n);
    return rebalance(std::move(n));
}

// Removes one node with the key, the first met on the way down. An absent key ends at an empty
// subtree and leaves the tree as it was.
Ref ref_erase(Ref n, int32_t key)
{
    if (!n) {
        return nullptr;
    }
    if (key < n->kljuc) {
        n->levo = ref_erase(std::move(n->levo), key);
    } else if (key > n->kljuc) {
        n->desno = ref_erase(std::move(n->desno), key);
    } else {
        if (!n->levo) {
            // The remaining child is already balanced and takes the node's place as it is; the
            // node itself is freed with n. If both children are missing, this returns an empty
            // subtree.
            return std::move(n->desno);
        }
        if (!n->desno) {
            return std::move(n->levo);
        }
        Ref min;
        n->desno = ref_take_min(std::move(n->desno), min);
        // The smallest key on the right is not below any key on the left, so it can replace the
        // erased one. Only the key moves; the node it came from is freed when min goes out of
        // scope.
        n->kljuc = min->kljuc;
    }
    update(*n);
    return rebalance(std::move(n));
}

// The two overloads let describe walk plain and owning pointers with the same code.
const AvlCvor *raw(const AvlCvor *n) { return n; }
const RefNode *raw(const Ref &n) { return n.get(); }

// The unit's nodes and the reference's, written alike.
template <typename Node> void describe(const Node &node, std::ostringstream &out)
{
    const auto *n = raw(node);
    if (n == nullptr) {
        out << '.';
        return;
    }
    out << '(' << n->kljuc << ':' << n->visina << ' ';
    describe(n->levo, out);
    describe(n->desno, out);
    out << ')';
}

template <typename Tree> std::string shape(const Tree &t)
{
    std::ostringstream out;
    describe(t, out);
    return out.str();
}

// The same shape, keys and stored heights.
bool same_tree(const AvlCvor *n, const Ref &r)
{
    if (n == nullptr || !r) {
        return n == nullptr && !r;
    }
    return n->kljuc == r->kljuc && n->visina == r->visina && same_tree(n->levo, r->levo) &&
           same_tree(n->desno, r->desno);
}

// The height of n's subtree recomputed from the leaves, or nullopt when a
// stored height differs from it or a balance leaves -1..1 anywhere below.
std::optional<int32_t> balanced_height(const AvlCvor *n)
{
    if (n == nullptr) {
        return -1;
    }
    const std::optional<int32_t> left = balanced_height(n->levo);
    const std::optional<int32_t> right = balanced_height(n->desno);
    // The optionals are tested for presence, not value: an empty subtree's -1 is a valid height,
    // and only nullopt passes a failure upwards.
    if (!left || !right || *left - *right < -1 || *left - *right > 1) {
        return std::nullopt;
    }
    const int32_t height = std::max(*left, *right) + 1;
    if (n->visina != height) {
        return std::nullopt;
    }
    return height;
}

void keys_in_order(const AvlCvor *n, std::vector<int32_t> &into)
{
    if (n != nullptr) {
        keys_in_order(n->levo, into);
        into.push_back(n->kljuc);
        keys_in_order(n->desno, into);
    }
}

} // namespace

std::string avl_shape(const AvlCvor *root) { return shape(root); }

std::string run_avl_model(OpSource &ops) { return run_avl_model(ops, AvlKeys::repeated); }

std::string run_avl_model(OpSource &ops, AvlKeys keys_allowed)
{
    AvlCvor *root = nullptr;
    Ref reference;
    std::multiset<int32_t> model;
    std::ostringstream failure;
    // A narrow key range makes hits and misses equally common; the edges of
    // the 32-bit range are mixed in.
    constexpr int32_t kEdges[] = {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX};

    for (size_t step = 0; ops.more() && failure.str().empty(); ++step) {
        uint32_t op = ops.next(3);
        const uint32_t pick = ops.next(1024 + 4);
        // Picks 0 to 1023 give keys -512 to 511, and 1024 to 1027 index the four edges, so pick
        // has to stay below 1028.
        const int32_t key = pick < 1024 ? static_cast<int32_t>(pick) - 512 : kEdges[pick - 1024];
        // Taken before the step changes the model, because the erase result is compared with the
        // state before it.
        const bool present = model.count(key) != 0;
        if (op == 0 && present && keys_allowed == AvlKeys::distinct) {
            op = 2; // kept distinct: the insertion becomes a lookup
        }
        if (op == 0) {
            if (!avl_ubaci(&root, key)) {
                failure << "step " << step << ": insert of " << key << " failed";
                break;
            }
            reference = ref_insert(std::move(reference), key);
            model.insert(key);
        } else if (op == 1) {
            const bool removed = avl_obrisi(&root, key);
            if (removed != present) {
                failure << "step " << step << ": erase of " << key << " returned " << removed;
                break;
            }
            reference = ref_erase(std::move(reference), key);
            if (present) {
                // Erasing through the iterator drops one copy; erasing by key would drop all equal
                // keys, while the reference loses just one node.
                model.erase(model.find(key));
            }
        } else {
            const AvlCvor *found = avl_nadji(root, key);
            if ((found != nullptr) != present || (found != nullptr && found->kljuc != key)) {
                failure << "step " << step << ": lookup of " << key << " disagrees with the model";
                break;
            }
        }
        // Rebalancing never looks at keys, so heights and balance hold after
        // every step. Rotations may carry an equal key into a right subtree,
        // which the validator rightly rejects; with distinct keys it must
        // always pass.
        const bool distinct = std::adjacent_find(model.begin(), model.end()) == model.end();
        std::vector<int32_t> keys;
        keys_in_order(root, keys);
        // The checks form one chain, so a step reports only the first that fails. The key
        // comparison passes both ends of both ranges, so a lost or extra key counts as a
        // difference too.
        if (!balanced_height(root)) {
            failure << "step " << step << ": heights or balance wrong in " << shape(root);
        } else if (distinct && !avl_proveri(root)) {
            failure << "step " << step << ": validator rejects " << shape(root);
        } else if (!std::equal(keys.begin(), keys.end(), model.begin(), model.end())) {
            failure << "step " << step << ": keys differ from the model";
        } else if (!same_tree(root, reference)) {
            failure << "step " << step << ": shape " << shape(root) << " differs from reference "
                    << shape(reference);
        }
    }
    // The breaks above also lead here, so the unit's tree is released after a failure; the
    // reference frees itself.
    avl_oslobodi(root);
    return failure.str();
}
