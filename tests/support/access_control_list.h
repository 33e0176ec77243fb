#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <sys/xattr.h>

namespace nomogram::testing {

// An access control list in the form the kernel keeps it: a version, then entries of a tag, the
// permissions and an id, sorted by tag. The owner reads and writes, one more group reads.
inline std::string accessControlList(std::uint32_t group) {
    const auto entry = [](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &tag, 2);
        std::memcpy(bytes.data() + 2, &permissions, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    constexpr std::uint32_t kVersion = 2;
    constexpr std::uint32_t kNoId = 0xFFFFFFFF;
    std::string list(4, '\0');
    std::memcpy(list.data(), &kVersion, 4);
    return list + entry(0x01, 6, kNoId) + entry(0x04, 0, kNoId) + entry(0x08, 4, group) +
           entry(0x10, 4, kNoId) + entry(0x20, 0, kNoId);
}

// The value of a file's extended attribute, none where it has not got it.
inline std::optional<std::string> attribute(const std::filesystem::path& file, const char* name) {
    char value[256];
    const ssize_t size = ::getxattr(file.c_str(), name, value, sizeof value);
    return size < 0
               ? std::nullopt
               : std::optional<std::string>(std::string(value, static_cast<std::size_t>(size)));
}

} // namespace nomogram::testing
