#pragma once
// Bytes that hold a secret (keys, nonces): drawn from OpenSSL's random
// generator and wiped from memory when released. Move-only.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {

class SecureBytes {
public:
    SecureBytes() = default;
    explicit SecureBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    SecureBytes(const std::uint8_t* data, std::size_t size) : bytes_(data, data + size) {}
    SecureBytes(SecureBytes&& o) noexcept : bytes_(std::move(o.bytes_)) { o.bytes_.clear(); }
    SecureBytes& operator=(SecureBytes&& o) noexcept;
    SecureBytes(const SecureBytes&) = delete;
    SecureBytes& operator=(const SecureBytes&) = delete;
    ~SecureBytes() { Wipe(); }

    // n random bytes; empty (with a logged error) when the generator fails.
    static SecureBytes Random(std::size_t n);
    // Fills the buffer; false (logged) when the generator fails.
    static bool Fill(std::uint8_t* out, std::size_t n);

    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    void Wipe();

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace stage
