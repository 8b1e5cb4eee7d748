#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Utilites/Net/EncryptNet.h"
#include "Utilites/Net/MsgHeader.h"
#include "Utilites/Streams/NativeCursor.h"

namespace {

TEST(MsgHeaderTest, WritesAndReadsTheSeventeenLittleEndianBytes) {
    MsgHeader h;
    EXPECT_EQ(MsgHeader::Size(), 17);
    EXPECT_EQ(h.m_nlength, 0);
    EXPECT_EQ(h.m_stID, 0);
    h.uMsgServerSrc = -100;
    h.Init(46, 0);
    EXPECT_EQ(h.m_nlength, 0);  // a length of 0 is not applied
    h.Init(46, 40);
    EXPECT_EQ(h.uMsgServerSrc, -100);  // the source index is left alone
    std::array<uint8_t, 20> buf{};
    NativeCursor w(buf.data(), buf.size());
    ASSERT_TRUE(h.Write(w));
    EXPECT_EQ(w.Position(), 17u);
    const std::vector<uint8_t> expected = {0x28, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x2e, 0,
                                           0x9c, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 17), expected);

    MsgHeader back;
    NativeCursor r(static_cast<const uint8_t*>(buf.data()), buf.size());
    ASSERT_TRUE(back.Init(r));
    EXPECT_EQ(r.Position(), 17u);
    EXPECT_EQ(back.MsgLength(), 40);
    EXPECT_EQ(back.MsgType(), 46);
    EXPECT_EQ(back.m_byMsgFlag, 0);
    EXPECT_EQ(back.m_stID, -1);
    EXPECT_EQ(back.uMsgServerSrc, -100);
    EXPECT_EQ(back.m_nServerID, -1);
}

TEST(MsgHeaderTest, ShortBufferIsRefused) {
    std::array<uint8_t, 16> buf{};
    buf[0] = 99;
    stage::LogCapture log;
    MsgHeader h;
    NativeCursor r(static_cast<const uint8_t*>(buf.data()), buf.size());
    EXPECT_FALSE(h.Init(r));
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_EQ(h.m_nlength, 0);
    NativeCursor w(buf.data(), buf.size());
    EXPECT_FALSE(h.Write(w));
}

TEST(EncryptNetTest, ScramblesAfterItsValueAndDecodesBack) {
    EncryptNet::ResetToDefaults();
    std::vector<uint8_t> data(30);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    const auto original = data;
    ASSERT_TRUE(EncryptNet::Encode(data, 0, 30));
    const uint16_t key = EncryptNet::m_wEncodeKey;
    EXPECT_NE(key, 0);
    EXPECT_EQ(data[2] | (data[3] << 8), key);
    EXPECT_EQ(data[0], original[0]);
    const uint8_t mix = static_cast<uint8_t>((key & 0xff) ^ (key >> 8));
    EXPECT_EQ(data[4], original[4] ^ mix);
    ASSERT_TRUE(EncryptNet::Decode(data, 30));
    EXPECT_EQ(EncryptNet::m_wDecodeKey, key);
    EXPECT_TRUE(std::equal(data.begin() + 4, data.end(), original.begin() + 4));
    ASSERT_TRUE(EncryptNet::Encode(data, 0, 30));
    EXPECT_NE(EncryptNet::m_wEncodeKey, key);  // each value differs from the previous
}

TEST(EncryptNetTest, RefusesShortCountsAndBytesOutsideTheBuffer) {
    std::vector<uint8_t> data(20);
    stage::LogCapture log;
    EXPECT_FALSE(EncryptNet::Encode(data, 0, 9));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "*************** wStart=0,wCount=9"));
    EXPECT_FALSE(EncryptNet::Encode(data, 11, 10));  // shorter than 2 x wStart
    EXPECT_FALSE(EncryptNet::Encode(data, 5, 16));   // would run past the end
    EXPECT_FALSE(EncryptNet::Decode(data, 0));
    EXPECT_FALSE(EncryptNet::Decode(data, 21));
    EXPECT_FALSE(EncryptNet::Decode({}, 4));
}

}  // namespace
