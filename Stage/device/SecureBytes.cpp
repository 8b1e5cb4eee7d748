#include "Stage/device/SecureBytes.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>

#include <climits>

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
    if (!bytes_.empty()) OPENSSL_cleanse(bytes_.data(), bytes_.size());
    bytes_.clear();
}

bool SecureBytes::Fill(std::uint8_t* out, std::size_t n) {
    if (n == 0) return true;
    if (n > static_cast<std::size_t>(INT_MAX) || RAND_bytes(out, static_cast<int>(n)) != 1) {
        spdlog::error("Random generator failed for {} bytes", n);
        return false;
    }
    return true;
}

SecureBytes SecureBytes::Random(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    if (!Fill(b.data(), n)) {
        OPENSSL_cleanse(b.data(), b.size());
        return {};
    }
    return SecureBytes(std::move(b));
}

}  // namespace stage
