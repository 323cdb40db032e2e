#pragma once
// Small text and file helpers shared by the whole program.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Blanks and tabs removed at both ends. A plain loop, inline: the listing
// parser trims several times per line.
inline std::string_view trimmed(std::string_view text) {
    const auto blankOrTab = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blankOrTab(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blankOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}
// The same, in place; returns the text.
std::string &trim(std::string &text);

// True when the name, which may hold wildcards ('*', '?', "[...]"),
// matches at least one regular file. Directories never count. A regular
// file of exactly this name always counts, whatever characters it holds.
bool fileExists(const std::string &name);
// True when a regular file of exactly this name exists (no patterns).
bool regularFileExists(const std::string &path);

// Makes the directory that holds the path the current directory. Failures
// are ignored: the caller carries on in the directory it had.
void changeToDirectoryOf(const std::string &path);

// The text with &, <, >, " and ' written as XML entities: safe in an
// element and in an attribute value.
std::string xmlEscaped(std::string_view text);

// A path held in double quotes (because it holds a blank) without them.
std::string unquoted(std::string_view path);
// The path in double quotes when it holds a blank, else as it is.
std::string quotedIfBlank(std::string_view path);

// The file's bytes, read at once; as much as could be read, "" when it
// cannot be opened.
std::string readWholeFile(const std::string &path);

// A regular file's bytes, mapped read-only without copying them; empty when
// the file cannot be opened or mapped. Nothing may shorten the file while
// the mapping is in use.
class MappedFile {
public:
    explicit MappedFile(const std::string &path);
    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    std::string_view text() const { return {static_cast<const char *>(data_), size_}; }

private:
    void *data_ = nullptr;
    std::size_t size_ = 0;
};

// Words quoted from a program's output are held to these bounds, whatever
// it wrote: only the file's end is read, and a longer line is cut.
inline constexpr std::size_t kQuotedTailBytes = 64 * 1024;
inline constexpr std::size_t kQuotedLineBytes = 500;

// The last `count` lines of a text file (fewer when it has fewer), joined
// by line feeds, each cut to kQuotedLineBytes (and "..."), from its last
// kQuotedTailBytes only; "" when the file cannot be read.
std::string lastLines(const std::string &path, int count);

} // namespace platform
