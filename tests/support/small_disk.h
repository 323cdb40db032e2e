#pragma once
// A small file system of a test's own, to fill: a tmpfs mounted on a
// temporary directory. Mounting needs root (the CI runs the tests as root);
// elsewhere whyNot() says why there is none and the test skips or falls
// back to a file-size limit.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

#include "support/test_support.h"

namespace testing_support {

class SmallDisk {
public:
    explicit SmallDisk(std::uint64_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::mount("pelzor-test", dir_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            mounted_ = true;
        else
            whyNot_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return mounted_; }
    const std::string &whyNot() const { return whyNot_; }
    const std::filesystem::path &path() const { return dir_.path(); }
    std::string operator/(const std::string &name) const { return dir_ / name; }

private:
    TempDir dir_;
    bool mounted_ = false;
    std::string whyNot_;
};

} // namespace testing_support
