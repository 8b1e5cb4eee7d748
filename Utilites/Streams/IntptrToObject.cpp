#include "Utilites/Streams/IntptrToObject.h"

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
    // NUL is never part of a multi-byte sequence, so trimming the padding
    // before decoding gives what decoding and then trimming would: a
    // character cut by the field's end still reads as one U+FFFD.
    std::size_t end = width;
    while (end > 0 && at[end - 1] == 0) {
        --end;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(at), end);
    return stage::IsValidUtf8(bytes) ? std::string(bytes) : stage::ToValidUtf8(bytes);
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
    // Texts go out as well-formed UTF-8: ill-formed bytes become U+FFFD, as
    // the runtime's own encoder writes them.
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
