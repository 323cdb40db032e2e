#include "platform/work_dir.h"

#include <cstdlib>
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

} // namespace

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
