/*
 * Reads numbers and fields one after another from a pack, moving m_pos past what was accepted. The
 * larger reads build on ReadUInt32, whose length check guards them all.
 */
#include "HaldenEngine/Config/ConfigPackCursor.h"

bool ConfigPackCursor::ReadUInt32(std::uint32_t& out) noexcept {
    if (Remaining() < 4) return false;
    const std::uint8_t* p = m_bytes.data() + m_pos;
    // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300. Each byte is widened to unsigned before
    // the shift, so a high top byte does not overflow an int.
    out = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
          (std::uint32_t{p[3]} << 24);
    m_pos += 4;
    return true;
}

bool ConfigPackCursor::ReadInt32(std::int32_t& out) noexcept {
    std::uint32_t u = 0;
    if (!ReadUInt32(u)) return false;
    out = static_cast<std::int32_t>(u);
    return true;
}

bool ConfigPackCursor::ReadField(std::span<const std::uint8_t>& out, std::int32_t& length) noexcept {
    const std::size_t start = m_pos;
    length = -1;
    if (!ReadInt32(length)) return false;
    if (length < 0 || static_cast<std::size_t>(length) > Remaining()) {
        // Steps back over the four length bytes, which ReadInt32 has already passed.
        m_pos = start;
        return false;
    }
    out = m_bytes.subspan(m_pos, static_cast<std::size_t>(length));
    m_pos += static_cast<std::size_t>(length);
    return true;
}

std::int32_t ConfigPackCursor::ReadEntryCount(std::size_t minEntryBytes, std::string& problem) {
    std::int32_t count = 0;
    if (!ReadInt32(count)) {
        problem = "the pack is too short for its entry count";
        return 0;
    }
    // Dividing avoids a product that could overflow. With 100 bytes left and 12 per entry, 8
    // entries fit and 9 are refused; minEntryBytes must not be 0.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / minEntryBytes) {
        problem = "the entry count " + std::to_string(count) + " does not fit the " + std::to_string(Remaining()) +
                  " bytes that follow";
        return 0;
    }
    if (count == 0) problem = "the pack holds no entries";
    return count;
}
