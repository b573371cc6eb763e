/*
 * Turns search trees into text and compares two trees place by place. Pending nodes wait in a
 * vector or a deque instead of on the call stack, so a chain of any depth costs heap memory and no
 * recursion. The trees are only read.
 */
#include "tree_shape.h"

#include <deque>
#include <utility>
#include <vector>

// A root 2 with children 1 and 3 gives "(2 (1 . .) (3 . .))".
std::string tree_shape(const CvorStabla *root)
{
    // Each entry is a subtree still to write, or a text to write once the
    // subtrees before it are done.
    struct Step {
        // Looked at when text is null; both null stands for an empty subtree.
        const CvorStabla *node;
        const char *text;
    };
    std::string out;
    std::vector<Step> todo{{root, nullptr}};
    while (!todo.empty()) {
        const Step step = todo.back();
        todo.pop_back();
        if (step.text != nullptr) {
            out += step.text;
        } else if (step.node == nullptr) {
            out += '.';
        } else {
            out += '(' + std::to_string(step.node->vrednost) + ' ';
            // Pushed in reverse, because the last entry is handled first: left subtree, space,
            // right subtree, closing bracket.
            todo.push_back({nullptr, ")"});
            todo.push_back({step.node->desno, nullptr});
            todo.push_back({nullptr, " "});
            todo.push_back({step.node->levo, nullptr});
        }
    }
    return out;
}

std::string level_order_line(const CvorStabla *root)
{
    std::vector<std::string> entries;
    std::deque<const CvorStabla *> queue;
    if (root != nullptr) {
        entries.push_back(std::to_string(root->vrednost));
        queue.push_back(root);
    }
    for (; !queue.empty(); queue.pop_front()) {
        for (const CvorStabla *child : {queue.front()->levo, queue.front()->desno}) {
            // A missing child gets an entry but is not queued, so nothing is written for the
            // places below it.
            entries.push_back(child == nullptr ? "null" : std::to_string(child->vrednost));
            if (child != nullptr) {
                queue.push_back(child);
            }
        }
    }
    // A lone root 1 yields 1, null, null and is cut to "[1]". The root's own entry is a number, so
    // a non-empty tree keeps at least that.
    while (!entries.empty() && entries.back() == "null") {
        entries.pop_back();
    }
    std::string line = "[";
    for (size_t i = 0; i < entries.size(); ++i) {
        line += (i == 0 ? "" : ", ") + entries[i];
    }
    return line + "]";
}

bool same_tree(const CvorStabla *a, const CvorStabla *b,
               const std::function<bool(const CvorStabla *, const CvorStabla *)> &same_node)
{
    std::vector<std::pair<const CvorStabla *, const CvorStabla *>> todo{{a, b}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x == nullptr || y == nullptr) {
            // One side ends where the other goes on. When both are null the places match and there
            // is nothing below to push.
            if (x != y) {
                return false;
            }
            continue;
        }
        if (!same_node(x, y)) {
            return false;
        }
        todo.emplace_back(x->levo, y->levo);
        todo.emplace_back(x->desno, y->desno);
    }
    return true;
}

bool same_tree(const CvorStabla *a, const CvorStabla *b)
{
    return same_tree(a, b, [](const CvorStabla *x, const CvorStabla *y) { return x->vrednost == y->vrednost; });
}
