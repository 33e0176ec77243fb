#include "output/file_metadata.h"

#include <cerrno>
#include <string_view>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <sys/xattr.h>
#endif
#include <vector>

namespace nomogram {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The bytes a call that takes a buffer and its size fills, asked for its size first; tried again
// while the answer grows between the two calls.
template <typename Call> std::error_code readSized(std::vector<char>& bytes, Call call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return lastError();
        }
        bytes.resize(static_cast<std::size_t>(size));
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return {};
        }
        if (errno != ERANGE) {
            return lastError();
        }
    }
}

// Every attribute the user may set is carried over; one the system keeps for itself (a security
// label, a trusted attribute) is left to the system. The access control list must come along.
std::error_code copyAttributes(int descriptor, const std::string& original) {
#ifdef __EMSCRIPTEN__
    // The WebAssembly build's file system keeps no extended attributes: as where they are not
    // supported, there is nothing to carry over.
    (void)descriptor;
    (void)original;
    return {};
#else
    constexpr const char* kAccessControlList = "system.posix_acl_access";
    std::vector<char> names;
    if (const auto error = readSized(names, [&](char* buffer, std::size_t size) {
            return ::llistxattr(original.c_str(), buffer, size);
        })) {
        return error.value() == ENOTSUP ? std::error_code() : error;
    }
    bool hadAccessControlList = false;
    for (std::size_t at = 0; at < names.size();) {
        const std::string name(names.data() + at);
        at += name.size() + 1;
        const bool required = name == kAccessControlList;
        hadAccessControlList = hadAccessControlList || required;
        std::vector<char> value;
        std::error_code error = readSized(value, [&](char* buffer, std::size_t size) {
            return ::lgetxattr(original.c_str(), name.c_str(), buffer, size);
        });
        if (!error && ::fsetxattr(descriptor, name.c_str(), value.data(), value.size(), 0) != 0) {
            error = lastError();
        }
        if (error && required) {
            return error;
        }
    }
    if (!hadAccessControlList) {
        // A list the new file took from its folder's default would let in whom the old one did
        // not.
        ::fremovexattr(descriptor, kAccessControlList);
    }
    return {};
#endif
}

} // namespace

std::error_code copyMetadata(int descriptor, const std::string& original,
                             const struct stat& status) {
    // The owner first: the kernel clears the set-user-ID and set-group-ID bits of a file whose
    // owner changes. Someone else's file replaced by a user becomes the user's, in its group where
    // the user belongs to that.
    if (::fchown(descriptor, status.st_uid, status.st_gid) != 0) {
        [[maybe_unused]] const int grouped =
            ::fchown(descriptor, static_cast<uid_t>(-1), status.st_gid);
    }
    if (const auto error = copyAttributes(descriptor, original)) {
        return error;
    }
    // Last, as the access control list sets the group's bits too.
    if (::fchmod(descriptor, status.st_mode & 07777) != 0) {
        return lastError();
    }
    return {};
}

} // namespace nomogram
