#pragma once
// A profile: an INI file of applications ("[Pelzor]") and keys. Every call
// reads the file anew, so settings are always current, also across
// processes (the file-manager integration reads what the program wrote).
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Profile {
public:
    explicit Profile(std::string path) : path_(std::move(path)) {}

    const std::string &path() const { return path_; }

    std::string readString(std::string_view app, std::string_view key,
                           std::string_view fallback) const;
    // A value that is not a decimal number reads as 0, like the old profile
    // call; an absent key gives the fallback.
    long readInt(std::string_view app, std::string_view key, long fallback) const;
    std::optional<std::string> read(std::string_view app, std::string_view key) const;

    // std::nullopt removes the key. Returns false when the file could not be
    // written, or the value holds a line end (a line of the file cannot keep
    // it); the old file is then left as it was.
    bool write(std::string_view app, std::string_view key,
               const std::optional<std::string> &value);
    bool writeInt(std::string_view app, std::string_view key, long value);

private:
    std::string path_;
    mutable std::mutex mutex_;
};

// $XDG_CONFIG_HOME/pelzor (or ~/.config/pelzor), created on demand.
std::string configDirectory();

// The application name under which Pelzor keeps its keys.
inline constexpr std::string_view kPelzorApp = "Pelzor";

// The user profile ("user.ini" in the configuration directory): the
// program's path, which it writes at every start so the file-manager
// integration can find it, and window positions.
std::string userProfilePath();
inline constexpr std::string_view kProgramPathKey = "ProgramPath";

} // namespace platform
