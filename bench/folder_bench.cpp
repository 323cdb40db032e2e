// pelzor_folder_bench: what the folder view costs on 100,000 entries in
// 100 folders of 1,000 (the lines the flat list holds for the generated
// archive): building the folder tree (time and heap beside the flat
// list's lines), one folder's lines, and sorting them.
//
//   pelzor_folder_bench [--runs K]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/contents_list.h"
#include "archivers/contents_order.h"
#include "core/folder_tree.h"

namespace {

using Clock = std::chrono::steady_clock;
// Entry i goes into folder i / kPerFolder, so these two give dir0 to dir99. The loop in main looks
// up dir50, so kEntries must stay above 50 * kPerFolder.
constexpr int kEntries = 100000;
constexpr int kPerFolder = 1000;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's samples keep their run order. An even count gives the upper
// of the two middle values: four samples yield v[2]. The vector must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

} // namespace

int main(int argc, char **argv) {
    int runs = 5;
    // Only exactly two arguments are looked at; anything else leaves 5 runs. A count that is not a
    // number reads as 0 and becomes 1, so the medians always have a sample.
    if (argc == 3 && std::string(argv[1]) == "--runs")
        runs = std::max(1, std::atoi(argv[2]));
    // As the listing of the generated archive gives them.
    archivers::Listing entries;
    for (int i = 0; i < kEntries; ++i) {
        std::string name = "dir";
        // Entry 50123 becomes "dir50/file 50123.txt".
        name.append(std::to_string(i / kPerFolder)).append("/file ").append(std::to_string(i)).append(".txt");
        entries.add({name, "2024-05-06", "12", "12", "0%"});
    }

    std::vector<double> build, enter, sort;
    std::size_t heap = 0;
    for (int run = 0; run < runs; ++run) {
        const std::size_t before = heapInUse();
        const auto start = Clock::now();
        const app::FolderTree tree = app::FolderTree::fromListing(entries);
        build.push_back(msSince(start));
        // Read while the tree is still alive, and after the clock has stopped so that the reading
        // is not timed. Each run overwrites the figure, so the last one is printed, not a median.
        heap = heapInUse() - before;

        // Looked up before the next clock starts, so only making the rows is timed.
        const int folder = tree.find("dir50/");
        const auto entering = Clock::now();
        const app::FolderRows shown =
            app::folderRows(tree, folder, entries);
        enter.push_back(msSince(entering));

        const auto sorting = Clock::now();
        const auto order = app::foldersFirstOrder(shown.lines, static_cast<int>(archivers::ContentsColumn::Name), true);
        sort.push_back(msSince(sorting));
        // A wrong row count ends the run with status 1 before any figures are printed.
        if (order.size() != static_cast<std::size_t>(kPerFolder))
            return 1;
    }
    std::printf("folder tree of %d entries in %d folders (medians of %d runs)\n", kEntries, kEntries / kPerFolder, runs);
    std::printf("  building the tree:            %8.2f ms   (target 100 ms)\n", median(build));
    std::printf("  heap beside the flat lines:   %8.2f MiB  (target 20 MiB)\n", static_cast<double>(heap) / (1024.0 * 1024.0));
    std::printf("  one folder's 1,000 lines:     %8.2f ms\n", median(enter));
    std::printf("  sorting them by name:         %8.2f ms\n", median(sort));
    std::printf("  (painting, filter keystrokes and folder extracts: pelzor_folder_view_bench)\n");
    return 0;
}
