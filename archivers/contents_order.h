#pragma once
// The order of contents list lines by one of their columns, as a user
// expects it of a file list: names naturally ("file2" before "file10",
// case aside), sizes and ratios as numbers, dates as dates. Lines keep
// their place; only an order of their indexes is made.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/listing.h"

namespace archivers {

enum class ContentsColumn { Name = 0, Date = 1, Size = 2, OrigSize = 3, Ratio = 4 };

// <0, 0, >0. Runs of digits compare by their value, letters without regard
// to ASCII case; names equal so far compare by their bytes, so that the
// order is total.
int compareNaturally(std::string_view a, std::string_view b);

// The value of a size as printed (digit grouping marks are skipped);
// nullopt for a text without digits.
std::optional<std::uint64_t> sizeValue(std::string_view text);
// A ratio such as "54%", "100.0%" or "-3%" in tenths of a percent.
std::optional<std::int64_t> ratioValue(std::string_view text);
// A date as the listings print it: "YYYY-MM-DD", or month first with a
// two- or four-digit year ("MM-DD-YY", "MM-DD-YYYY"), with '-', '/' or '.'
// between the parts. Two-digit years from 80 on are 19xx (ZIP dates start
// in 1980), the others 20xx. The value is YYYYMMDD; nullopt when the text
// is no date.
std::optional<std::uint32_t> dateValue(std::string_view text);

// The indexes of the lines in the order of the column. Lines equal in it
// stay in their own order, either way; lines whose field is blank or not
// a value of the column come first in ascending order.
std::vector<int> contentsOrder(const std::vector<std::string> &lines, ContentsColumn column, bool descending);
// The same of listed entries.
std::vector<int> contentsOrder(const Listing &entries, ContentsColumn column, bool descending);
// An entry's text in the column.
std::string_view fieldOf(const Entry &entry, ContentsColumn column);

} // namespace archivers
