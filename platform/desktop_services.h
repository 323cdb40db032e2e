#pragma once
// The desktop's services on the session bus: the user's file manager
// showing files (org.freedesktop.FileManager1) and notifications
// (org.freedesktop.Notifications). Through an interface, so tests can
// record the calls instead of talking to a bus.
#include <string>
#include <vector>

namespace platform {

class Shell;

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // The file manager shows the files (full paths) selected in their
    // folder, or the folder itself when there are none; where no file
    // manager takes the call, the folder is opened as the shell opens it.
    virtual void showItems(const std::vector<std::string> &paths, const std::string &folder) = 0;
    // A notification with a summary and a body; none where no service
    // shows them.
    virtual void notify(const std::string &summary, const std::string &body) = 0;
};

// The calls go out without waiting for their answers; a failed file
// manager call (no FileManager1 on the bus, no bus) opens the folder
// through the fallback shell.
class SessionBusDesktop : public DesktopServices {
public:
    explicit SessionBusDesktop(Shell &fallback) : fallback_(fallback) {}
    void showItems(const std::vector<std::string> &paths, const std::string &folder) override;
    void notify(const std::string &summary, const std::string &body) override;

private:
    Shell &fallback_;
};

// A path's file: URI, its bytes percent-encoded as they are.
std::string fileUri(const std::string &path);

inline constexpr const char *kFileManagerService = "org.freedesktop.FileManager1";
inline constexpr const char *kFileManagerPath = "/org/freedesktop/FileManager1";
inline constexpr const char *kNotificationsService = "org.freedesktop.Notifications";
inline constexpr const char *kNotificationsPath = "/org/freedesktop/Notifications";
// A bus call that has not been answered by then has failed.
inline constexpr int kBusCallTimeoutMs = 5000;

} // namespace platform
