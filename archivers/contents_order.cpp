/*
 * Sorts the rows of a contents list by one column and returns row indexes in their new order,
 * leaving the rows where they are. Both contentsOrder overloads hand orderOf a function that gives
 * a row's text for the column; orderOf turns that text into one key per row, then stable-sorts the
 * indexes by those keys. Names are compared as text with digit runs taken as numbers, while the
 * other columns are parsed into integers first. Nothing is shared between calls.
 */
#include "archivers/contents_order.h"

#include <algorithm>
#include <numeric>

#include "archivers/contents_list.h"

namespace archivers {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Letters without their ASCII case; '/' below every other character, so
// that a folder's entries stay right under the folder ("docs/" and
// "docs/a.txt" before "docs-old/").
unsigned char rankOf(char c) {
    if (c == '/')
        return 1;
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A' + 'a');
    // The cast to unsigned puts bytes above 127 after ASCII even where plain char is signed.
    return static_cast<unsigned char>(c);
}

int signOf(int value) { return (value > 0) - (value < 0); }

std::size_t digitsEnd(std::string_view text, std::size_t from) {
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

std::size_t zerosEnd(std::string_view text, std::size_t from) {
    while (from < text.size() && text[from] == '0')
        ++from;
    return from;
}

// Compares the digit runs starting at i and j by value and moves past them.
int compareNumbers(std::string_view a, std::size_t &i, std::string_view b, std::size_t &j) {
    // Leading zeros are skipped first, so the longer of the remaining runs is the larger number
    // and equal lengths compare as text. No integer is built, so a run of any length cannot
    // overflow. "007" against "12" leaves "7" and "12": one digit against two gives -1. "000" and
    // "0" both leave nothing and are equal.
    const std::size_t aStart = zerosEnd(a, i), bStart = zerosEnd(b, j);
    const std::size_t aEnd = digitsEnd(a, aStart), bEnd = digitsEnd(b, bStart);
    i = aEnd;
    j = bEnd;
    if (aEnd - aStart != bEnd - bStart)
        return aEnd - aStart < bEnd - bStart ? -1 : 1;
    return signOf(a.substr(aStart, aEnd - aStart).compare(b.substr(bStart, bEnd - bStart)));
}

struct DatePart {
    std::uint32_t value = 0;
    std::size_t digits = 0;
};

// "12-31-99" into its three numbers and the separator between them.
bool dateParts(std::string_view text, DatePart (&parts)[3], char &separator) {
    std::size_t at = 0;
    separator = 0;
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            // The first separator found must come again: "12-31/99" is no date.
            if (at >= text.size() || (separator && text[at] != separator))
                return false;
            separator = text[at++];
            if (separator != '-' && separator != '/' && separator != '.')
                return false;
        }
        const std::size_t end = digitsEnd(text, at);
        // Four digits at most, which also keeps the sum below from overflowing. The sum adds to
        // what parts already holds, so the caller passes them zeroed.
        if (end == at || end - at > 4)
            return false;
        for (std::size_t i = at; i < end; ++i)
            parts[p].value = parts[p].value * 10 + static_cast<std::uint32_t>(text[i] - '0');
        parts[p].digits = end - at;
        at = end;
    }
    return at == text.size();
}

std::string_view fieldOf(std::string_view line, ContentsColumn column) {
    const auto fields = splitContentsFields(line);
    // A line that does not split into five fields sorts as a name by its whole text, and in the
    // other columns as a row without a value.
    if (!fields)
        return column == ContentsColumn::Name ? line : std::string_view();
    return archivers::fieldOf(*fields, column);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A line's place by a numeric column: no value sorts before every value.
struct NumberKey {
    bool known = false;
    std::int64_t value = 0;

    // Two keys without a value are equal, so such rows keep their order among themselves: first
    // when ascending, last when descending.
    bool operator<(const NumberKey &other) const {
        if (known != other.known)
            return !known;
        return value < other.value;
    }
};

NumberKey numberKey(std::string_view field, ContentsColumn column) {
    std::optional<std::int64_t> value;
    if (column == ContentsColumn::Date) {
        if (const auto date = dateValue(field))
            value = *date;
    } else if (column == ContentsColumn::Ratio) {
        value = ratioValue(field);
    } else if (const auto size = sizeValue(field)) {
        // Capped before the cast, as a larger size would turn negative and sort first.
        value = static_cast<std::int64_t>(std::min<std::uint64_t>(*size, INT64_MAX));
    }
    return value ? NumberKey{true, *value} : NumberKey{};
}

// Descending swaps the arguments of less instead of reversing the result, which would also reverse
// equal rows. The keys are looked up by row index and do not move with order.
template <typename Key, typename Less>
void sortBy(std::vector<int> &order, const std::vector<Key> &keys, bool descending, Less less) {
    // Stable either way: equal lines keep the archive's own order.
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return less(keys[y], keys[x]); });
    else
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return less(keys[x], keys[y]); });
}

} // namespace

