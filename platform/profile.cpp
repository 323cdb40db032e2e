/*
 * Reads and changes single values in a text file of "[section]" headers and "key=value" lines. The
 * file is not cached: a lookup loads its lines anew, finds the section and key by index, and
 * copies the value out. A change follows the same path, then edits that one line in memory and
 * writes the whole list back, so unrelated lines keep their text and order. The mutex is held from
 * load to save, which keeps two threads using one object from undoing each other's change.
 */
#include "platform/profile.h"

#include "platform/file_helpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {


// A file that cannot be opened gives an empty list, so reads find no entry and a first write
// starts a new file. A trailing carriage return is dropped, so a file with CRLF line ends is saved
// back with plain LF.
std::vector<std::string> loadLines(const std::string &path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool isSection(std::string_view line, std::string_view *name) {
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return false;
    *name = line.substr(1, line.size() - 2);
    return true;
}

// Splits "key=value"; the value is kept as written (blanks included) so a
// path that ends in a blank survives a round trip.
bool isEntry(std::string_view line, std::string_view *key, std::string_view *value) {
    // Only the first '=' splits the line: "a=b=c" has key "a" and value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    *key = trimmed(line.substr(0, eq));
    *value = line.substr(eq + 1);
    return !key->empty();
}

struct Located {
    std::ptrdiff_t section = -1; // index of the "[app]" line
    std::ptrdiff_t entry = -1;   // index of the "key=" line
    std::ptrdiff_t sectionEnd = -1; // one past the last line of the section
};

// Finds the first section named app and stops at the next header. When a key is repeated there,
// the last one wins. For the lines "[a]", "x=1", "", "[b]", looking up "y" in "a" gives section 0,
// entry -1 and sectionEnd 3.
Located locate(const std::vector<std::string> &lines, std::string_view app,
               std::string_view key) {
    Located at;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (isSection(lines[i], &name)) {
            if (at.section >= 0)
                break;
            if (name == app)
                at.section = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        std::string_view k, v;
        if (at.section >= 0 && isEntry(lines[i], &k, &v) && k == key)
            at.entry = static_cast<std::ptrdiff_t>(i);
        if (at.section >= 0)
            at.sectionEnd = static_cast<std::ptrdiff_t>(i + 1);
    }
    // A header with no lines after it never reached the update in the loop; the section then ends
    // right behind its header.
    if (at.section >= 0 && at.sectionEnd < 0)
        at.sectionEnd = at.section + 1;
    return at;
}

bool saveLines(const std::string &path, const std::vector<std::string> &lines) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    // Written beside the target and renamed over it, so a reader in another
    // process never sees half a file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const auto &line : lines)
            out << line << '\n';
        // Flushed before the test, so that a failed write of buffered data shows in the stream's
        // state while the old file is still in place.
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> Profile::read(std::string_view app, std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto lines = loadLines(path_);
    const auto at = locate(lines, app, key);
    if (at.entry < 0)
        return std::nullopt;
    std::string_view k, v;
    // The result needs no check, since locate() only reports lines that passed isEntry(). The view
    // points into the local lines, hence the copy returned.
    isEntry(lines[static_cast<std::size_t>(at.entry)], &k, &v);
    return std::string(v);
}

std::string Profile::readString(std::string_view app, std::string_view key,
                                std::string_view fallback) const {
    auto value = read(app, key);
    return value ? *value : std::string(fallback);
}

// The fallback serves only a missing key: "12px" reads as 12, and text without leading digits as
// 0.
long Profile::readInt(std::string_view app, std::string_view key, long fallback) const {
    const auto value = read(app, key);
    if (!value)
        return fallback;
    return std::strtol(value->c_str(), nullptr, 10);
}

// No value means the entry is removed; its section header stays.
bool Profile::write(std::string_view app, std::string_view key,
                    const std::optional<std::string> &value) {
    // Each entry is one line: a line end in it would start keys of its own.
    auto holdsLineEnd = [](std::string_view s) { return s.find_first_of("\r\n") != s.npos; };
    if (holdsLineEnd(app) || holdsLineEnd(key) || (value && holdsLineEnd(*value)))
        return false;
    std::lock_guard lock(mutex_);
    auto lines = loadLines(path_);
    const auto at = locate(lines, app, key);
    const std::string entry = value ? std::string(key) + "=" + *value : std::string();
    if (at.entry >= 0) {
        if (value)
            lines[static_cast<std::size_t>(at.entry)] = entry;
        else
            lines.erase(lines.begin() + at.entry);
    } else if (!value) {
        // Removing what is not there succeeds without touching the file.
        return true;
    } else if (at.section >= 0) {
        lines.insert(lines.begin() + at.sectionEnd, entry);
    } else {
        // Appended piece by piece: GCC 12 warns (-Wrestrict) about the
        // concatenation of temporaries at -O2 and up.
        std::string header;
        header.reserve(app.size() + 2);
        header += '[';
        header.append(app);
        header += ']';
        lines.push_back(std::move(header));
        lines.push_back(entry);
    }
    return saveLines(path_, lines);
}

bool Profile::writeInt(std::string_view app, std::string_view key, long value) {
    return write(app, key, std::to_string(value));
}

// A relative or empty XDG_CONFIG_HOME is passed over. With HOME=/home/u the result is
// "/home/u/.config/pelzor". The directory is not created here, but by saveLines() on the first
// save.
std::string configDirectory() {
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg == '/')
        base = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = "/tmp";
    return base + "/pelzor";
}

std::string userProfilePath() { return configDirectory() + "/user.ini"; }

} // namespace platform
