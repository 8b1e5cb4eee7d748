#include "Stage/net/FrameAssembler.h"

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

std::int32_t LoadLength(const std::uint8_t* p) {
    const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

}  // namespace

bool FrameAssembler::LengthInBounds(std::int32_t length) {
    return length >= static_cast<std::int32_t>(kHeaderSize) && length <= static_cast<std::int32_t>(kMaxFrameLength);
}

FrameAssembler::Result FrameAssembler::Refuse(std::int32_t length) {
    broken_ = true;
    badLength_ = length;
    pending_.clear();
    return Result::BadLength;
}

FrameAssembler::Result FrameAssembler::Feed(std::span<const std::uint8_t> bytes,
                                            std::vector<std::vector<std::uint8_t>>& frames) {
    if (broken_) return Result::BadLength;

    // Finish the frame held back from earlier reads first.
    while (!pending_.empty() && !bytes.empty()) {
        if (pending_.size() < 4) {
            const std::size_t take = std::min<std::size_t>(4 - pending_.size(), bytes.size());
            pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
            bytes = bytes.subspan(take);
            if (pending_.size() < 4) return Result::Ok;
            const std::int32_t length = LoadLength(pending_.data());
            if (!LengthInBounds(length)) return Refuse(length);
            pending_.reserve(static_cast<std::size_t>(length));
        }
        const auto length = static_cast<std::size_t>(LoadLength(pending_.data()));
        const std::size_t take = std::min(length - pending_.size(), bytes.size());
        pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
        bytes = bytes.subspan(take);
        if (pending_.size() == length) {
            frames.push_back(std::move(pending_));
            pending_ = TakeSpare();
        }
    }

    // Whole frames straight from the read, without staging them.
    while (bytes.size() >= 4) {
        const std::int32_t length = LoadLength(bytes.data());
        if (!LengthInBounds(length)) return Refuse(length);
        const auto n = static_cast<std::size_t>(length);
        if (bytes.size() < n) break;
        frames.push_back(TakeSpare());
        frames.back().assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        bytes = bytes.subspan(n);
    }

    if (!bytes.empty()) {
        if (bytes.size() >= 4) pending_.reserve(static_cast<std::size_t>(LoadLength(bytes.data())));
        pending_.assign(bytes.begin(), bytes.end());
    }
    return Result::Ok;
}

std::vector<std::uint8_t> FrameAssembler::TakeSpare() {
    if (spares_.empty()) return {};
    std::vector<std::uint8_t> spare = std::move(spares_.back());
    spares_.pop_back();
    spare.clear();
    return spare;
}

void FrameAssembler::Recycle(std::vector<std::uint8_t>&& frame) {
    if (spares_.size() < kMaxSpares && frame.capacity() > 0) spares_.push_back(std::move(frame));
}

void FrameAssembler::Reset() {
    pending_.clear();
    pending_.shrink_to_fit();
    spares_.clear();
    badLength_ = 0;
    broken_ = false;
}

}  // namespace stage
