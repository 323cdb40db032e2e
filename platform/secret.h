#pragma once
// A password held in memory: one buffer of its own, wiped when it is
// dropped or grows, copied only on request, and never turned into a
// std::string (whose copies would stay wherever it grew or moved).
#include <cstddef>

namespace platform {

class Secret {
public:
    Secret() = default;
    Secret(const char *bytes, std::size_t size);
    ~Secret() { wipe(); }
    Secret(Secret &&other) noexcept;
    Secret &operator=(Secret &&other) noexcept;
    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;

    // A second copy, for one that must be kept beside the first.
    Secret copy() const { return Secret(bytes_, size_); }
    // For a field that hands its text over piece by piece.
    void append(const char *bytes, std::size_t size);

    const char *data() const { return bytes_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool sameAs(const Secret &other) const;
    // Whether one of its bytes is c (a line end cannot be typed to a program).
    bool holds(char c) const;
    // Overwrites and frees the buffer: empty afterwards.
    void wipe();

private:
    char *bytes_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace platform
