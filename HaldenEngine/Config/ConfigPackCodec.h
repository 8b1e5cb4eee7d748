#pragma once
// Opening the enciphered parts of a packed configuration entry: a name is
// the Base64 text of the name enciphered with the file key; a body is the
// file's UTF-8 text compressed as gzip, then enciphered with the file key.
//
// The body is deciphered into one staging buffer that starts at 2,000 bytes
// and is replaced by one of exactly the body's length whenever a body does
// not fit; it never shrinks. Decompression is capped (Helper::DecompressData's
// limit), so a crafted body cannot exhaust memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ConfigPackCodec {
public:
    static constexpr std::size_t kInitialBodyBuffer = 2000;

    // The deciphered name; nothing (logged by the cipher) when it does not
    // decipher.
    static std::optional<std::string> OpenName(std::span<const std::uint8_t> field);

    // The decompressed text bytes of a body; nothing and the reason when it
    // does not decipher or does not decompress.
    std::optional<std::vector<std::uint8_t>> OpenBody(std::span<const std::uint8_t> body, std::string& reason);

    // The staging buffer as OpenBody(body) leaves it, for a body of that
    // size opened elsewhere.
    void StageAs(std::size_t bodySize) {
        if (m_uData.size() < bodySize) m_uData = std::vector<std::uint8_t>(bodySize);
    }

    std::size_t BufferSize() const noexcept { return m_uData.size(); }

private:
    std::vector<std::uint8_t> m_uData = std::vector<std::uint8_t>(kInitialBodyBuffer);
};
