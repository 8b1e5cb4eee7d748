#pragma once
// Digests and buffer compression in the shape the network layer uses them:
// the digest is appended to a text, and compression goes through the network
// plug-in's compress entries (stage::NetCompression) with a fixed capacity.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CMD5DLL {
public:
    // Appends the MD5 digest of srcbyte (32 lower-case hexadecimal digits) to
    // strDes. An input longer than 65535 bytes is logged
    // ("srcbyte.Length is too big") and digested all the same.
    static void GetMD5(std::span<const std::uint8_t> srcbyte, std::string& strDes);

    // Compress or decompress through the plug-in with a destination capacity
    // of nDstLeng bytes (at most stage::NetCompression::kMaxOutput). Nothing
    // comes back when the plug-in fails, the capacity is refused or the result
    // is empty.
    static std::optional<std::vector<std::uint8_t>> Compress(std::span<const std::uint8_t> srcbyte,
                                                             int nDstLeng);
    static std::optional<std::vector<std::uint8_t>> UnCompress(std::span<const std::uint8_t> srcbyte,
                                                               int nDstLeng);
};
