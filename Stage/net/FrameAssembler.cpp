/*
 * Copies whole frames out of each read and holds back only the last, unfinished one. Feed
 * completes the held frame first, then cuts frames directly from the read, then stages the
 * remainder; Room and Filled let a reader write into the held frame instead. They share pending_
 * and have_: below 4 the length is still unknown, from 4 on pending_ has exactly the frame's size.
 * A length out of bounds sets broken_, which only Reset clears.
 */
#include "Stage/net/FrameAssembler.h"

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

// Built byte by byte, so neither host byte order nor alignment matters: 14 00 00 00 (hex) gives
// 20, and FF FF FF FF gives -1, which LengthInBounds turns down.
std::int32_t LoadLength(const std::uint8_t* p) {
    const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

}  // namespace

bool FrameAssembler::LengthInBounds(std::int32_t length) {
    return length >= static_cast<std::int32_t>(kHeaderSize) && length <= static_cast<std::int32_t>(kMaxFrameLength);
}

// Frames cut earlier in the same read stay in the caller's list; only the unfinished bytes are
// dropped.
FrameAssembler::Result FrameAssembler::Refuse(std::int32_t length) {
    broken_ = true;
    badLength_ = length;
    have_ = 0;
    return Result::BadLength;
}

void FrameAssembler::CompletePending(std::vector<std::vector<std::uint8_t>>& frames) {
    frames.push_back(std::move(pending_));
    pending_ = TakeSpare();
    have_ = 0;
}

FrameAssembler::Result FrameAssembler::FillPending(std::span<const std::uint8_t>& bytes,
                                                   std::vector<std::vector<std::uint8_t>>& frames) {
    if (have_ < 4) {
        if (pending_.size() < 4) pending_.resize(4);
        const std::size_t take = std::min<std::size_t>(4 - have_, bytes.size());
        std::memcpy(pending_.data() + have_, bytes.data(), take);
        have_ += take;
        bytes = bytes.subspan(take);
        if (have_ < 4) return Result::Ok;
        const std::int32_t length = LoadLength(pending_.data());
        if (!LengthInBounds(length)) return Refuse(length);
        // Resizing keeps the four length bytes, which are part of the frame. As the length is at
        // least 17, the subtraction below cannot wrap.
        pending_.resize(static_cast<std::size_t>(length));
    }
    const std::size_t take = std::min(pending_.size() - have_, bytes.size());
    if (take > 0) std::memcpy(pending_.data() + have_, bytes.data(), take);
    have_ += take;
    bytes = bytes.subspan(take);
    if (have_ == pending_.size()) CompletePending(frames);
    return Result::Ok;
}

FrameAssembler::Result FrameAssembler::Feed(std::span<const std::uint8_t> bytes,
                                            std::vector<std::vector<std::uint8_t>>& frames) {
    if (broken_) return Result::BadLength;

    // Finish the frame held back from earlier reads first.
    if (have_ > 0 && FillPending(bytes, frames) == Result::BadLength) return Result::BadLength;

    // Whole frames straight from the read, without staging them.
    while (bytes.size() >= 4) {
        const std::int32_t length = LoadLength(bytes.data());
        if (!LengthInBounds(length)) return Refuse(length);
        const auto n = static_cast<std::size_t>(length);
        // A 50-byte read with the start of frames of 20, 20 and 30 bytes gives two frames here and
        // leaves 10 bytes to FillPending; Room then offers 20.
        if (bytes.size() < n) break;
        frames.push_back(TakeSpare());
        frames.back().assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        bytes = bytes.subspan(n);
    }

    // The start of the next frame; a length field judged here was judged above.
    if (!bytes.empty()) return FillPending(bytes, frames);
    return Result::Ok;
}

std::span<std::uint8_t> FrameAssembler::Room() {
    if (broken_ || have_ < 4) return {};
    return std::span<std::uint8_t>(pending_).subspan(have_);
}

void FrameAssembler::Filled(std::size_t n, std::vector<std::vector<std::uint8_t>>& frames) {
    if (broken_ || have_ < 4) return;
    have_ += std::min(n, pending_.size() - have_);
    if (have_ == pending_.size()) CompletePending(frames);
}

// A spare comes with its old size and bytes, so callers must set both.
std::vector<std::uint8_t> FrameAssembler::TakeSpare() {
    if (spares_.empty()) return {};
    std::vector<std::uint8_t> spare = std::move(spares_.back());
    spares_.pop_back();
    return spare;
}

void FrameAssembler::Recycle(std::vector<std::uint8_t>&& frame) {
    // A buffer without capacity would save no allocation, so it takes no place.
    if (spares_.size() < kMaxSpares && frame.capacity() > 0) spares_.push_back(std::move(frame));
}

void FrameAssembler::Reset() {
    pending_.clear();
    pending_.shrink_to_fit();
    have_ = 0;
    spares_.clear();
    badLength_ = 0;
    broken_ = false;
}

}  // namespace stage
