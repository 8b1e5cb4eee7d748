#pragma once
// Typed values at an advancing position in a native buffer: the frame header
// and every binary message body. Values are little-endian in their native
// widths; texts are fixed-width, zero-padded UTF-8 fields.
//
// Every access is bounded by the cursor: one past the end is refused, gives
// zero (or the empty text / the null array), leaves the position and marks
// the cursor failed. The value paths are a bounds check and a memcpy; only the
// texts and arrays they return allocate.

#include "Utilites/Streams/LittleEndian.h"
#include "Utilites/Streams/NativeCursor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IntptrToObject {
public:
    // A copy of the position moved by offset; the argument is not changed.
    // A move outside the buffer gives a failed copy at the same position.
    static NativeCursor IntPtrOffset(const NativeCursor& pbase, int offset) {
        NativeCursor moved = pbase;
        moved.Advance(offset);
        return moved;
    }

    static std::uint8_t GetByte(NativeCursor& pPtr) { return Get<std::uint8_t>(pPtr); }
    static std::int16_t GetShort(NativeCursor& pPtr) { return Get<std::int16_t>(pPtr); }
    static std::uint32_t GetUInt(NativeCursor& pPtr) { return Get<std::uint32_t>(pPtr); }
    static std::int32_t GetInt(NativeCursor& pPtr) { return Get<std::int32_t>(pPtr); }
    static float GetFloat(NativeCursor& pPtr) { return Get<float>(pPtr); }
    static std::int64_t GetInt64(NativeCursor& pPtr) { return Get<std::int64_t>(pPtr); }

    static void SetByte(NativeCursor& pPtr, std::uint8_t b) { Set(pPtr, b); }
    static void SetShort(NativeCursor& pPtr, std::int16_t b) { Set(pPtr, b); }
    static void SetUInt(NativeCursor& pPtr, std::uint32_t b) { Set(pPtr, b); }
    static void SetInt(NativeCursor& pPtr, std::int32_t b) { Set(pPtr, b); }
    static void SetFloat(NativeCursor& pPtr, float b) { Set(pPtr, b); }
    static void SetInt64(NativeCursor& pPtr, std::int64_t b) { Set(pPtr, b); }

    // The text of a field of nLength bytes, trailing NULs removed; a
    // character cut at the field's end reads as U+FFFD. nLength < 1 gives the
    // empty text without moving.
    static std::string GetString(NativeCursor& pPtr, int nLength);
    // The next nLength bytes; empty (the null array) without moving when
    // nLength < 1 or refused.
    static std::vector<std::uint8_t> GetBytes(NativeCursor& pPtr, int nLength);
    // Writes str as a field of nLength bytes: trailing NULs of the text
    // dropped, the empty text as one NUL, zero-filled, cut at the width (even
    // inside a character; a text that fills the field has no terminator).
    // nLength <= 0 writes nothing and stays.
    static void SetString(NativeCursor& pPtr, int nLength, std::string_view str);

private:
    template <class T>
    static T Get(NativeCursor& pPtr) noexcept {
        std::uint8_t bytes[sizeof(T)];
        return pPtr.Take(bytes, sizeof(T)) ? LittleEndian::Load<T>(bytes) : T{};
    }

    template <class T>
    static void Set(NativeCursor& pPtr, T value) noexcept {
        std::uint8_t bytes[sizeof(T)];
        LittleEndian::Store(bytes, value);
        pPtr.Put(bytes, sizeof(T));
    }
};
