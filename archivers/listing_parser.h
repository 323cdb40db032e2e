#pragma once
// Turns an archiver's listing into the contents list. Every archiver prints
// its entry table between two marker lines; what differs between them is
// data (ListingFormat), not code.
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace archivers {

enum class DateAdjust {
    None,
    RotateFirstPart, // "YY-MM-DD" is shown as "MM-DD-YY"
};

struct ListingFormat {
    // The table starts after the first line that holds one of these, untrimmed.
    std::span<const std::string_view> startMarkers;
    // It ends at the first line that starts with one of these once trimmed
    // (not one that holds it further on: an entry's name may).
    std::span<const std::string_view> endMarkers;
    // Characters passed over after the uncompressed size, the time and the
    // sixth field: the blank that ended the field and skip - 1 more. The
    // name starts right after the sixth field's skip and runs to the end of
    // the line, blanks included.
    int skipAfterOrigSize = 1;
    int skipAfterTime = 1;
    int skipAfterSixth = 1;
    DateAdjust date = DateAdjust::None;
};

// Reads the listing, writes one contents line per entry. Lines that are not
// complete entries (an archiver's warning between the markers, a line cut
// short) are left out, and so is an unterminated last line when the table
// never ended: the input was cut off there. Returns the number of entries.
std::size_t parseListing(const ListingFormat &format, std::istream &listing, std::ostream &contents);

// The same from the capture file to the contents list file, which is always
// written anew (empty when nothing was recognised). False when the contents
// list file could not be written.
bool parseListingFile(const ListingFormat &format, const std::string &capturePath,
                      const std::string &contentsListPath);

} // namespace archivers
