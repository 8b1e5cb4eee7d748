// Deciphering of outside texts and bytes (pack names and bodies, catalogue
// fields, stored texts) under both keys. What deciphers must encipher back
// to the same cipher, since the IV is fixed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Utilites/Crypto/AESHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const bool fileKey = (in.Byte() & 1) != 0;
    const int cut = in.Byte() % 20 - 2;
    const auto rest = in.Rest();
    const int length = static_cast<int>(rest.size()) - cut;
    const std::string_view text = fuzz::Input::AsText(rest);

    if (const auto plain = AESHelper::AESDecrypt(text, fileKey)) {
        // The text reading turns ill-formed UTF-8 into U+FFFD, so only the
        // deciphering of the re-enciphered text is checked, not its Base64.
        const auto back = AESHelper::AESDecrypt(AESHelper::AESEncrypt(*plain, fileKey), fileKey);
        if (!back || *back != *plain) std::abort();
    }
    const std::vector<std::uint8_t> bytes(rest.begin(), rest.end());
    if (const auto plain = AESHelper::AESDecrypToBytes(bytes, length, fileKey, "")) {
        const auto cipher = AESHelper::AESEncryptBytes(*plain, fileKey);
        if (length < 0 || cipher.size() != static_cast<std::size_t>(length) ||
            !std::equal(cipher.begin(), cipher.end(), bytes.begin())) {
            std::abort();
        }
    }
    return 0;
}
