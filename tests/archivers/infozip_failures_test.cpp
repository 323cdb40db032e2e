// Failures on the real zip and unzip: each one fails the operation with the
// archiver's own words in the detail, deletes nothing, and leaves the next
// operation working.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

#include "archivers/contents_list.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::OpResult;
using archivers::Options;
using testing_support::readFile;
using testing_support::ScopedCwd;
using testing_support::writeFile;
using V = std::vector<std::string>;

// A file size limit for this process and the archivers it starts, as a full
// disk would set one; SIGXFSZ ignored so a write fails with EFBIG instead of
// killing the writer. Both are restored at the end of the scope.
class ScopedFileSizeLimit {
public:
    // The old limit is read before anything changes, because both the lowered copy and the
    // destructor start from it.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // An ignored signal stays ignored across exec, which a handler function would not, so an
        // archiver started inside the scope inherits this too.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        // Only the soft limit drops. The hard limit keeps its old value, since an unprivileged
        // process could not raise that again in the destructor.
        limited.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        // The limit is lifted first, so no write can meet it with the default, killing action of
        // the signal back in place.
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, at the end of its own scope.
    ScopedFileSizeLimit(const ScopedFileSizeLimit &) = delete;
    ScopedFileSizeLimit &operator=(const ScopedFileSizeLimit &) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

// Declared ahead because the two types need each other: a case's function takes the fixture by
// reference, and the fixture's base class takes the case as its parameter.
class InfoZipFailureTest;

struct FailureCase {
    const char *name;
    std::function<OpResult(InfoZipFailureTest &)> run;
    V detailHolds; // texts the detail must hold

    // GoogleTest finds this by argument-dependent lookup and prints the case name for the
    // parameter; a std::function has no readable form of its own.
    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

class InfoZipFailureTest : public ::testing::TestWithParam<FailureCase> {
public:
    // Runs zip from inside src so that the entries are stored under bare names, which the cases
    // and the final listing rely on.
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        writeFile(src + "/a.txt", "a");
        writeFile(src + "/b.txt", "b");
        // One repeated character packs to very little, so good.zip stays small while the extracted
        // file is 2097152 bytes, far above the limit set by ExtractOntoAFullDisk.
        writeFile(src + "/big.txt", std::string(2 * 1024 * 1024, 'z'));
        ScopedCwd cwd(src);
        ASSERT_EQ(runTool({"zip", "-q", good, "a.txt", "b.txt", "big.txt"}).status, 0);
        goodBytes = readFile(good);
        writeFile(corrupt, std::string(300, '\x5a') + "not a zip file at all");
    }

    // Members are built in declaration order: the paths below need dir, and ctx needs profile,
    // runner and work, so ctx stays last. They are public because the functions in the case table
    // reach them from outside the class.
    TempDir dir;
    const std::string src = dir / "src";
    const std::string out = dir / "out";
    const std::string good = dir / "good.zip";
    const std::string corrupt = dir / "x.zip";
    std::string goodBytes;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(),
                                   work.contentsListPath()};
};

// The failing adds ask for a move, the mode that takes source files off the disk, so a wrong
// deletion would show up in the comparison of the src tree.
Options moving() {
    Options o;
    o.move = true;
    o.storePaths = true;
    return o;
}

Options restoring() {
    Options o;
    o.restoreDirs = true;
    return o;
}

TEST_P(InfoZipFailureTest, FailsKeepsEverythingAndTheNextOperationWorks) {
    const V srcBefore = treeOf(src);
    const std::string corruptBefore = readFile(corrupt);
    OpResult r;
    {
        // The literal names in the cases are relative to src. The scope ends before the checks,
        // which use full paths.
        ScopedCwd cwd(src);
        r = GetParam().run(*this);
    }
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.rc, 0);
    for (const auto &text : GetParam().detailHolds)
        EXPECT_NE(r.detail.find(text), std::string::npos) << "missing \"" << text << "\" in:\n"
                                                          << r.detail;
    // Holds even where the program could not be started: the command is reported along with the
    // failure.
    EXPECT_FALSE(r.command.empty());

    // Nothing was deleted or changed.
    EXPECT_EQ(readFile(good), goodBytes);
    EXPECT_EQ(readFile(corrupt), corruptBefore);
    EXPECT_EQ(treeOf(src), srcBefore);

    // The next request works as if nothing had happened.
    profile.remove("Zipper");
    // Undoes the settings made by the two missing-program cases, so the operations below run the
    // default programs.
    profile.remove("UnZipper");
    // The order matters: listing captures the program's output, parsing turns that into the
    // contents list, and the loop reads the names from there.
    const OpResult list = archivers::listArchive(ctx, good);
    ASSERT_TRUE(list.ok()) << list.detail;
    ASSERT_TRUE(archivers::parseArchiveListing(ctx, good));
    V names;
    for (const auto &line : archivers::readContentsList(ctx.contentsListPath))
        names.push_back(archivers::entryNameOf(line));
    EXPECT_EQ(names, (V{"a.txt", "b.txt", "big.txt"}));
    const OpResult extract =
        archivers::extractFiles(ctx, good, FileList::literal({"big.txt"}), out, restoring());
    ASSERT_TRUE(extract.ok()) << extract.detail;
    // The full 2097152 bytes show that neither the file size limit nor a file cut short by the
    // failed extraction remains in effect.
    EXPECT_EQ(fs::file_size(out + "/big.txt"), 2u * 1024 * 1024);
}

