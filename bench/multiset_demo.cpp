// The peer of tree_demo's number list: reads the numbers of "ulaz.txt" in the
// working directory with "%d" up to the first text that is not a number,
// inserts each into a std::multiset, and prints them in order, each as
// "%d ", then a line end. Exits 1 when the file cannot be opened.
#include <cstdio>
#include <set>

int main()
{
    std::FILE *f = std::fopen("ulaz.txt", "r");
    if (f == nullptr) {
        return 1;
    }
    std::multiset<int> vrednosti;
    int v = 0;
    while (std::fscanf(f, "%d", &v) == 1) {
        vrednosti.insert(v);
    }
    std::fclose(f);
    for (const int u : vrednosti) {
        std::printf("%d ", u);
    }
    std::putchar('\n');
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
