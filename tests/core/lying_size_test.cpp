// An entry that lies about its size (listed as 10 bytes, 20 MiB inside) is
// not let fill the disk by a copy the program makes for itself: View's and
// a drag's extraction stop once it grows past its listed size and the
// margin, and nothing of the copy stays.
#include <gtest/gtest.h>

#include <filesystem>

#include "archivers/operations.h"
#include "core/dragging.h"
#include "core/viewing.h"
#include "platform/profile.h"
#include "platform/work_dir.h"
#include "support/zip_writer.h"
#include "tests/core/core_test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr std::size_t kRealBytes = 20 * 1024 * 1024;
constexpr std::uint32_t kListedBytes = 10;

struct Copy {
    const char *name;
    // Extracts "big.txt" (with "small.txt" where it takes several) into
    // dir; the failure's text, "" when it did not fail.
    std::string (*extract)(const archivers::ArchiverContext &, const std::string &archive, const std::string &dir);
};

std::string viewCopy(const archivers::ArchiverContext &ctx, const std::string &archive, const std::string &dir) {
    app::ViewJob job{archive, {app::ViewItem{"big.txt", dir, {}, {}, {}, kListedBytes}}};
    app::extractForView(ctx, job);
    return job.items[0].state == app::ViewItem::State::ExtractFailed ? job.items[0].detail : std::string();
}

std::string dragCopy(const archivers::ArchiverContext &ctx, const std::string &archive, const std::string &dir) {
    app::DragJob job{archive, dir, {"small.txt", "big.txt"}, false, {}, {}, {6, kListedBytes}};
    app::extractForDrag(ctx, job);
    return job.extracted ? std::string() : job.detail;
}

class LyingSizeTest : public ::testing::TestWithParam<Copy> {};

TEST_P(LyingSizeTest, CopyStopsPastTheListedSizeAndIsRemoved) {
    TempDir dir;
    testing_support::writeFile(dir / "big.txt", std::string(kRealBytes, '\0'));
    testing_support::writeFile(dir / "small.txt", "small\n");
    const std::string archive = dir / "lies.zip";
    app_testing::makeFlatZip(archive, {dir / "big.txt", dir / "small.txt"});
    ASSERT_TRUE(testing_support::lieAboutFirstEntrysSize(archive, kListedBytes));

    platform::WorkDirectory work;
    platform::Profile ini{dir / "Pelzor.ini"};
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};
    const std::string copies = dir / "copies";
    fs::create_directory(copies);

    const std::string failure = GetParam().extract(ctx, archive, copies);
    EXPECT_NE(failure.find("big.txt grew past the size the archive lists"), std::string::npos) << failure;
    std::uintmax_t left = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(copies, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file())
            left += it->file_size();
    EXPECT_EQ(left, 0u) << "a copy stays";
}

INSTANTIATE_TEST_SUITE_P(Copies, LyingSizeTest,
                         ::testing::Values(Copy{"View", viewCopy}, Copy{"Drag", dragCopy}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
