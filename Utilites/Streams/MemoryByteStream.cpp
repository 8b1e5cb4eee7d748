/*
 * Serves a byte stream from memory, either through a view of fixed size or through an owned vector
 * that grows. Data picks the storage by m_growable, and Length and Read go through it, while Write
 * handles the two cases separately. The span and lvalue vector constructors copy no bytes, so the
 * caller's storage must outlive the stream.
 */
#include "Utilites/Streams/MemoryByteStream.h"

#include "Utilites/Logging/DebugCustom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

MemoryByteStream::MemoryByteStream(std::vector<std::uint8_t>& fixedArray)
    : MemoryByteStream(std::span<std::uint8_t>(fixedArray)) {}

MemoryByteStream::MemoryByteStream(std::span<std::uint8_t> fixedArray)
    : m_view(fixedArray.data()),
      m_writable(fixedArray.data()),
      m_viewSize(fixedArray.size()),
      m_growable(false) {}

MemoryByteStream::MemoryByteStream(const std::vector<std::uint8_t>& readOnly)
    : MemoryByteStream(std::span<const std::uint8_t>(readOnly)) {}

MemoryByteStream::MemoryByteStream(std::span<const std::uint8_t> readOnly)
    : m_view(readOnly.data()), m_viewSize(readOnly.size()), m_growable(false) {}

// The pointers are taken after the move, from m_owned itself. They stay good only while that
// vector is not resized, and Write does not resize it with m_growable false.
MemoryByteStream::MemoryByteStream(std::vector<std::uint8_t>&& owned)
    : m_owned(std::move(owned)), m_growable(false) {
    m_view = m_owned.data();
    m_writable = m_owned.data();
    m_viewSize = m_owned.size();
}

std::span<const std::uint8_t> MemoryByteStream::Data() const {
    // Asked of the vector each time, because a growing write can move its storage.
    if (m_growable) {
        return {m_owned.data(), m_owned.size()};
    }
    return {m_view, m_viewSize};
}

std::vector<std::uint8_t> MemoryByteStream::ToArray() const {
    const auto data = Data();
    return {data.begin(), data.end()};
}

std::int64_t MemoryByteStream::Length() const {
    return m_open ? static_cast<std::int64_t>(Data().size()) : 0;
}

bool MemoryByteStream::Seek(std::int64_t position) {
    if (!m_open || position < 0 || position > Length()) {
        return false;
    }
    m_pos = static_cast<std::size_t>(position);
    return true;
}

std::size_t MemoryByteStream::Read(std::span<std::uint8_t> out) {
    if (!m_open) {
        return 0;
    }
    const auto data = Data();
    // The subtraction cannot wrap, because the position never passes the end.
    const std::size_t n = std::min(out.size(), data.size() - m_pos);
    if (n > 0) {
        std::memcpy(out.data(), data.data() + m_pos, n);
        m_pos += n;
    }
    return n;
}

bool MemoryByteStream::Write(std::span<const std::uint8_t> bytes) {
    if (!CanWrite()) {
        DebugCustom::LogError(
            fmt::format("MemoryByteStream: write of {} bytes refused: the stream is {}",
                        bytes.size(), m_open ? "read-only" : "closed"));
        return false;
    }
    if (bytes.empty()) {
        return true;
    }
    if (m_growable) {
        // Compared by subtraction, so that the sum below cannot overflow.
        if (bytes.size() > m_owned.max_size() - m_pos) {
            DebugCustom::LogError(fmt::format(
                "MemoryByteStream: write of {} bytes refused: too large", bytes.size()));
            return false;
        }
        // With 10 bytes held and the position at 8, writing 5 gives end 13: two bytes are
        // overwritten and three added. A write that ends inside the vector keeps its size.
        const std::size_t end = m_pos + bytes.size();
        if (end > m_owned.size()) {
            m_owned.resize(end);
        }
        std::memcpy(m_owned.data() + m_pos, bytes.data(), bytes.size());
        m_pos = end;
        return true;
    }
    // Checked before any byte is copied, so a write is whole or nothing: at position 8 of a
    // 10-byte array, 2 bytes fit and 3 are refused.
    if (bytes.size() > m_viewSize - m_pos) {
        DebugCustom::LogError(fmt::format(
            "MemoryByteStream: write of {} bytes at {} refused: the array holds {} bytes",
            bytes.size(), m_pos, m_viewSize));
        return false;
    }
    std::memcpy(m_writable + m_pos, bytes.data(), bytes.size());
    m_pos += bytes.size();
    return true;
}
