// The syntax check of received bodies, in its UTF-8 and UTF-16 forms, and the
// value-length scan it is built on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/JsonHelper.h"

namespace {

std::u16string Utf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = stage::NextCodePoint(utf8, pos);
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int errIndex = 0;
    JsonHelper::IsJson(text, errIndex);
    JsonHelper::GetValueLength(text, true, errIndex);
    JsonHelper::GetValueLength(text, false, errIndex);
    std::string trimmed(text);
    JsonHelper::IsJsonStart(trimmed);

    const std::u16string wide = Utf16(text);
    JsonHelper::IsJson16(wide, errIndex);
    JsonHelper::GetValueLength16(wide, true, errIndex);
    return 0;
}
