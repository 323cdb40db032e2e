/*
 * Makes a private directory, looks at what was put in it, reads the start of a file and clears the
 * directory away again. No state is kept between the calls: the caller carries the path from one
 * to the next. The kind from onlyEntryOf tells whether its path is worth handing to readFileStart,
 * which checks the type again on the opened descriptor instead of relying on that earlier look.
 */
#include "platform/view_files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace platform {

std::optional<std::string> makePrivateDirectory(const std::string &parent, const std::string &prefix) {
    std::string pattern = parent + "/" + prefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) // mkdtemp makes it 0700
        return std::nullopt;
    return std::string(buffer.data());
}

std::optional<std::uint64_t> freeSpaceOf(const std::string &path) {
    struct statvfs fs {};
    if (::statvfs(path.c_str(), &fs) != 0)
        return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes, so 1000 blocks of 4096 give 4096000. The cast
    // comes before the product, which could overflow a narrower type.
    return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

OnlyEntry onlyEntryOf(const std::string &directory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    OnlyEntry only;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        // A second entry settles the answer, so the scan stops and hands back no path.
        if (only.kind != OnlyEntry::Kind::None)
            return {OnlyEntry::Kind::Several, {}};
        const fs::file_status st = it->symlink_status(ec);
        only.path = it->path().string();
        switch (st.type()) {
        case fs::file_type::regular: only.kind = OnlyEntry::Kind::Regular; break;
        case fs::file_type::symlink: only.kind = OnlyEntry::Kind::Symlink; break;
        case fs::file_type::directory: only.kind = OnlyEntry::Kind::Directory; break;
        default: only.kind = OnlyEntry::Kind::Other; break;
        }
    }
    return only;
}

FileStart readFileStart(const std::string &path, std::uint64_t limit) {
    FileStart start;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; fstat then
    // turns away whatever is no regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        start.error = errno;
        return start;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        start.error = errno ? errno : EINVAL;
        ::close(fd);
        return start;
    }
    start.fileSize = static_cast<std::uint64_t>(st.st_size);
    start.bytes.resize(static_cast<std::size_t>(std::min(start.fileSize, limit)));
    std::size_t done = 0;
    while (done < start.bytes.size()) {
        const ssize_t n = ::read(fd, start.bytes.data() + done, start.bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            start.error = errno;
        // A read of zero bytes means the file shrank after fstat; the text is then cut to what
        // arrived.
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    start.bytes.resize(done);
    ::close(fd);
    return start;
}

void removeDirectory(const std::string &directory) {
    std::error_code ec;
    std::filesystem::remove_all(directory, ec);
}

} // namespace platform
