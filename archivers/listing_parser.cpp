#include "archivers/listing_parser.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "archivers/contents_list.h"
#include "platform/file_helpers.h"

namespace archivers {
namespace {

using platform::trimmed;

bool holdsAny(std::string_view line, std::span<const std::string_view> markers) {
    return std::any_of(markers.begin(), markers.end(),
                       [&](std::string_view m) { return line.find(m) != std::string_view::npos; });
}

bool startsWithAny(std::string_view line, std::span<const std::string_view> markers) {
    return std::any_of(markers.begin(), markers.end(),
                       [&](std::string_view m) { return line.starts_with(m); });
}

// Hands out the lines of a text, without their line feeds. Only lines that
// end in a line feed count: whatever follows the last one was cut off.
class LineWalker {
public:
    explicit LineWalker(std::string_view text) : rest_(text) {}

    bool next(std::string_view &line) {
        const auto lf = rest_.find('\n');
        if (lf == std::string_view::npos)
            return false;
        line = rest_.substr(0, lf);
        rest_.remove_prefix(lf + 1);
        return true;
    }

private:
    std::string_view rest_;
};

std::string_view withoutCarriageReturn(std::string_view line) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// Cuts the field that starts at the first non-blank at or after pos; pos
// then moves past the blank that ended it plus skip - 1 characters. Tabs
// are not separators, but they do not stay at a field's ends. (Fields are
// short: plain loops beat a library search call per field.)
bool cutField(std::string_view line, std::size_t &pos, int skip, std::string_view &field) {
    std::size_t start = pos;
    while (start < line.size() && line[start] == ' ')
        ++start;
    if (start >= line.size())
        return false;
    std::size_t end = start;
    while (end < line.size() && line[end] != ' ')
        ++end;
    field = trimmed(line.substr(start, end - start));
    pos = end + static_cast<std::size_t>(skip);
    return true;
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YY-MM-DD" as "MM-DD-YY"; a date without a dash as it is.
std::string rotateFirstPart(std::string_view date) {
    const auto dash = date.find('-');
    if (dash == std::string_view::npos)
        return std::string(date);
    std::string out(date.substr(dash + 1));
    out += '-';
    out += date.substr(0, dash);
    return out;
}

// One entry line into its fields (the date not yet adjusted); false when it
// is not a complete entry. The name is the rest of the line exactly: blanks
// at its ends belong to it.
bool cutEntry(const ListingFormat &f, std::string_view line, ContentsFields &e) {
    std::string_view time, sixth;
    std::size_t pos = 0;
    if (!cutField(line, pos, f.skipAfterOrigSize, e.origSize) || !cutField(line, pos, 1, e.size) ||
        !cutField(line, pos, 1, e.ratio) || !cutField(line, pos, 1, e.date) ||
        !cutField(line, pos, f.skipAfterTime, time) || !cutField(line, pos, f.skipAfterSixth, sixth))
        return false;
    if (pos >= line.size())
        return false;
    e.name = line.substr(pos);
    return !e.name.empty() && allDigits(e.origSize) && allDigits(e.size);
}

// Appends one contents line per entry of the listing; the number of entries.
std::size_t parseListingText(const ListingFormat &format, std::string_view listing,
                             std::string &contents) {
    LineWalker lines(listing);
    std::string_view line;
    bool started = false;
    while (!started && lines.next(line))
        started = holdsAny(line, format.startMarkers);
    if (!started)
        return 0;

    // A contents line is never longer than the listing line it comes from.
    contents.reserve(contents.size() + listing.size());
    std::size_t entries = 0;
    std::string date; // an adjusted date
    while (lines.next(line)) {
        const std::string_view entry = withoutCarriageReturn(line);
        if (startsWithAny(trimmed(entry), format.endMarkers))
            break;
        ContentsFields fields;
        if (!cutEntry(format, entry, fields))
            continue;
        if (format.date == DateAdjust::RotateFirstPart) {
            date = rotateFirstPart(fields.date);
            fields.date = date;
        }
        appendContentsLine(contents, fields);
        contents += '\n';
        ++entries;
    }
    return entries;
}

} // namespace

std::size_t parseListing(const ListingFormat &format, std::istream &listing, std::ostream &contents) {
    const std::string text{std::istreambuf_iterator<char>(listing), {}};
    std::string out;
    const std::size_t entries = parseListingText(format, text, out);
    contents.write(out.data(), static_cast<std::streamsize>(out.size()));
    return entries;
}

bool parseListingFile(const ListingFormat &format, const std::string &capturePath,
                      const std::string &contentsListPath) {
    const platform::MappedFile listing(capturePath);
    // A new file rather than the old one truncated: ext4 starts writing a
    // file that was truncated and written again to disk when it is closed,
    // and truncating it once more waits for that (milliseconds for a big list).
    ::unlink(contentsListPath.c_str());
    std::ofstream contents(contentsListPath, std::ios::trunc);
    if (!contents)
        return false;
    std::string out;
    parseListingText(format, listing.text(), out);
    contents.write(out.data(), static_cast<std::streamsize>(out.size()));
    contents.flush();
    return static_cast<bool>(contents);
}

} // namespace archivers
