/*
 * Keeps the bytes in one heap buffer and overwrites them before the memory is freed. append()
 * builds the buffer, moving hands it over, and wipe() releases it.
 */
#include "platform/secret.h"

#include <cstring>
#include <string.h>
#include <utility>

namespace platform {

Secret::Secret(const char *bytes, std::size_t size) { append(bytes, size); }

Secret::Secret(Secret &&other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Secret &Secret::operator=(Secret &&other) noexcept {
    // Without this test, moving a secret to itself would wipe it.
    if (this != &other) {
        wipe();
        bytes_ = std::exchange(other.bytes_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void Secret::append(const char *bytes, std::size_t size) {
    if (size == 0)
        return;
    // A new buffer of exactly the size; the old one is wiped, not left to
    // the allocator with the text in it.
    char *grown = new char[size_ + size];
    if (size_)
        std::memcpy(grown, bytes_, size_);
    // Copied before the wipe, so bytes may point into the old buffer.
    std::memcpy(grown + size_, bytes, size);
    const std::size_t total = size_ + size;
    wipe();
    bytes_ = grown;
    size_ = total;
}

bool Secret::sameAs(const Secret &other) const {
    // Empty secrets are equal; the size test keeps their null pointers out of memcmp.
    return size_ == other.size_ && (size_ == 0 || std::memcmp(bytes_, other.bytes_, size_) == 0);
}

bool Secret::holds(char c) const { return size_ && std::memchr(bytes_, c, size_) != nullptr; }

void Secret::wipe() {
    if (bytes_) {
        ::explicit_bzero(bytes_, size_);
        delete[] bytes_;
    }
    bytes_ = nullptr;
    size_ = 0;
}

} // namespace platform
