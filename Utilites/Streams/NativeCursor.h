#pragma once
// A bounded position in a native buffer (a frame buffer, a received body).
// It stands where the system passed a raw pointer by reference: every access
// checks the bytes that remain, and an access past the end is refused. A
// refusal moves nothing and sets the sticky Failed() flag, so a body reader
// makes its whole run of reads and checks the flag once at the end, like a
// stream's fail bit. Only the first refusal is logged, so one damaged body
// gives one line in the log.
//
// The cursor does not own its buffer, which must outlive it. A cursor over
// const bytes refuses every write.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

class NativeCursor {
public:
    // The null position: no buffer, every access refused.
    NativeCursor() noexcept = default;
    NativeCursor(std::uint8_t* base, std::size_t size, std::size_t position = 0) noexcept;
    NativeCursor(const std::uint8_t* base, std::size_t size, std::size_t position = 0) noexcept;
    explicit NativeCursor(std::span<std::uint8_t> buffer) noexcept
        : NativeCursor(buffer.data(), buffer.size()) {}
    explicit NativeCursor(std::span<const std::uint8_t> buffer) noexcept
        : NativeCursor(buffer.data(), buffer.size()) {}
    explicit NativeCursor(std::vector<std::uint8_t>& buffer) noexcept
        : NativeCursor(buffer.data(), buffer.size()) {}
    explicit NativeCursor(const std::vector<std::uint8_t>& buffer) noexcept
        : NativeCursor(buffer.data(), buffer.size()) {}

    bool IsNull() const noexcept { return m_base == nullptr; }
    bool IsWritable() const noexcept { return m_writable != nullptr; }
    const std::uint8_t* Base() const noexcept { return m_base; }
    std::size_t Size() const noexcept { return m_size; }
    std::size_t Position() const noexcept { return m_pos; }
    std::size_t Remaining() const noexcept { return m_size - m_pos; }

    bool Failed() const noexcept { return m_failed; }
    void ClearFailed() noexcept { m_failed = false; }

    // Absolute and relative moves inside 0..Size(); refused outside.
    bool Seek(std::size_t position) noexcept;
    bool Advance(std::int64_t offset) noexcept;

    // Copies n bytes out and advances; refused (nothing copied) when fewer
    // than n remain.
    bool Take(void* out, std::size_t n) noexcept {
        if (n > m_size - m_pos || m_base == nullptr) {
            Refuse("read", n);
            return false;
        }
        if (n != 0) {
            std::memcpy(out, m_base + m_pos, n);
        }
        m_pos += n;
        return true;
    }

    // Copies n bytes in and advances; refused when fewer than n remain or
    // the buffer is read-only.
    bool Put(const void* bytes, std::size_t n) noexcept {
        if (n > m_size - m_pos || m_writable == nullptr) {
            Refuse("write", n);
            return false;
        }
        if (n != 0) {
            std::memcpy(m_writable + m_pos, bytes, n);
        }
        m_pos += n;
        return true;
    }

    // The next n bytes without moving, or null when fewer remain (no
    // refusal: callers that peek decide themselves).
    const std::uint8_t* Peek(std::size_t n) const noexcept {
        return (m_base != nullptr && n <= m_size - m_pos) ? m_base + m_pos : nullptr;
    }
    std::uint8_t* PeekWritable(std::size_t n) const noexcept {
        return (m_writable != nullptr && n <= m_size - m_pos) ? m_writable + m_pos : nullptr;
    }

    // Marks the cursor failed and logs (the first time) why.
    void Refuse(const char* what, std::size_t n) noexcept;

private:
    const std::uint8_t* m_base = nullptr;
    std::uint8_t* m_writable = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    bool m_failed = false;
};
