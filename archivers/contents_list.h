#pragma once
// The contents list file: one line per archive entry, five fields joined by
// '*': Name*Date*Size*Orig. size*Ratio. It is written from the listing for
// other programs to read; Pelzor itself keeps the Listing. An encrypted
// entry's line ends in a tab and "encrypted" after the ratio: a reader
// that knows nothing of it sees it as part of the last field, whose text
// ends at a tab (the list shows nothing of it). A device, FIFO or socket
// entry's line ends in a tab and "special" the same way: no extract makes it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/listing.h"

namespace archivers {

struct ContentsRow {
    std::string name;
    std::string date;
    std::string size;     // stored (compressed) size
    std::string origSize; // uncompressed size
    std::string ratio;
    bool encrypted = false; // the entry needs a password to be read
    bool special = false;   // a device, FIFO or socket: never extracted

    bool operator==(const ContentsRow &) const = default;
};

inline constexpr char kContentsSeparator = '*';
// What follows the last field of an encrypted entry's line.
inline constexpr std::string_view kEncryptedMark = "\tencrypted";
// What follows the last field of a device's, FIFO's or socket's line.
inline constexpr std::string_view kSpecialMark = "\tspecial";

// A contents line cannot hold a line feed: a listing that knows a name
// exactly spells one as "\n", and a backslash that would read as part of a
// spelling (one before 'n', another backslash or a line feed) is doubled.
// Every other name is spelled as it is ("back\slash" stays so), and every
// spelling reads back as the one name it spells.
std::string spelledName(std::string_view name);
std::string unspelledName(std::string_view spelled);

std::string contentsLine(const ContentsRow &row);
// The entry's line (without a line end), appended to out.
void appendContentsLine(std::string &out, const Entry &entry);

// Every entry's line, each ended by a line feed.
std::string contentsText(const Listing &listing);
// Writes the listing as the contents list file, anew; false when it could
// not be written.
bool writeContentsList(const Listing &listing, const std::string &contentsListPath);

// Whether a listing's name can be an entry's: not empty, without a NUL
// (handed back to its program the name would end there, and could name
// another entry; no archiver's names hold one) and without a line feed
// (it would end the contents line).
bool isEntryName(std::string_view name);

// Reading the file back, as another program would (Pelzor keeps its
// Listing and never does; its tests and benches check what was written).
// A name may hold '*', the four other fields never do: the name is
// everything before the last four separators. nullopt when the line does
// not have five fields.
std::optional<ContentsRow> splitContentsLine(std::string_view line);
std::optional<Entry> splitContentsFields(std::string_view line);
std::string entryNameOf(std::string_view line);

// The non-empty lines of the file, whole, however long; none when the file
// is missing.
std::vector<std::string> readContentsList(const std::string &path);
// The same from contents lines in memory, added to rows.
void appendContentsRows(std::string_view lines, std::vector<std::string> &rows);

// The same lines, read at once into one text: a big list costs two
// allocations instead of one per line.
class ContentsListText {
public:
    explicit ContentsListText(const std::string &path);

    std::size_t lineCount() const { return lines_.size(); }
    // A view into this object: valid while it lives.
    std::string_view line(std::size_t index) const;

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    std::string text_;
    std::vector<Span> lines_;
};

} // namespace archivers
