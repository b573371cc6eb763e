/*
 * Feeds random operations to the hash map and to a std::unordered_map and compares result codes,
 * found values and entry counts. check_hm_layout looks past the map's functions at the table
 * itself and recomputes the bucket of each linked entry from the map's own parameters. It walks
 * the whole table, so run_hm_model calls it on steps 0, 64, 128 and so on, while the count is
 * compared on every step that reaches the end of the loop. At the end every key of the model is
 * looked up once more.
 */
#include "hm_model.h"

#include <cstdint>
#include <sstream>
#include <unordered_map>

// The product wraps modulo 2^32 and its top bits are the bucket, so bits must be 1 to 32. With a =
// 0x40000001, b = 0 and bits = 2, key 3 gives 0xC0000003 >> 30 = 3. The cast makes negative keys
// wrap as well instead of overflowing a signed type.
uint32_t bucket(uint32_t a, uint32_t b, uint32_t bits, int32_t key)
{
    return (a * static_cast<uint32_t>(key) + b) >> (32 - bits);
}

std::string check_hm_layout(const HmMapa &m)
{
    std::ostringstream problem;
    if (m.korpe == nullptr) {
        return "no table";
    }
    // The range of stepen is tested before the shift that uses it, as shifting a 32-bit value by
    // 32 or more is undefined.
    if (m.bitovi != m.stepen || m.stepen < 1 || m.stepen > 31 || m.broj_korpi != (uint32_t{1} << m.stepen)) {
        problem << "stepen " << m.stepen << ", bitovi " << m.bitovi << ", broj_korpi " << m.broj_korpi;
        return problem.str();
    }
    // Multiplying by an odd number modulo 2^32 maps different keys to different products; an even
    // one would make some collide before the shift.
    if ((m.a & 1u) == 0) {
        return "even multiplier";
    }
    uint64_t entries = 0;
    for (uint32_t i = 0; i < m.broj_korpi; ++i) {
        const HmCvor *head = m.korpe[i];
        if (head == nullptr || head->kljuc != 0 || head->vrednost != 0) {
            problem << "bucket " << i << " has no zeroed head";
            return problem.str();
        }
        // The head holds no entry of its own, so the walk and the count start behind it.
        for (const HmCvor *c = head->sledeci; c != nullptr; c = c->sledeci) {
            const uint32_t expected = bucket(m.a, m.b, m.bitovi, c->kljuc);
            if (expected != i) {
                problem << "key " << c->kljuc << " in bucket " << i << ", formula gives " << expected;
                return problem.str();
            }
            ++entries;
        }
    }
    if (entries != m.broj_elemenata) {
        problem << entries << " entries linked, broj_elemenata " << m.broj_elemenata;
    }
    return problem.str();
}

std::string run_hm_model(OpSource &ops)
{
    HmMapa map{};
    std::unordered_map<int32_t, int32_t> model;
    std::ostringstream failure;
    if (hm_inicijalizuj(&map, 1 + ops.next(4)) != 0) {
        return "initialisation failed";
    }
    constexpr int32_t kEdges[] = {0, -1, INT32_MIN, INT32_MAX};
    for (size_t step = 0; ops.more() && failure.str().empty(); ++step) {
        const uint32_t op = ops.next(16);
        const uint32_t pick = ops.next(2048 + 4);
        const int32_t key = pick < 2048 ? static_cast<int32_t>(pick) - 1024 : kEdges[pick - 2048];
        // Drawn for lookups and erasures too, so every step takes the same three numbers, and only
        // a rebuild takes one more.
        const auto value = static_cast<int32_t>(ops.next(UINT32_MAX));
        const auto it = model.find(key);
        // Of the op values 0 to 15, seven insert, four look up, four erase and one destroys and
        // rebuilds the map.
        if (op < 7) {
            if (hm_ubaci(&map, key, value) != 0) {
                failure << "step " << step << ": insert of " << key << " failed";
                break;
            }
            model[key] = value;
        } else if (op < 11) {
            int32_t found = 0;
            const int code = hm_nadji(&map, key, &found);
            // it->second is reached only when code is 0 and matched the expected code, so it is
            // not the end iterator there.
            if (code != (it != model.end() ? 0 : 2) || (code == 0 && found != it->second)) {
                failure << "step " << step << ": lookup of " << key << " gave " << code << " / " << found;
            }
        } else if (op < 15) {
            const int code = hm_obrisi(&map, key);
            if (code != (it != model.end() ? 0 : 2)) {
                failure << "step " << step << ": erase of " << key << " gave " << code;
            }
            model.erase(key);
        } else {
            hm_unisti(&map);
            model.clear();
            int32_t ignored = 0;
            // A destroyed map must refuse insertion and removal with 1, but answer a lookup with
            // 2, as for a missing key.
            if (map.korpe != nullptr || map.broj_korpi != 0 || map.broj_elemenata != 0 ||
                hm_ubaci(&map, key, value) != 1 || hm_nadji(&map, key, &ignored) != 2 || hm_obrisi(&map, key) != 1) {
                failure << "step " << step << ": destroyed map still answers";
                break;
            }
            if (hm_inicijalizuj(&map, 1 + ops.next(4)) != 0) {
                failure << "step " << step << ": re-initialisation failed";
                break;
            }
        }
        if (map.broj_elemenata != model.size()) {
            failure << "step " << step << ": " << map.broj_elemenata << " entries, model has " << model.size();
        } else if (step % 64 == 0) {
            const std::string layout = check_hm_layout(map);
            if (!layout.empty()) {
                failure << "step " << step << ": " << layout;
            }
        }
    }
    if (failure.str().empty()) {
        for (const auto &[key, value] : model) {
            int32_t found = 0;
            if (hm_nadji(&map, key, &found) != 0 || found != value) {
                failure << "key " << key << " lost at the end";
                break;
            }
        }
    }
    // A failed rebuild breaks out after the map was already destroyed, so hm_unisti may be called
    // here on such a map.
    hm_unisti(&map);
    return failure.str();
}
