#include "Utilites/IntptrToObject.h"

#include "Stage/runtime/Utf8.h"

#include <algorithm>
#include <cstring>

std::string IntptrToObject::GetString(NativeCursor& pPtr, int nLength) {
    if (nLength < 1) {
        return {};
    }
    const auto width = static_cast<std::size_t>(nLength);
    const std::uint8_t* at = pPtr.Peek(width);
    if (at == nullptr) {
        pPtr.Refuse("read a text field of", width);
        return {};
    }
    pPtr.Advance(nLength);
    // Decoding first, then trimming, keeps a character cut by the field's end
    // as one U+FFFD in front of the padding.
    std::string text = stage::ToValidUtf8({reinterpret_cast<const char*>(at), width});
    const std::size_t end = text.find_last_not_of('\0');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::vector<std::uint8_t> IntptrToObject::GetBytes(NativeCursor& pPtr, int nLength) {
    if (nLength < 1) {
        return {};
    }
    const auto width = static_cast<std::size_t>(nLength);
    const std::uint8_t* at = pPtr.Peek(width);
    if (at == nullptr) {
        pPtr.Refuse("read an array of", width);
        return {};
    }
    pPtr.Advance(nLength);
    return {at, at + width};
}

void IntptrToObject::SetString(NativeCursor& pPtr, int nLength, std::string_view str) {
    if (nLength <= 0) {
        return;
    }
    const auto width = static_cast<std::size_t>(nLength);
    std::uint8_t* at = pPtr.PeekWritable(width);
    if (at == nullptr) {
        pPtr.Refuse("write a text field of", width);
        return;
    }
    // The original's strings could only ever encode to well-formed UTF-8.
    std::string repaired;
    if (!stage::IsValidUtf8(str)) {
        repaired = stage::ToValidUtf8(str);
        str = repaired;
    }
    const std::size_t end = str.find_last_not_of('\0');
    str = str.substr(0, end == std::string_view::npos ? 0 : end + 1);
    std::memset(at, 0, width);
    // An empty text is a single NUL, which the zero fill already wrote.
    if (!str.empty()) {
        std::memcpy(at, str.data(), std::min(str.size(), width));
    }
    pPtr.Advance(nLength);
}
