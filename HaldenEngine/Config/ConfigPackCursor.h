#pragma once
// Bounds-checked reading of a packed configuration container: little-endian
// integers and length-prefixed fields over bytes that came from outside. A
// length is checked against the bytes that remain before anything is read or
// allocated; a refused read moves nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class ConfigPackCursor {
public:
    ConfigPackCursor() = default;
    explicit ConfigPackCursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t Position() const noexcept { return m_pos; }
    std::size_t Remaining() const noexcept { return m_bytes.size() - m_pos; }
    std::size_t Length() const noexcept { return m_bytes.size(); }

    bool ReadInt32(std::int32_t& out) noexcept;
    bool ReadUInt32(std::uint32_t& out) noexcept;

    // An int32 byte count and that many bytes, as a view into the container.
    // False for a negative count or one past the bytes that remain; `length`
    // then holds the count read (when one could be read at all).
    bool ReadField(std::span<const std::uint8_t>& out, std::int32_t& length) noexcept;

    // The int32 entry count at the start of a container. A count that cannot
    // fit the bytes that follow (each entry needs at least minEntryBytes), a
    // negative one or none at all gives 0 and the problem; so does a pack
    // without entries.
    std::int32_t ReadEntryCount(std::size_t minEntryBytes, std::string& problem);

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};
