#include "archivers/listing_parser.h"

#include <algorithm>
#include <fstream>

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

// Cuts the field that starts at the first non-blank at or after pos; pos
// then moves past the blank that ended it plus skip - 1 characters. Tabs
// are not separators.
bool cutField(std::string_view line, std::size_t &pos, int skip, std::string_view &field) {
    if (pos >= line.size())
        return false;
    const auto start = line.find_first_not_of(' ', pos);
    if (start == std::string_view::npos)
        return false;
    const auto end = std::min(line.find(' ', start), line.size());
    field = trimmed(line.substr(start, end - start));
    pos = end + static_cast<std::size_t>(skip);
    return true;
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string adjustDate(std::string_view date, DateAdjust how) {
    if (how == DateAdjust::None)
        return std::string(date);
    const auto dash = date.find('-');
    if (dash == std::string_view::npos)
        return std::string(date);
    std::string out(date.substr(dash + 1));
    out += '-';
    out += date.substr(0, dash);
    return out;
}

// One trimmed entry line into a row; false when it is not a complete entry.
bool cutEntry(const ListingFormat &f, std::string_view line, ContentsRow &row) {
    std::string_view orig, size, ratio, date, time, sixth;
    std::size_t pos = 0;
    if (!cutField(line, pos, f.skipAfterOrigSize, orig) || !cutField(line, pos, 1, size) ||
        !cutField(line, pos, 1, ratio) || !cutField(line, pos, 1, date) ||
        !cutField(line, pos, f.skipAfterTime, time) || !cutField(line, pos, f.skipAfterSixth, sixth))
        return false;
    if (pos >= line.size())
        return false;
    const std::string_view name = trimmed(line.substr(pos));
    if (name.empty() || !allDigits(orig) || !allDigits(size))
        return false;
    row.name.assign(name);
    row.date = adjustDate(date, f.date);
    row.size.assign(size);
    row.origSize.assign(orig);
    row.ratio.assign(ratio);
    return true;
}

} // namespace

std::size_t parseListing(const ListingFormat &format, std::istream &listing, std::ostream &contents) {
    std::string line;
    bool started = false;
    while (!started && std::getline(listing, line))
        started = holdsAny(line, format.startMarkers);
    if (!started)
        return 0;

    std::size_t entries = 0;
    ContentsRow row;
    std::string out;
    while (std::getline(listing, line)) {
        if (listing.eof())
            break; // an unterminated last line inside the table: cut off
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string_view entry = trimmed(line);
        if (startsWithAny(entry, format.endMarkers))
            break;
        if (!cutEntry(format, entry, row))
            continue;
        out = contentsLine(row);
        out += '\n';
        contents.write(out.data(), static_cast<std::streamsize>(out.size()));
        ++entries;
    }
    return entries;
}

bool parseListingFile(const ListingFormat &format, const std::string &capturePath,
                      const std::string &contentsListPath) {
    std::ifstream listing(capturePath);
    std::ofstream contents(contentsListPath, std::ios::trunc);
    if (!contents)
        return false;
    parseListing(format, listing, contents);
    contents.flush();
    return static_cast<bool>(contents);
}

} // namespace archivers
