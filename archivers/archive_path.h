#pragma once
// An archive's path as the user gave it, and the file it names, resolved
// once. The path is held as it is, without quotes: quotes go only into the
// command text shown to the user.
#include <string>
#include <string_view>

namespace archivers {

class ArchivePath {
public:
    // From the path as the window holds it: in double quotes when it holds
    // a blank (the quotes are not part of it), or as it is.
    ArchivePath(std::string_view held);
    ArchivePath(const std::string &held) : ArchivePath(std::string_view(held)) {}
    ArchivePath(const char *held) : ArchivePath(std::string_view(held)) {}

    // As given: its kind and its compression go by this name (a link's own).
    const std::string &named() const { return named_; }
    // The file a change goes to: the file a link names, resolved once, as
    // the programs would write their new archive (or the copy) over the
    // link itself. A link that leads nowhere yet names where the new
    // archive goes. The path as given when it is no link.
    const std::string &itself() const { return itself_; }

private:
    std::string named_;
    std::string itself_;
};

} // namespace archivers
