/*
 * Helpers for text, paths and files, in which a file that cannot be opened gives an empty or false
 * result. The three readers differ in cost: readWholeFile copies everything and copes with a
 * growing file, MappedFile maps the bytes until its destructor runs, and lastLines reads a bounded
 * tail. changeToDirectoryOf moves the whole process, so relative names given to the other helpers
 * afterwards resolve in the new directory.
 */
#include "platform/file_helpers.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <glob.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string &trim(std::string &text) {
    // The view points into text itself, so it is copied out before text is overwritten.
    const std::string_view t = trimmed(text);
    text = std::string(t);
    return text;
}

bool regularFileExists(const std::string &path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The exact check comes first because "a[1].zip" read as a pattern matches "a1.zip" and not
// itself.
bool fileExists(const std::string &name) {
    if (name.empty())
        return false;
    // A file of exactly this name wins over any pattern reading of it.
    if (regularFileExists(name))
        return true;
    glob_t matches{};
    bool found = false;
    if (::glob(name.c_str(), GLOB_NOSORT, nullptr, &matches) == 0) {
        // glob returns directories too, so matches are tested until one is a regular file.
        for (std::size_t i = 0; i < matches.gl_pathc && !found; ++i) {
            struct stat st {};
            found = ::stat(matches.gl_pathv[i], &st) == 0 && S_ISREG(st.st_mode);
        }
    }
    ::globfree(&matches);
    return found;
}

void changeToDirectoryOf(const std::string &path) {
    const std::string plain = unquoted(trimmed(path));
    const auto slash = plain.rfind('/');
    if (slash == std::string::npos)
        return;
    // For "/a.zip" the slash is at 0 and the part before it is empty, so the root is named
    // outright.
    const std::string dir = slash == 0 ? std::string("/") : plain.substr(0, slash);
    [[maybe_unused]] const int rc = ::chdir(dir.c_str());
}

std::string unquoted(std::string_view path) {
    // The size test keeps a lone quote, which is both front and back, from being stripped twice.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    return std::string(path);
}

std::string quotedIfBlank(std::string_view path) {
    if (path.find(' ') == std::string_view::npos)
        return std::string(path);
    // Appended piece by piece: GCC 12 warns (-Wrestrict) about the
    // concatenation of temporaries at -O2.
    std::string quoted;
    quoted.reserve(path.size() + 2);
    quoted += '"';
    quoted.append(path);
    quoted += '"';
    return quoted;
}

std::string readWholeFile(const std::string &path) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    struct stat st {};
    // A size of 0 may also mean that the size is unknown, so reading starts with 4096 bytes and
    // doubles as needed. A 10-byte file gets 11: the second read still has room and returns 0.
    const bool sized = ::fstat(fd, &st) == 0 && st.st_size > 0;
    // One byte more than the size, so that the end is seen without a resize.
    text.resize(sized ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
    std::size_t used = 0;
    for (;;) {
        if (used == text.size())
            text.resize(2 * text.size()); // the file grew
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        // An error ends the loop like the end of the file, keeping what was read so far.
        if (n <= 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(used);
    return text;
}

MappedFile::MappedFile(const std::string &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    // mmap refuses a length of 0, so an empty file stays unmapped and text() is empty. The mapping
    // outlives the descriptor closed below.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void *data = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            data_ = data;
            size_ = static_cast<std::size_t>(st.st_size);
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (data_)
        ::munmap(data_, size_);
}

std::string lastLines(const std::string &path, int count) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // tellg gives -1 when the file did not open, held to 0 here. With 100000 bytes, reading starts
    // at 34464.
    const std::streamoff size = std::max<std::streamoff>(0, in.tellg());
    const std::streamoff from = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(kQuotedTailBytes));
    in.seekg(from);
    std::deque<std::string> keep;
    std::string line;
    for (bool first = from > 0; std::getline(in, line); first = false) {
        if (first || trimmed(line).empty())
            continue; // the first line read from the middle is a part
        if (line.size() > kQuotedLineBytes) {
            line.resize(kQuotedLineBytes);
            line += "...";
        }
        // Blank lines never get here, so they do not use up the count; at most count lines stay in
        // memory after each round.
        keep.push_back(line);
        if (static_cast<int>(keep.size()) > count)
            keep.pop_front();
    }
    std::string text;
    for (const auto &l : keep) {
        if (!text.empty())
            text += '\n';
        text += l;
    }
    return text;
}

std::string xmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace platform
