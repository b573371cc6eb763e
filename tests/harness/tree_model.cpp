/*
 * Draws operations from an OpSource, applies them to the C queue or search tree and to a standard
 * container, and compares the two as it goes. A run stops at its first disagreement and returns it
 * as text; an empty string means that both sides agreed. The queue is checked whole after its
 * steps, while the tree's full contents and its printed listings are compared once, at the end.
 * Both runs release what they built before returning, after a failure as well.
 */
#include "tree_model.h"

#include "capture.h"
#include "red.h"
#include "velmor.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Distinct fake node addresses: the queue never dereferences them.
CvorStabla *fake(uint32_t i) { return reinterpret_cast<CvorStabla *>(static_cast<uintptr_t>(i) * 16 + 16); }

// Returns the first broken rule as text, or an empty string. The order matters: the ends are
// matched against the model before the tail is followed, and the cells are walked last.
std::string queue_invariants(const Red &red, const std::deque<CvorStabla *> &model)
{
    if (broj_elemenata_reda(&red) != model.size()) {
        return "count differs from the model";
    }
    if (red_je_prazan(&red) != (model.empty() ? 1 : 0)) {
        return "red_je_prazan disagrees with the count";
    }
    // Both ends must be null for an empty queue and set otherwise. A stale tail left by removing
    // the last cell is caught here, before the next check would dereference it.
    if ((red.pocetak == nullptr) != model.empty() || (red.kraj == nullptr) != model.empty()) {
        return "links disagree with the count";
    }
    if (red.kraj != nullptr && red.kraj->sledeci != nullptr) {
        return "tail cell has a successor";
    }
    size_t i = 0;
    // The index is tested before model[i] is read, so a chain that is too long, or runs in a
    // circle, stops at the first surplus cell.
    for (const CvorReda *c = red.pocetak; c != nullptr; c = c->sledeci, ++i) {
        if (i >= model.size() || c->podatak != model[i]) {
            return "cells differ from the model";
        }
    }
    return i == model.size() ? "" : "fewer cells than the model";
}

void in_order(const CvorStabla *n, std::vector<int32_t> &into)
{
    // Recursion is fine here: the model keeps the trees shallow enough.
    if (n != nullptr) {
        in_order(n->levo, into);
        into.push_back(n->vrednost);
        in_order(n->desno, into);
    }
}

} // namespace

std::string run_queue_model(OpSource &ops)
{
    Red red;
    inicijalizuj_red(&red);
    std::deque<CvorStabla *> model;
    std::ostringstream failure;
    for (size_t step = 0; ops.more() && failure.str().empty(); ++step) {
        // Of 32 outcomes, 0 to 15 enqueue, 16 to 30 dequeue and 31 empties the queue, so a uniform
        // source lets it grow slowly between clearings.
        const uint32_t op = ops.next(32);
        if (op < 16) {
            // Operation 0 stores a null reference, which must come back like any other and not
            // pass for an empty queue. Otherwise the step number makes the address: step 3 gives 3
            // * 16 + 16 = 64.
            CvorStabla *ref = op == 0 ? nullptr : fake(static_cast<uint32_t>(step));
            if (enqueue(&red, ref) != 0) {
                failure << "step " << step << ": enqueue failed";
                break;
            }
            model.push_back(ref);
        } else if (op < 31) {
            // A marker address, 2^31, that no step below 134217727 produces. A dequeue from the
            // empty queue must return 2 and leave it in place.
            CvorStabla *out = fake(UINT32_MAX / 32);
            CvorStabla *const untouched = out;
            const int code = dequeue(&red, &out);
            if (model.empty()) {
                if (code != 2 || out != untouched) {
                    failure << "step " << step << ": dequeue on empty queue gave " << code;
                }
            } else if (code != 0 || out != model.front()) {
                failure << "step " << step << ": dequeue gave " << code << " and the wrong reference";
            } else {
                model.pop_front();
            }
        } else {
            obrisi_red(&red);
            model.clear();
        }
        const std::string problem = queue_invariants(red, model);
        // The links are checked even after a wrong dequeue, but the earlier message is kept.
        if (!problem.empty() && failure.str().empty()) {
            failure << "step " << step << ": " << problem;
        }
    }
    obrisi_red(&red);
    return failure.str();
}

std::string run_tree_model(OpSource &ops)
{
    CvorStabla *root = nullptr;
    std::multiset<int32_t> model;
    std::ostringstream failure;
    // The cap of 4096 values also bounds the tree's depth, and with it the recursion of in_order.
    for (size_t step = 0; ops.more() && failure.str().empty() && model.size() < 4096; ++step) {
        const uint32_t op = ops.next(4);
        // Values run from -128 to 127. If ByteOps runs out between the two draws, this one yields
        // 0 and the value is -128.
        const int32_t value = static_cast<int32_t>(ops.next(256)) - 128;
        if (op < 2) {
            if (dodaj_u_stablo(&root, value) != 0) {
                failure << "step " << step << ": insertion failed";
                break;
            }
            model.insert(value);
        } else {
            const CvorStabla *found = pronadji_cvor(root, value);
            if ((found != nullptr) != (model.count(value) != 0) || (found != nullptr && found->vrednost != value)) {
                failure << "step " << step << ": lookup of " << value << " disagrees with the model";
            }
        }
    }
    if (failure.str().empty()) {
        std::vector<int32_t> values;
        in_order(root, values);
        std::ostringstream expected_listing;
        for (const int32_t v : model) {
            expected_listing << v << '\n';
        }
        std::vector<int32_t> listed_breadth_first;
        int code = 0;
        // The lambda stores the result code while the printed text is captured, so both can be
        // judged below.
        const std::string breadth_first = capture_stdout([&] { code = ispisi_stablo_po_sirini(root); });
        std::istringstream tokens(breadth_first);
        for (int32_t v = 0; tokens >> v;) {
            listed_breadth_first.push_back(v);
        }
        // Sorting drops the breadth-first order: what is compared is which values were printed and
        // how often.
        std::sort(listed_breadth_first.begin(), listed_breadth_first.end());
        if (!std::equal(values.begin(), values.end(), model.begin(), model.end())) {
            failure << "in-order values differ from the model";
        } else if (capture_stdout([&] { ispisi_stablo(root); }) != expected_listing.str()) {
            failure << "ispisi_stablo differs from the model";
        } else if (code != 0 || !std::equal(values.begin(), values.end(), listed_breadth_first.begin(),
                                            listed_breadth_first.end())) {
            failure << "breadth-first print does not list every value once";
        } else {
            // The tree is read again after both printers have run, to show that they left the
            // values and their order alone.
            values.clear();
            in_order(root, values);
            if (!std::equal(values.begin(), values.end(), model.begin(), model.end())) {
                failure << "printing left the tree changed";
            }
        }
    }
    obrisi_stablo(root);
    return failure.str();
}
