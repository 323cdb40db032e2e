#pragma once
// The contents list file: one line per archive entry, five fields joined by
// '*': Name*Date*Size*Orig. size*Ratio. The list shows these very lines,
// and later operations take entry names back from them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archivers {

struct ContentsRow {
    std::string name;
    std::string date;
    std::string size;     // stored (compressed) size
    std::string origSize; // uncompressed size
    std::string ratio;

    bool operator==(const ContentsRow &) const = default;
};

// The same five fields as views into text held elsewhere.
struct ContentsFields {
    std::string_view name;
    std::string_view date;
    std::string_view size;
    std::string_view origSize;
    std::string_view ratio;
};

inline constexpr char kContentsSeparator = '*';

std::string contentsLine(const ContentsRow &row);
// The line of these fields (without a line end), appended to out.
void appendContentsLine(std::string &out, const ContentsFields &fields);

// A name may hold '*', the four other fields never do: the name is
// everything before the last four separators. nullopt when the line does
// not have five fields.
std::optional<ContentsRow> splitContentsLine(std::string_view line);
std::optional<ContentsFields> splitContentsFields(std::string_view line);
std::string entryNameOf(std::string_view line);

// The non-empty lines of the file, whole, however long; none when the file
// is missing.
std::vector<std::string> readContentsList(const std::string &path);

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
