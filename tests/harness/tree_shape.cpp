#include "tree_shape.h"

#include <utility>
#include <vector>

std::string tree_shape(const CvorStabla *root)
{
    // Each entry is a subtree still to write, or a text to write once the
    // subtrees before it are done.
    struct Step {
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
            todo.push_back({nullptr, ")"});
            todo.push_back({step.node->desno, nullptr});
            todo.push_back({nullptr, " "});
            todo.push_back({step.node->levo, nullptr});
        }
    }
    return out;
}

bool same_tree(const CvorStabla *a, const CvorStabla *b,
               const std::function<bool(const CvorStabla *, const CvorStabla *)> &same_node)
{
    std::vector<std::pair<const CvorStabla *, const CvorStabla *>> todo{{a, b}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x == nullptr || y == nullptr) {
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
