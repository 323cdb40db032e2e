// Recent archives: File's list in the profile, newest first and as long as
// the setting says, and the desktop's recently used list (XBEL) in a
// temporary XDG_DATA_HOME, other applications' bookmarks left byte for byte.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <chrono>
#include <optional>

#include "core/recent_archives.h"
#include "core/settings.h"
#include "platform/profile.h"
#include "platform/recently_used.h"
#include "tests/core/core_test_support.h"

namespace {

using testing_support::readFile;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::writeFile;
using V = std::vector<std::string>;

// One row of the parameterized test: opened is replayed into a new profile, and listed must then
// match the whole stored list, order and length included.
struct RecentCase {
    const char *name;
    std::optional<long> count; // none: the default
    V opened;                  // in this order
    V listed;                  // newest first
};

class RecentList : public ::testing::TestWithParam<RecentCase> {};

TEST_P(RecentList, KeepsTheLastOpenedNewestFirstEachOnce) {
    const RecentCase &c = GetParam();
    TempDir dir;
    platform::Profile ini(dir / "Pelzor.ini");
    // This asks whether a count was given, not whether it is nonzero, so the "Off" case really
    // writes 0. With nullopt the key stays absent and the reader falls back to its default.
    if (c.count)
        app::writeSetting(ini, app::settings::kRecentCount, *c.count);
    for (const std::string &path : c.opened)
        app::rememberArchive(ini, path);
    EXPECT_EQ(app::recentArchives(ini), c.listed);
}

// Counts down, so the result already reads newest first for archives opened as 1 to n: numbered(3)
// gives /a/3.zip, /a/2.zip, /a/1.zip.
V numbered(int n) {
    V paths;
    for (int i = n; i >= 1; --i)
        paths.push_back("/a/" + std::to_string(i) + ".zip");
    return paths;
}

// "Default" opens x, y, x: the second x moves to the front instead of appearing twice.
// "EightByDefault" reverses numbered(10) to open 1 to 10, and the first eight of the unreversed
// list, 10 down to 3, must remain. In "Three" the fourth archive pushes out the first, and a count
// of 0 gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Counts, RecentList,
    ::testing::Values(RecentCase{"Default", std::nullopt, {"/a/x.zip", "/a/y.7z", "/a/x.zip"}, {"/a/x.zip", "/a/y.7z"}},
                      RecentCase{"EightByDefault", std::nullopt,
                                 [] { V v = numbered(10); std::reverse(v.begin(), v.end()); return v; }(),
                                 [] { V v = numbered(10); v.resize(8); return v; }()},
                      RecentCase{"Three", 3L, {"/a/1.zip", "/a/2.zip", "/a/3.zip", "/a/4.zip"},
                                 {"/a/4.zip", "/a/3.zip", "/a/2.zip"}},
                      RecentCase{"Off", 0L, {"/a/1.zip", "/a/2.zip"}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecentListTest, AForgottenArchiveLeavesTheOthersInOrder) {
    TempDir dir;
    platform::Profile ini(dir / "Pelzor.ini");
    for (const char *path : {"/a/1.zip", "/a/2.zip", "/a/3.zip"})
        app::rememberArchive(ini, path);
    app::forgetArchive(ini, "/a/2.zip");
    // The parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    EXPECT_EQ(app::recentArchives(ini), (V{"/a/3.zip", "/a/1.zip"}));
}

// The desktop's list: well-formed XBEL, one bookmark per file.
struct Bookmark {
    // Times stay as text, so the tests check their exact spelling, fraction digits included.
    std::string href, added, modified, visited, mime;
    std::vector<std::pair<std::string, std::string>> apps; // name, count
};

// Flattens the XML in document order: a mime-type or application element is credited to the
// bookmark started last, which holds because they are nested inside it.
std::vector<Bookmark> bookmarksOf(const std::string &text) {
    std::vector<Bookmark> marks;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attr = [&](const char *name) { return xml.attributes().value(QLatin1String(name)).toString().toStdString(); };
        // name() is the local name without its prefix, so bookmark:application arrives below as
        // "application". The empty namespace restricts this branch to XBEL's own unprefixed
        // bookmark elements.
        if (xml.name() == QLatin1String("bookmark") && xml.namespaceUri().isEmpty())
            marks.push_back({attr("href"), attr("added"), attr("modified"), attr("visited"), {}, {}});
        else if (xml.name() == QLatin1String("mime-type") && !marks.empty())
            marks.back().mime = attr("type");
        else if (xml.name() == QLatin1String("application") && !marks.empty())
            marks.back().apps.emplace_back(attr("name"), attr("count"));
    }
    // atEnd() also turns true on a parse error, so without this check a broken file would pass for
    // a shorter list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << text;
    return marks;
}

class RecentlyUsedTest : public ::testing::Test {
protected:
    // Passes a fixed time in seconds since the epoch, which makes the written stamps predictable.
    // The result is "" on success, otherwise an error text.
    std::string record(const std::string &path, std::chrono::seconds at) {
        return platform::recordRecentlyUsed({path, "application/zip", "Pelzor", "pelzor %u"},
                                            std::chrono::system_clock::time_point(at));
    }
    std::string list() { return readFile(data / "recently-used.xbel"); }

