#pragma once
// Cuts a received byte stream into whole frames by the little-endian int32
// length at the start of each frame. Bytes arrive in reads of any size: a
// frame may be split over many reads and one read may hold many frames.
//
// A length field below the 17 header bytes or above the 65,535-byte frame
// buffers cannot belong to a sound stream: the framing is lost for good, so
// the assembler stops there and the owner closes the connection. The field is
// judged as soon as its four bytes are in, before anything is buffered for
// the frame it announces.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace stage {

class FrameAssembler {
public:
    static constexpr std::size_t kHeaderSize = 17;
    static constexpr std::size_t kMaxFrameLength = 65535;

    enum class Result {
        Ok,         // every byte taken; completed frames appended
        BadLength,  // a length field out of bounds; see BadLengthValue()
    };

    // Appends the whole frames the bytes complete to `frames`, in stream
    // order, and keeps the tail of an unfinished frame. After BadLength every
    // further Feed is refused the same way until Reset.
    Result Feed(std::span<const std::uint8_t> bytes, std::vector<std::vector<std::uint8_t>>& frames);

    // The part of the unfinished frame that is still to come, once its length
    // is known: a reader may receive the next bytes straight into it and hand
    // them over with Filled instead of copying them through Feed. Empty when
    // no frame with a known length is unfinished. Valid until the next Feed,
    // Filled or Reset.
    std::span<std::uint8_t> Room();
    // The first n bytes of Room() were written (n no more than its size);
    // appends the frame to `frames` when that completes it.
    void Filled(std::size_t n, std::vector<std::vector<std::uint8_t>>& frames);

    // Takes back the buffer of a frame it gave out, once its bytes are used,
    // so that later frames are built in it instead of a fresh allocation.
    // Keeps a bounded number; the rest are freed.
    void Recycle(std::vector<std::uint8_t>&& frame);

    // The offending length field of the last BadLength.
    std::int32_t BadLengthValue() const { return badLength_; }
    bool Broken() const { return broken_; }
    // Bytes of an unfinished frame held back.
    std::size_t Buffered() const { return have_; }

    void Reset();

private:
    static constexpr std::size_t kMaxSpares = 64;

    static bool LengthInBounds(std::int32_t length);
    Result Refuse(std::int32_t length);
    std::vector<std::uint8_t> TakeSpare();
    // Takes bytes for the unfinished frame from the front of `bytes`, up to
    // its end; BadLength when its length field is out of bounds.
    Result FillPending(std::span<const std::uint8_t>& bytes, std::vector<std::vector<std::uint8_t>>& frames);
    void CompletePending(std::vector<std::vector<std::uint8_t>>& frames);

    // The unfinished frame: its first have_ bytes are received; once the
    // length is known the buffer has the frame's size. A spare buffer is taken
    // with its old size, so a frame as long as the last one fills it without
    // clearing it first.
    std::vector<std::uint8_t> pending_;
    std::size_t have_ = 0;
    std::vector<std::vector<std::uint8_t>> spares_;
    std::int32_t badLength_ = 0;
    bool broken_ = false;
};

}  // namespace stage
