#pragma once
// Turns an archiver's listing into the contents list. Every archiver prints
// its entry table between two marker lines; what differs between them is
// data (ListingFormat), not code.
#include <any>
#include <istream>
#include <ostream>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "archivers/listing.h"

namespace archivers {

enum class DateAdjust {
    None,
    RotateFirstPart, // "YY-MM-DD" is shown as "MM-DD-YY"
    UnixStamp,       // "Jan  2  1995" or "Dec 15 14:47" is shown as "1995-01-02"
};

// The columns of a listing line whose layout is given column by column
// (the Unix LHa's "v" listing): each is one blank-separated word, and the
// name is the rest of the line after the single blank that ends the last
// column, exactly as printed.
enum class Column {
    Skip,     // a word that is not used
    Owner,    // a word that is only there when it is not a number (uid/gid)
    Size,     // stored size
    OrigSize, // uncompressed size
    Ratio,
    Month,    // the stamp's three words
    Day,
    YearOrTime,
};

// What a piece parser keeps from one piece to the next.
struct PieceState {
    bool begun = false; // the listing's head lies behind
    bool ended = false; // its table's end lies behind: nothing after it is an entry
    // An entry the format's parser holds back until the next one shows how
    // it is written (7z: whether a block's packed size is its first file's own).
    std::any held;
};

struct ListingFormat {
    // The table starts after the first line that holds one of these, untrimmed.
    std::span<const std::string_view> startMarkers = {};
    // It ends at the first line that starts with one of these once trimmed
    // (not one that holds it further on: an entry's name may).
    std::span<const std::string_view> endMarkers = {};
    // Characters passed over after the uncompressed size, the time and the
    // sixth field: the blank that ended the field and skip - 1 more. The
    // name starts right after the sixth field's skip and runs to the end of
    // the line, blanks included.
    int skipAfterOrigSize = 1;
    int skipAfterTime = 1;
    int skipAfterSixth = 1;
    DateAdjust date = DateAdjust::None;
    // When set, entry lines are cut by these columns instead of the fixed
    // order above.
    std::span<const Column> columns = {};
    // The ratio column is the packed size's share of the original (LHA's
    // listings); the contents list always holds the space saved, as zip and
    // unzip print it.
    bool ratioIsPackedShare = false;
};

// "2.5%" (packed share) as "97.5%" (space saved), with as many decimals;
// any other text as it is.
std::string spaceSavedFromPackedShare(std::string_view ratio);

// A Unix LHa stamp as YYYY-MM-DD. A stamp that shows a time instead of a
// year is within half a year of now: its year is the one that puts it
// nearest to today. An empty text when the stamp is not one.
std::string unixStampDate(std::string_view month, std::string_view day, std::string_view yearOrTime,
                          const std::tm &today);

// The entries of the listing. Lines that are not complete entries (an
// archiver's warning between the markers, a line cut short) are left out,
// and so is an unterminated last line when the table never ended: the input
// was cut off there.
Listing parseListing(const ListingFormat &format, std::string_view listing);
// The same from whole lines as the listing comes (each ends in a line
// feed), continuing where the state says the lines before left off.
std::size_t parseListingPieces(const ListingFormat &format, std::string_view lines, Listing &entries,
                               PieceState &state);
// The same as contents lines, from a stream to a stream; the number of
// entries.
std::size_t parseListing(const ListingFormat &format, std::istream &listing, std::ostream &contents);

// The entries a back-end's own parser makes of the listing.
Listing parseListingWith(std::size_t (*parse)(std::string_view listing, Listing &entries), std::string_view listing);

// The same from the capture file to the contents list file, which is always
// written anew (empty when nothing was recognised). False when the contents
// list file could not be written.
bool parseListingFile(const ListingFormat &format, const std::string &capturePath,
                      const std::string &contentsListPath);
bool parseListingFileWith(std::size_t (*parse)(std::string_view listing, Listing &entries),
                          const std::string &capturePath, const std::string &contentsListPath);

} // namespace archivers
