// The real pelzor ended by SIGTERM, SIGINT or SIGHUP: it stops a running
// archiver as Cancel does, removes its private directories and exits.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "archivers/operations.h"
#include "platform/profile.h"
#include "platform/work_dir.h"
#include "support/processes.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::writeFile;

// Polls the condition until it holds or the time is up.
bool waitFor(const std::function<bool()> &done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The directories of the process below parent whose names start so.
std::vector<fs::path> ownedBy(pid_t pid, const fs::path &parent, const std::string &prefix) {
    std::vector<fs::path> found;
    std::error_code ec;
    const std::string start = prefix + std::to_string(pid) + "-";
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(start))
            found.push_back(it->path());
    return found;
}

class SignalEndTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        // Set up already (no first-start dialogs), and no folder window after an extract.
        writeFile(config + "/pelzor/Pelzor.ini", "[Pelzor]\nOpenDir=" + dir.path().string() + "\nCreateFolder=0\n");
    }

    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    pid_t launch(const std::vector<std::string> &words) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            std::vector<char *> argv{const_cast<char *>(REAL_PELZOR)};
            for (const std::string &w : words)
                argv.push_back(const_cast<char *>(w.c_str()));
            argv.push_back(nullptr);
            ::execv(REAL_PELZOR, argv.data());
            ::_exit(127);
        }
        return child;
    }

    // The exit status, or -1 when it did not exit normally in time.
    int exitStatus() {
        int status = 0;
        pid_t done = 0;
        if (!waitFor([&] { return (done = ::waitpid(pid, &status, WNOHANG)) != 0; }))
            return -1;
        pid = -1;
        return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void expectPrivateDirectoriesGone(pid_t owner) {
        EXPECT_EQ(ownedBy(owner, runtime, "pelzor-"), std::vector<fs::path>{});
        EXPECT_EQ(ownedBy(owner, fs::path(cache) / "pelzor", "extract-"), std::vector<fs::path>{});
    }

    TempDir dir;
    const std::string runtime = dir / "run";
    const std::string cache = dir / "cache";
    const std::string config = dir / "config";
    pid_t pid = -1;
};

// An archive window that is just open.
TEST_P(SignalEndTest, AnOpenWindowRemovesItsDirectoriesAndExits) {
    const std::string archive = dir / "a.zip";
    writeFile(dir / "a.txt", "a\n");
    ASSERT_EQ(std::system(("cd '" + dir.path().string() + "' && zip -q a.zip a.txt").c_str()), 0);
    pid = launch({archive});
    const pid_t owner = pid;
    // Listed: the handlers are in place long before.
    ASSERT_TRUE(waitFor([&] {
        const auto dirs = ownedBy(owner, runtime, "pelzor-");
        return !dirs.empty() && fs::exists(dirs.front() / "listing.txt") && fs::file_size(dirs.front() / "listing.txt") > 0;
    }));
    ASSERT_FALSE(ownedBy(owner, fs::path(cache) / "pelzor", "extract-").empty());
    ASSERT_EQ(::kill(pid, GetParam()), 0);
    EXPECT_EQ(exitStatus(), 0);
    expectPrivateDirectoriesGone(owner);
}

// An extract under way: the archiver is stopped with the Cancel guarantees
// (every file written is whole), then the program ends as above.
TEST_P(SignalEndTest, ARunningExtractIsCancelledThenTheProgramEnds) {
    const fs::path src = dir.path() / "src";
    std::mt19937_64 random(11);
    std::string bytes(256 * 1024, '\0');
    for (int i = 0; i < 400; ++i) {
        for (auto &b : bytes)
            b = static_cast<char>(random());
        writeFile((src / std::string("f").append(std::to_string(i))).string(), bytes);
    }
    const std::string archive = dir / "big.zip";
    ASSERT_EQ(std::system(("cd '" + dir.path().string() + "' && zip -q -0 -r big.zip src").c_str()), 0);
    fs::remove_all(src);
    const fs::path out = dir.path() / "out";
    pid = launch({"-extract", archive, out.string()});
    const pid_t owner = pid;
    ASSERT_TRUE(waitFor([&] {
        std::error_code ec;
        return fs::exists(out / "src", ec) && !fs::is_empty(out / "src", ec);
    }));
    ::kill(pid, GetParam());
    EXPECT_EQ(exitStatus(), 0);
    expectPrivateDirectoriesGone(owner);
    for (const auto &e : fs::recursive_directory_iterator(out)) {
        if (e.is_regular_file()) {
            EXPECT_EQ(e.file_size(), bytes.size()) << e.path() << ": written whole or not at all";
        }
    }
}


// Gone, or a zombie that nobody reaps (it runs no more).
bool ended(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return true;
    const auto close = stat.rfind(')');
    return close != std::string::npos && stat.find_first_of("ZX", close + 1) == close + 2;
}

std::vector<std::string> changeCopiesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(".pelzor-change-"))
            names.push_back(e.path().filename().string());
    return names;
}

// Pelzor killed (SIGKILL: no handler runs) while it packs a changed .tar.gz
// again: the compressor dies with it rather than run on for no one, and the
// next change of the archive removes the copies left beside it, saying so.
TEST_F(SignalEndTest, KilledDuringATarChangeItsCompressorEndsAndTheNextChangeClearsUp) {
    std::uint32_t seed = 5;
    writeFile(dir / "big.bin", testing_support::incompressible(32 << 20, seed));
    const std::string archive = dir / "a.tar.gz";
    ASSERT_EQ(std::system(("cd '" + dir.path().string() + "' && tar -czf a.tar.gz big.bin").c_str()), 0);
    writeFile(dir / "new.txt", "new\n");
    writeFile(dir / "list.txt", (dir / "new.txt") + "\n");
    pid = launch({"-add", archive, "@" + (dir / "list.txt")});
    pid_t compressor = 0;
    // Packing: the copy's packed form is there.
    ASSERT_TRUE(waitFor([&] {
        for (const std::string &name : changeCopiesIn(dir.path()))
            if (name.ends_with(".packed"))
                return (compressor = testing_support::childOf(pid, "gzip")) > 0;
        return false;
    }));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
    EXPECT_TRUE(waitFor([&] { return ended(compressor); }, std::chrono::seconds(5)))
        << "the compressor runs on without Pelzor";
    const std::vector<std::string> left = changeCopiesIn(dir.path());
    ASSERT_FALSE(left.empty());

    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    const platform::Profile ini(dir / "Pelzor.ini");
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};
    const archivers::OpResult r =
        archivers::addFiles(ctx, archive, archivers::FileList::chosen({dir / "new.txt"}), {});
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(changeCopiesIn(dir.path()), std::vector<std::string>{});
    for (const std::string &name : left)
        EXPECT_NE(r.notice.find(name), std::string::npos) << r.notice;
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEndTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto &info) {
                             return std::string(info.param == SIGTERM ? "Term" : info.param == SIGINT ? "Int" : "Hup");
                         });

} // namespace
