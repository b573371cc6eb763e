// Writes the input table's cases as seed files of the two loaders' fuzz
// targets: <folder>/fuzz_number_list/<name> for the number-list cases,
// <folder>/fuzz_level_order/<name> for the level-order ones. Each folder is
// emptied first, so a case taken out of the table leaves no seed behind.
#include "input_table.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <input table> <folder>\n", argv[0]);
        return 2;
    }
    try {
        const struct {
            InputKind kind;
            const char *target;
        } targets[] = {{InputKind::list, "fuzz_number_list"}, {InputKind::level, "fuzz_level_order"}};
        for (const auto &t : targets) {
            const std::filesystem::path folder = std::filesystem::path(argv[2]) / t.target;
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            for (const InputCase &c : read_input_table(argv[1], t.kind)) {
                std::ofstream seed(folder / c.name, std::ios::binary);
                seed << c.input;
                if (!seed.flush()) {
                    std::fprintf(stderr, "%s: cannot be written\n", (folder / c.name).c_str());
                    return 1;
                }
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