    // Must be declared before dataHome, whose initializer uses this directory's path.
    TempDir data;
    ScopedEnv dataHome{"XDG_DATA_HOME", data.path().string()};
};

constexpr std::chrono::seconds kMonday{1797206400}; // 2026-12-14T00:00:00Z

TEST_F(RecentlyUsedTest, AFirstUseMakesTheListWithTheBookmark) {
    EXPECT_EQ(platform::recentlyUsedPath(), data / "recently-used.xbel");
    ASSERT_EQ(record("/home/u/my files/a&b.zip", kMonday), "");
    const std::vector<Bookmark> marks = bookmarksOf(list());
    // Fatal on a mismatch, since marks[0] below would otherwise read past the end of an empty
    // vector.
    ASSERT_EQ(marks.size(), 1u);
    // The space is percent-encoded for the URI while & stays. In the file & has to be escaped for
    // XML, and the reader has already undone that here.
    EXPECT_EQ(marks[0].href, "file:///home/u/my%20files/a&b.zip");
    EXPECT_EQ(marks[0].added, "2026-12-14T00:00:00.000000Z");
    EXPECT_EQ(marks[0].visited, marks[0].added);
    EXPECT_EQ(marks[0].mime, "application/zip");
    EXPECT_EQ(marks[0].apps, (std::vector<std::pair<std::string, std::string>>{{"Pelzor", "1"}}));
}

// Another program's list: its bookmarks stay byte for byte; a file it
// knows too gets Pelzor beside it; a second use counts and moves the times.
TEST_F(RecentlyUsedTest, OtherApplicationsEntriesStayAsTheyWere) {
    // The &apos; entities and the times without fractions are spellings that parsing and writing
    // anew could change, which the raw text search below would notice.
    const std::string theirs =
        "  <bookmark href=\"file:///home/u/photo.png\" added=\"2020-01-01T00:00:00Z\" modified=\"2020-01-01T00:00:00Z\" "
        "visited=\"2020-01-01T00:00:00Z\">\n"
        "    <info>\n      <metadata owner=\"http://freedesktop.org\">\n"
        "        <mime:mime-type type=\"image/png\"/>\n        <bookmark:applications>\n"
        "          <bookmark:application name=\"Viewer\" exec=\"&apos;viewer %u&apos;\" modified=\"2020-01-01T00:00:00Z\" count=\"4\"/>\n"
        "        </bookmark:applications>\n      </metadata>\n    </info>\n  </bookmark>\n";
    const std::string shared =
        "  <bookmark href=\"file:///home/u/a.zip\" added=\"2020-01-01T00:00:00Z\" modified=\"2020-01-01T00:00:00Z\" "
        "visited=\"2020-01-01T00:00:00Z\">\n"
        "    <info>\n      <metadata owner=\"http://freedesktop.org\">\n"
        "        <mime:mime-type type=\"application/zip\"/>\n        <bookmark:applications>\n"
        "          <bookmark:application name=\"Files\" exec=\"&apos;files %u&apos;\" modified=\"2020-01-01T00:00:00Z\" count=\"2\"/>\n"
        "        </bookmark:applications>\n      </metadata>\n    </info>\n  </bookmark>\n";
    writeFile(data / "recently-used.xbel",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
              "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
              "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n>\n" +
                  theirs + shared + "</xbel>");
    ASSERT_EQ(record("/home/u/a.zip", kMonday), "");
    // Sixty seconds later, hence the visited time of 00:01:00 and a count of 2 for Pelzor below.
    ASSERT_EQ(record("/home/u/a.zip", kMonday + std::chrono::seconds(60)), "");
    const std::string text = list();
    EXPECT_NE(text.find(theirs), std::string::npos) << text;
    const std::vector<Bookmark> marks = bookmarksOf(text);
    // Still two bookmarks: the known file's entry is extended, not added again.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].href, "file:///home/u/a.zip");
    // The first-added time survives both uses; only the later times move.
    EXPECT_EQ(marks[1].added, "2020-01-01T00:00:00Z");
    EXPECT_EQ(marks[1].visited, "2026-12-14T00:01:00.000000Z");
    EXPECT_EQ(marks[1].apps, (std::vector<std::pair<std::string, std::string>>{{"Files", "2"}, {"Pelzor", "2"}}));
}

TEST_F(RecentlyUsedTest, AFileThatIsNotXbelIsLeftAsItIs) {
    writeFile(data / "recently-used.xbel", "not a list\n");
    // Any non-empty text counts as the failure report, so its wording is not pinned.
    EXPECT_NE(record("/home/u/a.zip", kMonday), "");
    EXPECT_EQ(list(), "not a list\n");
}

} // namespace
