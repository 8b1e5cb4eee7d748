#include "Utilites/Streams/NativeCursor.h"

#include "Utilites/Logging/DebugCustom.h"

#include <fmt/format.h>

NativeCursor::NativeCursor(std::uint8_t* base, std::size_t size, std::size_t position) noexcept
    : NativeCursor(static_cast<const std::uint8_t*>(base), size, position) {
    m_writable = base;
}

NativeCursor::NativeCursor(const std::uint8_t* base, std::size_t size,
                           std::size_t position) noexcept
    : m_base(base), m_size(base != nullptr ? size : 0) {
    if (position > m_size) {
        Refuse("start", position);
    } else {
        m_pos = position;
    }
}

bool NativeCursor::Seek(std::size_t position) noexcept {
    if (m_base == nullptr || position > m_size) {
        Refuse("seek to", position);
        return false;
    }
    m_pos = position;
    return true;
}

bool NativeCursor::Advance(std::int64_t offset) noexcept {
    const bool inside = offset >= 0 ? static_cast<std::uint64_t>(offset) <= m_size - m_pos
                                    : static_cast<std::uint64_t>(-(offset + 1)) < m_pos;
    if (m_base == nullptr || !inside) {
        Refuse(offset < 0 ? "move back by" : "move by",
               static_cast<std::size_t>(offset < 0 ? -(offset + 1) : offset - 1) + 1);
        return false;
    }
    m_pos = static_cast<std::size_t>(static_cast<std::int64_t>(m_pos) + offset);
    return true;
}

void NativeCursor::Refuse(const char* what, std::size_t n) noexcept {
    if (!m_failed) {
        try {
            DebugCustom::LogError(
                fmt::format("NativeCursor: {} {} bytes refused at {} of a {}-byte buffer{}", what,
                            n, m_pos, m_size, m_base == nullptr ? " (null)" : ""));
        } catch (...) {
            // Logging must not turn a refused read into a crash.
        }
    }
    m_failed = true;
}