// Negative, zero or positive as a sorts before, with or after b: "a2" comes before "a10", because
// 2 and 10 are compared as numbers.
int compareNaturally(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            if (const int order = compareNumbers(a, i, b, j))
                return order;
            // compareNumbers has already moved i and j past both runs.
            continue;
        }
        const unsigned char x = rankOf(a[i++]), y = rankOf(b[j++]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Names that differ just in ASCII case or leading zeros, such as "A1" and "a01", get this far;
    // comparing their bytes gives them a fixed order, and 0 is left for identical names.
    return signOf(a.compare(b));
}

// Characters other than digits are skipped, so "1,234" gives 1234; a text without a digit has no
// value.
std::optional<std::uint64_t> sizeValue(std::string_view text) {
    std::uint64_t value = 0;
    bool digits = false;
    for (const char c : text) {
        if (!isDigit(c))
            continue;
        digits = true;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying whether the next digit still fits. Once at UINT64_MAX the value
        // stays there whatever digits follow.
        value = value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : value * 10 + digit;
    }
    return digits ? std::optional(value) : std::nullopt;
}

// The ratio in tenths, further decimals dropped: "45.67%" gives 456, and "-3%" gives -30.
std::optional<std::int64_t> ratioValue(std::string_view text) {
    text = trimmed(text);
    // The sign is kept apart so that it survives a zero whole part: "-0.5%" gives -5.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t end = digitsEnd(text, 0);
    // Twelve digits times ten stay far inside 64 bits.
    if (end == 0 || end > 12)
        return std::nullopt;
    std::int64_t tenths = 0;
    for (std::size_t i = 0; i < end; ++i)
        tenths = tenths * 10 + (text[i] - '0');
    tenths *= 10;
    std::string_view rest = text.substr(end);
    if (rest.size() >= 2 && rest[0] == '.' && isDigit(rest[1])) {
        tenths += rest[1] - '0';
        rest = rest.substr(digitsEnd(rest, 1));
    }
    if (!rest.empty() && rest != "%")
        return std::nullopt;
    return negative ? -tenths : tenths;
}

// The date as one number that sorts by year, month, then day: "12-31-99" and "31.12.1999" both
// give 19991231.
std::optional<std::uint32_t> dateValue(std::string_view text) {
    DatePart parts[3];
    char separator = 0;
    if (!dateParts(trimmed(text), parts, separator))
        return std::nullopt;
    std::uint32_t year, month, day;
    if (parts[0].digits == 4) {
        year = parts[0].value, month = parts[1].value, day = parts[2].value;
    } else if (parts[2].digits == 4 || parts[2].digits == 2) {
        // Dotted dates are written day first, the others month first.
        month = parts[separator == '.' ? 1 : 0].value;
        day = parts[separator == '.' ? 0 : 1].value;
        year = parts[2].value;
        // Two-digit years from 80 to 99 fall in the 1900s, 00 to 79 in the 2000s.
        if (parts[2].digits == 2)
            year += year >= 80 ? 1900 : 2000;
    } else {
        return std::nullopt;
    }
    // These limits keep month and day within two decimal digits each, so neither can spill into
    // the part above it in the sum.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return year * 10000 + month * 100 + day;
}

std::string_view fieldOf(const Entry &entry, ContentsColumn column) {
    switch (column) {
    case ContentsColumn::Name:
        return entry.name;
    case ContentsColumn::Date:
        return entry.date;
    case ContentsColumn::Size:
        return entry.size;
    case ContentsColumn::OrigSize:
        return entry.origSize;
    case ContentsColumn::Ratio:
        return entry.ratio;
    }
    return {};
}

namespace {

// The order of count rows by the column, field(row) giving each one's text.
template <typename Field>
std::vector<int> orderOf(std::size_t count, ContentsColumn column, bool descending, const Field &field) {
    // Holds row indexes: after sorting, order[k] is the row that belongs at place k.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (column == ContentsColumn::Name) {
        // Views, not copies: the text that field returns must stay alive until the sort is done.
        std::vector<std::string_view> names;
        names.reserve(count);
        for (std::size_t row = 0; row < count; ++row)
            names.push_back(field(row));
        sortBy(order, names, descending,
               [](std::string_view a, std::string_view b) { return compareNaturally(a, b) < 0; });
        return order;
    }
    // Parsed once per row here, not again in each comparison.
    std::vector<NumberKey> keys;
    keys.reserve(count);
    for (std::size_t row = 0; row < count; ++row)
        keys.push_back(numberKey(field(row), column));
    sortBy(order, keys, descending, [](const NumberKey &a, const NumberKey &b) { return a < b; });
    return order;
}

} // namespace

std::vector<int> contentsOrder(const std::vector<std::string> &lines, ContentsColumn column, bool descending) {
    return orderOf(lines.size(), column, descending,
                   [&](std::size_t row) { return fieldOf(std::string_view(lines[row]), column); });
}

std::vector<int> contentsOrder(const Listing &entries, ContentsColumn column, bool descending) {
    return orderOf(entries.size(), column, descending,
                   [&](std::size_t row) { return fieldOf(entries[row], column); });
}

} // namespace archivers
