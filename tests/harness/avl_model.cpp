#include "avl_model.h"

#include "avl.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace {

// The same algorithms in their plain form, updating and rebalancing every
// node on the path, as the yardstick for the unit's shortcuts.
struct RefNode {
    int32_t key;
    std::unique_ptr<RefNode> left;
    std::unique_ptr<RefNode> right;
    int32_t height = 0;
};
using Ref = std::unique_ptr<RefNode>;

int32_t height(const Ref &n) { return n ? n->height : -1; }
void update(RefNode &n) { n.height = std::max(height(n.left), height(n.right)) + 1; }
int32_t balance(const Ref &n) { return height(n->left) - height(n->right); }

Ref rotate_right(Ref y)
{
    Ref x = std::move(y->left);
    y->left = std::move(x->right);
    update(*y);
    x->right = std::move(y);
    update(*x);
    return x;
}

Ref rotate_left(Ref x)
{
    Ref y = std::move(x->right);
    x->right = std::move(y->left);
    update(*x);
    y->left = std::move(x);
    update(*y);
    return y;
}

Ref rebalance(Ref n)
{
    const int32_t b = balance(n);
    if (b > 1) {
        if (height(n->left->left) < height(n->left->right)) {
            n->left = rotate_left(std::move(n->left));
        }
        return rotate_right(std::move(n));
    }
    if (b < -1) {
        if (height(n->right->left) > height(n->right->right)) {
            n->right = rotate_right(std::move(n->right));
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
    if (key > n->key) {
        n->right = ref_insert(std::move(n->right), key);
    } else {
        n->left = ref_insert(std::move(n->left), key);
    }
    update(*n);
    return rebalance(std::move(n));
}

Ref ref_take_min(Ref n, Ref &min)
{
    if (!n->left) {
        Ref rest = std::move(n->right);
        min = std::move(n);
        return rest;
    }
    n->left = ref_take_min(std::move(n->left), min);
    update(*n);
    return rebalance(std::move(n));
}

Ref ref_erase(Ref n, int32_t key)
{
    if (!n) {
        return nullptr;
    }
    if (key < n->key) {
        n->left = ref_erase(std::move(n->left), key);
    } else if (key > n->key) {
        n->right = ref_erase(std::move(n->right), key);
    } else {
        if (!n->left) {
            return std::move(n->right);
        }
        if (!n->right) {
            return std::move(n->left);
        }
        Ref min;
        n->right = ref_take_min(std::move(n->right), min);
        n->key = min->key;
    }
    update(*n);
    return rebalance(std::move(n));
}

void describe(const AvlCvor *n, std::ostringstream &out)
{
    if (n == nullptr) {
        out << '.';
        return;
    }
    out << '(' << n->kljuc << ':' << n->visina << ' ';
    describe(n->levo, out);
    describe(n->desno, out);
    out << ')';
}

void describe(const Ref &n, std::ostringstream &out)
{
    if (!n) {
        out << '.';
        return;
    }
    out << '(' << n->key << ':' << n->height << ' ';
    describe(n->left, out);
    describe(n->right, out);
    out << ')';
}

template <typename Tree> std::string shape(const Tree &t)
{
    std::ostringstream out;
    describe(t, out);
    return out.str();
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

std::string run_avl_model(OpSource &ops)
{
    AvlCvor *root = nullptr;
    Ref reference;
    std::multiset<int32_t> model;
    std::ostringstream failure;
    // A narrow key range makes hits and misses equally common; the edges of
    // the 32-bit range are mixed in.
    constexpr int32_t kEdges[] = {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX};

    for (size_t step = 0; ops.more() && failure.str().empty(); ++step) {
        const uint32_t op = ops.next(3);
        const uint32_t pick = ops.next(1024 + 4);
        const int32_t key = pick < 1024 ? static_cast<int32_t>(pick) - 512 : kEdges[pick - 1024];
        const bool present = model.count(key) != 0;
        if (op == 0 && !present) {
            if (!avl_ubaci(&root, key)) {
                failure << "step " << step << ": insert of " << key << " failed";
                break;
            }
            reference = ref_insert(std::move(reference), key);
            model.insert(key);
        } else if (op == 1 || (op == 0 && present)) {
            const bool removed = avl_obrisi(&root, key);
            if (removed != present) {
                failure << "step " << step << ": erase of " << key << " returned " << removed;
                break;
            }
            reference = ref_erase(std::move(reference), key);
            model.erase(key);
        } else {
            const AvlCvor *found = avl_nadji(root, key);
            if ((found != nullptr) != present || (found != nullptr && found->kljuc != key)) {
                failure << "step " << step << ": lookup of " << key << " disagrees with the model";
                break;
            }
        }
        std::vector<int32_t> keys;
        keys_in_order(root, keys);
        if (!avl_proveri(root)) {
            failure << "step " << step << ": validator rejects " << shape(root);
        } else if (!std::equal(keys.begin(), keys.end(), model.begin(), model.end())) {
            failure << "step " << step << ": keys differ from the model";
        } else if (shape(root) != shape(reference)) {
            failure << "step " << step << ": shape " << shape(root) << " differs from reference "
                    << shape(reference);
        }
    }
    avl_oslobodi(root);
    return failure.str();
}
