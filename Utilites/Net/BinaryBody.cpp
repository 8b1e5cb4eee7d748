/*
 * Moves variable-length fields between a cursor and plain containers. Each helper checks the count
 * first, then copies, then leaves the cursor behind the field; a refusal is recorded on the
 * cursor, not returned, so the caller has to look at the cursor afterwards.
 */
#include "Utilites/Net/BinaryBody.h"

#include <cstring>

#include "Utilites/Streams/IntptrToObject.h"
#include "Utilites/Net/MsgBase.h"

void BinaryBody::GetByteBlock(NativeCursor& body, int64_t n, std::vector<uint8_t>& out) {
    out.clear();
    if (n < 0 || static_cast<uint64_t>(n) > body.Remaining()) {
        body.Refuse("read a byte block of", n < 0 ? 0 : static_cast<std::size_t>(n));
        return;
    }
    // An empty block is valid and ends here, so a null from Peek below concerns a positive count.
    if (n == 0) return;
    const std::uint8_t* at = body.Peek(static_cast<std::size_t>(n));
    if (at == nullptr) {
        body.Refuse("read a byte block of", static_cast<std::size_t>(n));
        return;
    }
    out.assign(at, at + n);
    body.Advance(n);
}

void BinaryBody::PutByteBlock(NativeCursor& ptr, int64_t n, const std::vector<uint8_t>& block) {
    if (n <= 0) return;
    std::uint8_t* at = ptr.PeekWritable(static_cast<std::size_t>(n));
    if (at == nullptr) {
        ptr.Refuse("write a byte block of", static_cast<std::size_t>(n));
        return;
    }
    const std::size_t width = static_cast<std::size_t>(n);
    // A block of 5 bytes with n = 8 gives 5 copied bytes and 3 zeros.
    const std::size_t copied = block.size() < width ? block.size() : width;
    if (copied != 0) std::memcpy(at, block.data(), copied);
    if (copied < width) std::memset(at + copied, 0, width - copied);
    ptr.Advance(n);
}

void BinaryBody::GetTrailingText(NativeCursor& body, int64_t width, std::string& out) {
    if (width <= 0) return;
    if (static_cast<uint64_t>(width) > body.Remaining()) {
        body.Refuse("read a trailing text of", static_cast<std::size_t>(width));
        return;
    }
    out = IntptrToObject::GetString(body, static_cast<int>(width));
}

// Reads into a local text first, so a failed cursor leaves out as it was, and a null stays null.
void BinaryBody::GetTrailingText(NativeCursor& body, int64_t width, stage::NullableString& out) {
    if (width <= 0) return;
    std::string text;
    GetTrailingText(body, width, text);
    if (!body.Failed()) out = std::move(text);
}

void BinaryBody::PutTrailingText(NativeCursor& ptr, std::string_view text) {
    // Shares the message layer's frame limit and tests it before the size is narrowed to int.
    if (text.size() > MsgBase::kMaxFrameLength) {
        ptr.Refuse("write a trailing text of", text.size());
        return;
    }
    IntptrToObject::SetString(ptr, static_cast<int>(text.size()), text);
}
