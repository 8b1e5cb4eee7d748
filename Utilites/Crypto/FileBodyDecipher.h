#pragma once
// Deciphers whole messages under the file key (AES-256-CBC, PKCS#7, the
// settings' IV) on whichever one thread holds it. The key and IV are taken
// from CipherSettings when it is made, on the main thread, and it keeps a
// transform of its own, so a worker can open pack bodies while the main
// thread goes on using AESHelper. Silent: a body that does not decipher is
// only nullopt, for the caller to judge (and log) on its own path.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class FileBodyDecipher {
public:
    FileBodyDecipher();
    ~FileBodyDecipher();
    FileBodyDecipher(const FileBodyDecipher&) = delete;
    FileBodyDecipher& operator=(const FileBodyDecipher&) = delete;

    // The plain bytes, the same as AESHelper::AESDecrypToBytes(data, size, true, "") gives.
    std::optional<std::vector<std::uint8_t>> Open(std::span<const std::uint8_t> data);

private:
    struct Transform;
    std::unique_ptr<Transform> m_transform;
};
