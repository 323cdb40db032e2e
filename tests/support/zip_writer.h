#pragma once
// Writes a small ZIP archive of stored entries byte by byte, for names zip
// itself cannot make: a leading '/', a line feed, two entries of one name,
// and archive comments of any shape.
#include <cstdint>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace testing_support {

struct ZipEntry {
    std::string name; // the bytes stored, as they are
    std::string data;
};

inline std::uint32_t crc32Of(const std::string &data) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class ZipBytes {
public:
    void u16(std::uint32_t v) {
        bytes += static_cast<char>(v & 0xff);
        bytes += static_cast<char>((v >> 8) & 0xff);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    }
    std::string bytes;
};

inline void writeZip(const std::string &path, const std::vector<ZipEntry> &entries,
                     const std::string &comment = {}) {
    constexpr std::uint32_t kDosTime = (12u << 11), kDosDate = ((15u << 9) | (1u << 5) | 2u); // 1995-01-02 12:00
    ZipBytes local, central;
    for (const ZipEntry &e : entries) {
        const auto offset = static_cast<std::uint32_t>(local.bytes.size());
        const std::uint32_t crc = crc32Of(e.data);
        const auto size = static_cast<std::uint32_t>(e.data.size());
        const auto nameSize = static_cast<std::uint32_t>(e.name.size());
        local.u32(0x04034b50);
        for (std::uint32_t v : {10u, 0u, 0u, kDosTime, kDosDate})
            local.u16(v);
        local.u32(crc);
        local.u32(size);
        local.u32(size);
        local.u16(nameSize);
        local.u16(0);
        local.bytes += e.name + e.data;

        central.u32(0x02014b50);
        for (std::uint32_t v : {0x0314u, 10u, 0u, 0u, kDosTime, kDosDate}) // made on Unix
            central.u16(v);
        central.u32(crc);
        central.u32(size);
        central.u32(size);
        for (std::uint32_t v : {nameSize, 0u, 0u, 0u, 0u})
            central.u16(v);
        central.u32(0100644u << 16);
        central.u32(offset);
        central.bytes += e.name;
    }
    ZipBytes end;
    end.u32(0x06054b50);
    end.u16(0);
    end.u16(0);
    end.u16(static_cast<std::uint32_t>(entries.size()));
    end.u16(static_cast<std::uint32_t>(entries.size()));
    end.u32(static_cast<std::uint32_t>(central.bytes.size()));
    end.u32(static_cast<std::uint32_t>(local.bytes.size()));
    end.u16(static_cast<std::uint32_t>(comment.size()));
    writeFile(path, local.bytes + central.bytes + end.bytes + comment);
}

} // namespace testing_support

namespace testing_support {

// Makes the archive's first entry lie about its size: its local and central
// headers then list `listed` bytes, whatever its data inflates to. unzip
// lists the lie and, extracting, writes everything the data holds.
inline bool lieAboutFirstEntrysSize(const std::string &archive, std::uint32_t listed) {
    std::string bytes = readFile(archive);
    const auto put = [&](std::size_t at) {
        if (at + 4 > bytes.size())
            return false;
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((listed >> (8 * i)) & 0xff);
        return true;
    };
    const auto central = bytes.find(std::string("PK\x01\x02", 4));
    if (!bytes.starts_with(std::string("PK\x03\x04", 4)) || central == std::string::npos || !put(22) ||
        !put(central + 24))
        return false;
    writeFile(archive, bytes);
    return true;
}

} // namespace testing_support
