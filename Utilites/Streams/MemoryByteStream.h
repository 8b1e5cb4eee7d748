#pragma once
// A byte stream in memory. Growable when it owns its bytes from the start
// (the default constructor); over a caller's array it reads and writes in
// place and can neither grow nor shrink it, so a write past the array's end
// is refused instead of running past it.

#include "Utilites/Streams/ByteStream.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class MemoryByteStream final : public ByteStream {
public:
    // Empty and growable.
    MemoryByteStream() = default;
    // In place over the caller's array, which must outlive the stream.
    explicit MemoryByteStream(std::vector<std::uint8_t>& fixedArray);
    explicit MemoryByteStream(std::span<std::uint8_t> fixedArray);
    // Read-only over the caller's bytes, which must outlive the stream.
    explicit MemoryByteStream(const std::vector<std::uint8_t>& readOnly);
    explicit MemoryByteStream(std::span<const std::uint8_t> readOnly);
    // Owns these bytes; fixed at their size like the in-place form.
    explicit MemoryByteStream(std::vector<std::uint8_t>&& owned);

    // The fixed forms point into their bytes; a copy would share or lose them.
    MemoryByteStream(const MemoryByteStream&) = delete;
    MemoryByteStream& operator=(const MemoryByteStream&) = delete;

    std::int64_t Length() const override;
    std::int64_t Position() const override { return static_cast<std::int64_t>(m_pos); }
    bool Seek(std::int64_t position) override;
    std::size_t Read(std::span<std::uint8_t> out) override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }

    bool CanGrow() const { return m_growable; }
    bool CanWrite() const { return m_open && (m_growable || m_writable != nullptr); }

    // The whole content, whatever the position; stays readable after Close.
    std::span<const std::uint8_t> Data() const;
    std::vector<std::uint8_t> ToArray() const;

private:
    std::vector<std::uint8_t> m_owned;
    // Set for the fixed forms; null while growable.
    const std::uint8_t* m_view = nullptr;
    std::uint8_t* m_writable = nullptr;
    std::size_t m_viewSize = 0;
    std::size_t m_pos = 0;
    bool m_growable = true;
    bool m_open = true;
};
