// The syntax check of received bodies, in its UTF-8 and UTF-16 forms, and the
// value-length scan it is built on. The UTF-8 forms read the bytes in place
// and must agree with the UTF-16 forms over the converted text in result,
// position and length; the validity check must agree with the decoder. Any
// difference aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Json/JsonHelper.h"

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

bool DecodedValid(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t at = pos;
        if (stage::NextCodePoint(s, pos) == 0xFFFD && s.substr(at, pos - at) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

void Same(long utf8, long reference, const char* what) {
    if (utf8 != reference) {
        std::fprintf(stderr, "%s: UTF-8 scan %ld, reference %ld\n", what, utf8, reference);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int errIndex = 0;
    const bool isJson = JsonHelper::IsJson(text, errIndex);
    int errBreak = 0;
    const int lengthBreak = JsonHelper::GetValueLength(text, true, errBreak);
    int errOn = 0;
    const int lengthOn = JsonHelper::GetValueLength(text, false, errOn);

    std::string trimmed(text);
    int refErrIndex = 0;
    const bool refIsJson = JsonHelper::IsJsonStart(trimmed) && JsonHelper::IsJson16(Utf16(trimmed), refErrIndex);
    const std::u16string wide = Utf16(text);
    int refErrBreak = 0;
    const int refLengthBreak = JsonHelper::GetValueLength16(wide, true, refErrBreak);
    int refErrOn = 0;
    const int refLengthOn = JsonHelper::GetValueLength16(wide, false, refErrOn);

    Same(isJson, refIsJson, "IsJson");
    Same(errIndex, refErrIndex, "IsJson errIndex");
    Same(lengthBreak, refLengthBreak, "GetValueLength(break)");
    Same(errBreak, refErrBreak, "GetValueLength(break) errIndex");
    Same(lengthOn, refLengthOn, "GetValueLength");
    Same(errOn, refErrOn, "GetValueLength errIndex");
    Same(stage::IsValidUtf8(text), DecodedValid(text), "IsValidUtf8");
    return 0;
}
