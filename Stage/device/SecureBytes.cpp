#include "Stage/device/SecureBytes.h"

#include "Stage/core/CryptoLibrary.h"

#include <spdlog/spdlog.h>

namespace stage {

SecureBytes& SecureBytes::operator=(SecureBytes&& o) noexcept {
    if (this != &o) {
        Wipe();
        bytes_ = std::move(o.bytes_);
        o.bytes_.clear();
    }
    return *this;
}

void SecureBytes::Wipe() {
    if (!bytes_.empty()) SecureZero(bytes_.data(), bytes_.size());
    bytes_.clear();
}

bool SecureBytes::Fill(std::uint8_t* out, std::size_t n) {
    if (!RandomBytes(out, n)) {
        spdlog::error("Random generator failed for {} bytes", n);
        return false;
    }
    return true;
}

SecureBytes SecureBytes::Random(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    if (!Fill(b.data(), n)) {
        SecureZero(b.data(), b.size());
        return {};
    }
    return SecureBytes(std::move(b));
}

}  // namespace stage