// The functions run inside the test body, after SetUp and after the snapshots of src and the
// corrupt file, so whatever a case changes there it must put back itself.
const FailureCase kFailureCases[] = {
    {"ListMissingArchive",
     [](InfoZipFailureTest &t) { return archivers::listArchive(t.ctx, t.dir / "missing.zip"); },
     {"exit status 9", "cannot find or open", "missing.zip"}},
    {"ExtractFromMissingArchive",
     [](InfoZipFailureTest &t) {
         return archivers::extractFiles(t.ctx, t.dir / "missing.zip", FileList(), t.out,
                                        restoring());
     },
     {"exit status 9", "missing.zip"}},
    {"ListCorruptArchive", [](InfoZipFailureTest &t) { return archivers::listArchive(t.ctx, t.corrupt); },
     {"exit status 9", "End-of-central-directory signature not found"}},
    {"AddToCorruptArchive",
     [](InfoZipFailureTest &t) {
         return archivers::addFiles(t.ctx, t.corrupt, FileList::literal({"a.txt"}), moving());
     },
     {"Zip file structure invalid"}},
    {"DeleteFromCorruptArchive",
     [](InfoZipFailureTest &t) {
         return archivers::deleteFiles(t.ctx, t.corrupt, FileList::literal({"a.txt"}));
     },
     {"Zip file structure invalid"}},
    {"ZipProgramMissing",
     [](InfoZipFailureTest &t) {
         t.profile.set("Zipper", "/nonexistent/zip");
         return archivers::addFiles(t.ctx, t.good, FileList::literal({"a.txt"}), moving());
     },
     {"Unable to start \"/nonexistent/zip\": No such file or directory."}},
    {"UnzipProgramMissing",
     [](InfoZipFailureTest &t) {
         t.profile.set("UnZipper", "no-such-unzip-program");
         return archivers::listArchive(t.ctx, t.good);
     },
     {"Unable to start \"no-such-unzip-program\": No such file or directory."}},
    {"AddNothingToDo",
     [](InfoZipFailureTest &t) {
         return archivers::addFiles(t.ctx, t.good, FileList::literal({"not-there.txt"}), moving());
     },
     {"exit status 12", "name not matched: not-there.txt", "Nothing to do!"}},
    {"AddNothingToDoMakesNoArchive",
     [](InfoZipFailureTest &t) {
         OpResult r = archivers::addFiles(t.ctx, t.dir / "new.zip",
                                          FileList::literal({"not-there.txt"}), moving());
         // An EXPECT rather than an ASSERT, because a fatal assertion returns without a value and
         // would not compile in a function returning a result.
         EXPECT_FALSE(fs::exists(t.dir / "new.zip"));
         return r;
     },
     {"Nothing to do!"}},
    {"FreshenWithNothingToFreshen",
     [](InfoZipFailureTest &t) {
         Options o = moving();
         // Mode 1 freshens entries already in the archive. The new file exists on disk but has no
         // entry, so there is nothing to do and zip ends with 12.
         o.addMode = 1;
         writeFile(t.src + "/new.txt", "n");
         OpResult r = archivers::addFiles(t.ctx, t.good, FileList::literal({"new.txt"}), o);
         // The file was created after the snapshot of src, so it has to go before the trees are
         // compared.
         fs::remove(t.src + "/new.txt");
         return r;
     },
     {"exit status 12"}},
    {"DeleteNoMatch",
     [](InfoZipFailureTest &t) {
         return archivers::deleteFiles(t.ctx, t.good, FileList::literal({"not-there.txt"}));
     },
     {"exit status 12", "Nothing to do!"}},
    {"ExtractNoMatch",
     [](InfoZipFailureTest &t) {
         return archivers::extractFiles(t.ctx, t.good, FileList::literal({"not-there.txt"}), t.out,
                                        restoring());
     },
     {"exit status 11", "not-there.txt"}},
    {"ExtractOntoAFullDisk",
     [](InfoZipFailureTest &t) {
         // 262144 bytes is an eighth of big.txt, so unzip fails partway through writing. The limit
         // lasts until the result has been built, then ends with this function.
         ScopedFileSizeLimit full(256 * 1024);
         EXPECT_TRUE(full.ok());
         return archivers::extractFiles(t.ctx, t.good, FileList::literal({"big.txt"}), t.out,
                                        restoring());
     },
     {"exit status 50", "write error (disk full?)"}},
};

// The case name becomes part of the test name, so it must be unique in the table and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Failures, InfoZipFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace archivers_tests
