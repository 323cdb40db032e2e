/*
 * Records the use of a file by searching and splicing the list as plain text, with no XML parser.
 * recordRecentlyUsed() reads the whole list or starts an empty one, looks for the file's bookmark
 * by its href, refreshes it or adds a new one, and hands the result to replaceWhole(). Splicing
 * moves the text behind it, so offsets found earlier must be looked up again after a change.
 */
#include "platform/recently_used.h"

#include "platform/file_helpers.h"

#include <QDateTime>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kEmptyList = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<xbel version=\"1.0\"\n"
                                        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                                        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
                                        ">\n"
                                        "</xbel>\n";
constexpr std::string_view kEnd = "</xbel>";
constexpr std::string_view kBookmarkEnd = "</bookmark>";
constexpr std::string_view kApplicationsEnd = "</bookmark:applications>";


// UTC with six decimals: the time is cut to milliseconds and three literal zeros fill the rest, so
// 1.5 seconds after the epoch gives 1970-01-01T00:00:01.500000Z.
std::string stamp(std::chrono::system_clock::time_point now) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz000Z")).toStdString();
}

// The value given to `name="..."` within [from, to) set to value; false
// when the attribute is not there.
bool setAttribute(std::string &text, std::size_t from, std::size_t to, std::string_view name,
                  const std::string &value) {
    // With the blank in front and the equals sign behind, only the whole attribute name matches,
    // not a longer one that contains it.
    const std::string key = " " + std::string(name) + "=\"";
    const auto at = text.find(key, from);
    if (at == std::string::npos || at >= to)
        return false;
    const auto start = at + key.size();
    const auto end = text.find('"', start);
    if (end == std::string::npos || end >= to)
        return false;
    // The value goes in without escaping, and the text after it shifts when the lengths differ.
    text.replace(start, end - start, value);
    return true;
}

// Indentation and line end belong to the element, so it can be inserted at the start of a line.
std::string applicationElement(const RecentUse &use, const std::string &when) {
    return "          <bookmark:application name=\"" + platform::xmlEscaped(use.appName) + "\" exec=\"" + platform::xmlEscaped(use.exec) +
           "\" modified=\"" + when + "\" count=\"1\"/>\n";
}

// href must come in escaped already, since it is set in unchanged; the MIME type is escaped here.
std::string bookmarkElement(const RecentUse &use, const std::string &href, const std::string &when) {
    return "  <bookmark href=\"" + href + "\" added=\"" + when + "\" modified=\"" + when + "\" visited=\"" + when +
           "\">\n"
           "    <info>\n"
           "      <metadata owner=\"http://freedesktop.org\">\n"
           "        <mime:mime-type type=\"" + platform::xmlEscaped(use.mimeType) + "\"/>\n"
           "        <bookmark:applications>\n" +
           applicationElement(use, when) +
           "        </bookmark:applications>\n"
           "      </metadata>\n"
           "    </info>\n"
           "  </bookmark>\n";
}

// The bookmark of [start, end) brought up to date: its times, and this
// application's entry (its count raised), added when it has none.
void refreshBookmark(std::string &text, std::size_t start, std::size_t end, const RecentUse &use,
                     const std::string &when) {
    // The closing quote is part of the search, so an application whose name merely begins like
    // this one is not taken for it.
    const std::string app = "<bookmark:application name=\"" + platform::xmlEscaped(use.appName) + "\"";
    if (const auto at = text.find(app, start); at != std::string::npos && at < end) {
        const auto close = text.find("/>", at);
        const std::string key = " count=\"";
        if (const auto count = text.find(key, at); count != std::string::npos && count < close) {
            const auto digits = count + key.size();
            // strtol stops at the closing quote; a count without digits reads as 0 and so becomes
            // 1.
            const long was = std::strtol(text.c_str() + digits, nullptr, 10);
            text.replace(digits, text.find('"', digits) - digits, std::to_string(was + 1));
        }
        // The element's end is looked up again, since a count going from 9 to 10 has moved it by
        // one.
        setAttribute(text, at, text.find("/>", at), "modified", when);
    } else if (const auto apps = text.find(kApplicationsEnd, start); apps != std::string::npos && apps < end) {
        const auto lineStart = text.rfind('\n', apps) + 1;
        text.insert(lineStart, applicationElement(use, when));
    }
    // The range ends with the bookmark's opening tag, so the times of the application entries
    // inside are not touched.
    setAttribute(text, start, text.find('>', start), "modified", when);
    setAttribute(text, start, text.find('>', start), "visited", when);
}

// An empty string comes back both for an empty file and for one that did not open; exists tells
// the two apart.
std::string readWhole(const std::string &path, bool &exists) {
    std::ifstream in(path, std::ios::binary);
    exists = in.is_open();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside, then renamed over: a reader never sees half a list.
std::string replaceWhole(const std::string &path, const std::string &text) {
    const auto slash = path.rfind('/');
    const std::string dir = path.substr(0, slash);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec); // ~/.local/share may be missing
    // In the same directory as the list, so the rename stays within one file system.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return "could not write in " + dir;
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();) {
        // write may take only part of the text, so the loop goes on from done; zero or an error
        // ends it.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        written = n > 0;
        done += written ? static_cast<std::size_t>(n) : 0;
    }
    // Both calls stand before the && so that they run even after a failed write, and the
    // descriptor is closed either way. The sync precedes the rename, so the list's name does not
    // pass to data still on its way to the disk.
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return "could not write " + path;
    }
    return {};
}

} // namespace

std::string recentlyUsedPath() {
    const char *data = std::getenv("XDG_DATA_HOME");
    // A relative path counts as unset, and so does an empty one.
    if (data && *data == '/')
        return std::string(data) + "/recently-used.xbel";
    const char *home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share/recently-used.xbel";
}

std::string recordRecentlyUsed(const RecentUse &use, std::chrono::system_clock::time_point now) {
    const std::string path = recentlyUsedPath();
    bool exists = false;
    std::string text = readWhole(path, exists);
    if (!exists || text.find_first_not_of(" \t\r\n") == std::string::npos)
        text = kEmptyList;
    const auto end = text.rfind(kEnd);
    if (end == std::string::npos || text.find("<xbel") == std::string::npos)
        return path + " is not a list of bookmarks (XBEL); it was left as it is.";
    const std::string href = platform::xmlEscaped(QUrl::fromLocalFile(QString::fromStdString(use.path)).toEncoded().toStdString());
    const std::string when = stamp(now);
    const std::string opening = "<bookmark href=\"" + href + "\"";
    if (const auto at = text.find(opening); at != std::string::npos) {
        const auto close = text.find(kBookmarkEnd, at);
        if (close == std::string::npos)
            return path + " is not a list of bookmarks (XBEL); it was left as it is.";
        refreshBookmark(text, at, close, use, when);
    } else {
        // On a line of its own before the end, where the end stands alone on its line.
        const auto lineEnd = text.rfind('\n', end);
        const std::size_t lineStart = lineEnd == std::string::npos ? 0 : lineEnd + 1;
        // In "<xbel></xbel>" the end is at 6 but the line's first character at 0, so the bookmark
        // goes in at 6 after an added line end.
        const bool alone = text.find_first_not_of(" \t", lineStart) == end;
        text.insert(alone ? lineStart : end, (alone ? "" : "\n") + bookmarkElement(use, href, when));
    }
    return replaceWhole(path, text);
}

} // namespace platform
