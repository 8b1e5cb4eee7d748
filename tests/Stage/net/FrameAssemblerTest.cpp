#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Stage/net/FrameAssembler.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using stage::FrameAssembler;
using Frames = std::vector<std::vector<std::uint8_t>>;

std::vector<std::uint8_t> Stream(const Frames& frames) {
    std::vector<std::uint8_t> out;
    for (const auto& f : frames) out.insert(out.end(), f.begin(), f.end());
    return out;
}

TEST(FrameAssemblerTest, FramesComeOutWholeWhateverTheReadSizes) {
    const Frames sent = {nettest::Frame(1003, "{\"1TE\":\"a\"}"), nettest::Frame(4, ""),
                         nettest::Frame(2678, std::string(3000, 'x')), nettest::Frame(46, "{}")};
    const std::vector<std::uint8_t> stream = Stream(sent);
    // One read, byte by byte, and chunk sizes that cut the length field and
    // the header in every place.
    for (std::size_t chunk : {stream.size(), std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5},
                              std::size_t{16}, std::size_t{17}, std::size_t{18}, std::size_t{1000}}) {
        FrameAssembler a;
        Frames got;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            const std::size_t n = std::min(chunk, stream.size() - at);
            ASSERT_EQ(a.Feed(std::span(stream).subspan(at, n), got), FrameAssembler::Result::Ok) << chunk;
        }
        EXPECT_EQ(got, sent) << "chunk " << chunk;
        EXPECT_EQ(a.Buffered(), 0u);
    }
}

// Buffers handed back are refilled by later frames, longer or shorter, whole
// from one read or pieced together from several, with no byte left over.
TEST(FrameAssemblerTest, RecycledBuffersCarryOnlyTheirNewFrame) {
    const Frames sent = {nettest::Frame(2678, std::string(3000, 'x')), nettest::Frame(1003, "{}"),
                         nettest::Frame(46, std::string(500, 'y')), nettest::Frame(4, "")};
    const std::vector<std::uint8_t> stream = Stream(sent);
    FrameAssembler a;
    for (std::size_t chunk : {stream.size(), std::size_t{7}, std::size_t{1000}, stream.size()}) {
        Frames got;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            const std::size_t n = std::min(chunk, stream.size() - at);
            ASSERT_EQ(a.Feed(std::span(stream).subspan(at, n), got), FrameAssembler::Result::Ok) << chunk;
        }
        EXPECT_EQ(got, sent) << "chunk " << chunk;
        // Handed back in reverse, so the next round's frames land in buffers
        // another frame size used.
        for (auto it = got.rbegin(); it != got.rend(); ++it) a.Recycle(std::move(*it));
    }
}

TEST(FrameAssemblerTest, LengthOutOfBoundsStopsTheStream) {
    struct Case {
        std::int32_t length;
        bool accepted;
    };
    for (const Case c : {Case{17, true}, Case{65535, true}, Case{16, false}, Case{0, false}, Case{-1, false},
                         Case{65536, false}, Case{0x7fffffff, false}}) {
        std::vector<std::uint8_t> frame = nettest::Frame(1003, "{}");
        std::memcpy(frame.data(), &c.length, 4);
        std::vector<std::uint8_t> stream = nettest::Frame(5, "{}");  // a good frame first
        stream.insert(stream.end(), frame.begin(), frame.end());
        FrameAssembler a;
        Frames got;
        // The length is judged from its first four bytes, before the rest arrives.
        const auto result = a.Feed(std::span(stream).first(19 + 4), got);
        EXPECT_EQ(result == FrameAssembler::Result::Ok, c.accepted) << c.length;
        ASSERT_EQ(got.size(), 1u) << c.length;
        if (!c.accepted) {
            EXPECT_EQ(a.BadLengthValue(), c.length);
            EXPECT_TRUE(a.Broken());
            EXPECT_EQ(a.Feed(nettest::Frame(5, "{}"), got), FrameAssembler::Result::BadLength);
            a.Reset();
            EXPECT_EQ(a.Feed(nettest::Frame(5, "{}"), got), FrameAssembler::Result::Ok);
            EXPECT_EQ(got.size(), 2u);
        }
    }
}

// A reader that receives the rest of an unfinished frame straight into the
// frame's room and what follows through Feed gets the frames the copying path
// gives, in recycled buffers too, and the room is only offered once the
// length field is whole.
TEST(FrameAssemblerTest, ReadsIntoTheRoomOfAnUnfinishedFrameGiveTheSameFrames) {
    const Frames sent = {nettest::Frame(2678, std::string(3000, 'x')), nettest::Frame(1003, "{}"),
                         nettest::Frame(46, std::string(65535 - 17, 'y')), nettest::Frame(4, ""),
                         nettest::Frame(9, std::string(700, 'z'))};
    const std::vector<std::uint8_t> stream = Stream(sent);
    FrameAssembler a;
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{18}, std::size_t{1000}, std::size_t{65536}}) {
        Frames got;
        std::size_t at = 0;
        while (at < stream.size()) {
            // As the transport reads: the room first, then its read buffer,
            // together no more than one chunk.
            const std::span<std::uint8_t> room = a.Room();
            const std::size_t direct = std::min({room.size(), chunk, stream.size() - at});
            std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), direct, room.begin());
            a.Filled(direct, got);
            at += direct;
            const std::size_t n = std::min(chunk - direct, stream.size() - at);
            ASSERT_EQ(a.Feed(std::span(stream).subspan(at, n), got), FrameAssembler::Result::Ok) << chunk;
            at += n;
            EXPECT_TRUE(a.Buffered() >= 4 || a.Room().empty()) << chunk;
        }
        EXPECT_EQ(got, sent) << "chunk " << chunk;
        EXPECT_EQ(a.Buffered(), 0u);
        EXPECT_TRUE(a.Room().empty());
        for (auto it = got.rbegin(); it != got.rend(); ++it) a.Recycle(std::move(*it));
    }
}

}  // namespace
