#pragma once
// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits. The save file
// stores and checks them to detect damage, so every failure gives the empty
// text, which never equals a real digest.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class HashHelper {
public:
    // The digest of the file's whole content; the empty text when the file
    // does not exist or cannot be read (the latter is logged).
    static std::string ComputeMD5(const std::string& fileName);

    // The digest of the bytes. When no MD5 hasher can be made, logs
    // "SaveData Error" and gives the empty text.
    static std::string GetMD5(std::span<const std::uint8_t> byData);
    static std::string GetMD5(std::string_view byData);
    // A null array has no digest.
    static std::string GetMD5(std::nullptr_t) { return {}; }
};
