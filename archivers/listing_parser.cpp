#include "archivers/listing_parser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
bool cutEntry(const ListingFormat &f, std::string_view line, Entry &e) {
    std::string_view time, sixth;
    std::size_t pos = 0;
    if (!cutField(line, pos, f.skipAfterOrigSize, e.origSize) || !cutField(line, pos, 1, e.size) ||
        !cutField(line, pos, 1, e.ratio) || !cutField(line, pos, 1, e.date) ||
        !cutField(line, pos, f.skipAfterTime, time) || !cutField(line, pos, f.skipAfterSixth, sixth))
        return false;
    if (pos >= line.size())
        return false;
    e.name = line.substr(pos);
    return isEntryName(e.name) && allDigits(e.origSize) && allDigits(e.size);
}

constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int monthNumber(std::string_view month) {
    for (int i = 0; i < 12; ++i)
        if (kMonths[i] == month)
            return i + 1;
    return 0;
}

int number(std::string_view digits) {
    int n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

// Days from a fixed origin, good enough to compare dates near each other.
long dayIndex(int year, int month, int day) { return (year * 12L + month) * 31L + day; }

// The words of an entry line cut by the format's columns; the name is the
// rest of the untrimmed line. False when it is not a complete entry.
bool cutColumns(const ListingFormat &f, std::string_view line, Entry &e,
                std::string &date, const std::tm &today) {
    std::string_view month, day, yearOrTime, word;
    std::size_t pos = 0;
    for (const Column column : f.columns) {
        std::size_t next = pos;
        if (!cutField(line, next, 1, word))
            return false;
        if (column == Column::Owner && allDigits(word))
            continue; // no owner word: this one belongs to the next column
        pos = next;
        switch (column) {
        case Column::Skip:
        case Column::Owner: break;
        case Column::Size: e.size = word; break;
        case Column::OrigSize: e.origSize = word; break;
        case Column::Ratio: e.ratio = word; break;
        case Column::Month: month = word; break;
        case Column::Day: day = word; break;
        case Column::YearOrTime: yearOrTime = word; break;
        }
    }
    if (pos >= line.size())
        return false;
    e.name = line.substr(pos);
    date = unixStampDate(month, day, yearOrTime, today);
    e.date = date;
    return !date.empty() && isEntryName(e.name) && allDigits(e.origSize) && allDigits(e.size);
}

// The ratio the contents list holds: the space saved.
void adjustRatio(const ListingFormat &f, Entry &e, std::string &ratio) {
    if (!f.ratioIsPackedShare)
        return;
    ratio = spaceSavedFromPackedShare(e.ratio);
    e.ratio = ratio;
}

std::tm localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return today;
}

// Adds the entries of the whole lines in text, the listing's head and its
// table's end found as the state says; their number.
std::size_t parseListingLines(const ListingFormat &format, std::string_view text, Listing &entriesOut,
                              PieceState &state) {
    LineWalker lines(text);
    std::string_view line;
    while (!state.begun && !state.ended && lines.next(line))
        state.begun = holdsAny(line, format.startMarkers);
    if (!state.begun || state.ended)
        return 0;

    std::size_t entries = 0;
    std::string date;  // an adjusted date
    std::string ratio; // an adjusted ratio
    const std::tm today = localToday();
    while (lines.next(line)) {
        const std::string_view entry = withoutCarriageReturn(line);
        if (startsWithAny(trimmed(entry), format.endMarkers)) {
            state.ended = true;
            break;
        }
        Entry fields;
        if (!format.columns.empty()) {
            if (cutColumns(format, withoutCarriageReturn(line), fields, date, today)) {
                adjustRatio(format, fields, ratio);
                entriesOut.add(fields);
                ++entries;
            }
            continue;
        }
        if (!cutEntry(format, entry, fields))
            continue;
        if (format.date == DateAdjust::RotateFirstPart) {
            date = rotateFirstPart(fields.date);
            fields.date = date;
        }
        adjustRatio(format, fields, ratio);
        entriesOut.add(fields);
        ++entries;
    }
    return entries;
}

} // namespace

std::string spaceSavedFromPackedShare(std::string_view ratio) {
    std::string_view shown = ratio;
    if (shown.ends_with('%'))
        shown.remove_suffix(1);
    const auto dot = shown.find('.');
    const std::string_view whole = shown.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : shown.substr(dot + 1);
    if (!allDigits(whole) || whole.size() > 6 || fraction.size() > 3 ||
        (dot != std::string_view::npos && !allDigits(fraction)))
        return std::string(ratio);
    long scale = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i)
        scale *= 10;
    // In units of the last decimal shown.
    const long share = number(whole) * scale + (fraction.empty() ? 0 : number(fraction));
    const long saved = 100 * scale - share;
    const long magnitude = std::labs(saved);
    std::string out = saved < 0 ? "-" : "";
    out += std::to_string(magnitude / scale);
    if (!fraction.empty()) {
        std::string decimals = std::to_string(magnitude % scale);
        out += '.';
        out.append(fraction.size() - decimals.size(), '0');
        out += decimals;
    }
    out += '%';
    return out;
}

std::string unixStampDate(std::string_view month, std::string_view day, std::string_view yearOrTime,
                          const std::tm &today) {
    const int m = monthNumber(month);
    if (m == 0 || !allDigits(day) || day.size() > 2 || yearOrTime.empty())
        return {};
    const int d = number(day);
    int year = 0;
    if (allDigits(yearOrTime)) {
        if (yearOrTime.size() > 4) // no year ls shows: a number int does not hold
            return {};
        year = number(yearOrTime);
    } else if (yearOrTime.find(':') != std::string_view::npos) {
        const int thisYear = today.tm_year + 1900;
        const long now = dayIndex(thisYear, today.tm_mon + 1, today.tm_mday);
        year = thisYear;
        for (int y : {thisYear - 1, thisYear + 1})
            if (std::labs(dayIndex(y, m, d) - now) < std::labs(dayIndex(year, m, d) - now))
                year = y;
    } else {
        return {};
    }
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, m, d);
    return text;
}

Listing parseListing(const ListingFormat &format, std::string_view listing) {
    Listing entries;
    // No entry's texts are longer than the listing line they come from.
    entries.reserve(0, listing.size());
    PieceState state;
    parseListingLines(format, listing, entries, state);
    return entries;
}

std::size_t parseListing(const ListingFormat &format, std::istream &listing, std::ostream &contents) {
    const std::string text{std::istreambuf_iterator<char>(listing), {}};
    const Listing entries = parseListing(format, text);
    const std::string out = contentsText(entries);
    contents.write(out.data(), static_cast<std::streamsize>(out.size()));
    return entries.size();
}

std::size_t parseListingPieces(const ListingFormat &format, std::string_view lines, Listing &entries,
                               PieceState &state) {
    return parseListingLines(format, lines, entries, state);
}

Listing parseListingWith(std::size_t (*parse)(std::string_view listing, Listing &entries), std::string_view listing) {
    Listing entries;
    entries.reserve(0, listing.size());
    parse(listing, entries);
    return entries;
}

bool parseListingFile(const ListingFormat &format, const std::string &capturePath,
                      const std::string &contentsListPath) {
    const platform::MappedFile listing(capturePath);
    return writeContentsList(parseListing(format, listing.text()), contentsListPath);
}

bool parseListingFileWith(std::size_t (*parse)(std::string_view listing, Listing &entries),
                          const std::string &capturePath, const std::string &contentsListPath) {
    const platform::MappedFile listing(capturePath);
    return writeContentsList(parseListingWith(parse, listing.text()), contentsListPath);
}

} // namespace archivers
