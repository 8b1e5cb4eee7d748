#pragma once
// Fields of binary bodies beyond the fixed-width values of IntptrToObject:
// byte blocks whose count the body itself gives, and the text that fills the
// rest of a frame. Every count is checked against the bytes that remain
// before anything is allocated; a refusal marks the cursor failed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Streams/NativeCursor.h"

class BinaryBody {
public:
    // n bytes into out; a negative count, or one beyond what remains, refuses
    // the read and leaves out empty.
    static void GetByteBlock(NativeCursor& body, int64_t n, std::vector<uint8_t>& out);
    // Exactly n bytes: the block, zero-filled when it is shorter, cut when longer.
    static void PutByteBlock(NativeCursor& ptr, int64_t n, const std::vector<uint8_t>& block);
    // A text of width bytes (trailing NULs removed); when width is not
    // positive the field keeps its value.
    static void GetTrailingText(NativeCursor& body, int64_t width, std::string& out);
    static void GetTrailingText(NativeCursor& body, int64_t width, stage::NullableString& out);
    static void PutTrailingText(NativeCursor& ptr, std::string_view text);
};
