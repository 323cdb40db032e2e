#include "platform/work_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

bool isPrivateDirectory(const char *dir) {
    struct stat st {};
    return dir && *dir == '/' && ::stat(dir, &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && ::access(dir, W_OK) == 0;
}

std::string baseDirectory() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (isPrivateDirectory(runtime))
        return runtime;
    const char *tmp = std::getenv("TMPDIR");
    if (tmp && *tmp == '/')
        return tmp;
    return "/tmp";
}

constexpr std::string_view kRequestPrefix = "nolmex-";

bool writeAll(int fd, const std::string &text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string createRequestFile(const std::string &text) {
    std::string pattern = baseDirectory() + "/" + std::string(kRequestPrefix) + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data()); // 0600, a name nobody else holds
    if (fd < 0)
        return {};
    const bool written = writeAll(fd, text);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(buffer.data());
        return {};
    }
    return buffer.data();
}

bool isRequestFile(const std::string &path) {
    const std::filesystem::path p(path);
    return p.parent_path() == std::filesystem::path(baseDirectory()) &&
           p.filename().string().starts_with(kRequestPrefix);
}

WorkDirectory::WorkDirectory() {
    std::string pattern = baseDirectory() + "/pelzor-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) // mkdtemp makes it 0700
        return;
    path_ = buffer.data();
    std::error_code ec;
    std::filesystem::create_directory(extractDirectory(), ec);
}

WorkDirectory::~WorkDirectory() { remove(); }

void WorkDirectory::remove() {
    if (path_.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    path_.clear();
}

} // namespace platform
