#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Stage/core/LogSink.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgBase.h"

namespace {

using stage::NullableString;

template <class T>
T Read(const NullableString& text) {
    T value{};
    JasonMsgProcess::ReadJasonParse(text, value);
    return value;
}

TEST(JasonMsgProcessTest, BoolReadsAByteValue) {
    struct Case {
        NullableString text;
        bool expected;
    } cases[] = {
        {"1", true}, {"2", true}, {"255", true}, {" 7 ", true}, {"+1", true},
        {"0", false}, {"256", false}, {"-1", false}, {"true", false}, {"false", false},
        {"True", false}, {"", false}, {NullableString(), false}, {"1.0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read<bool>(c.text), c.expected) << '"' << c.text.Value() << '"';
    }
}

TEST(JasonMsgProcessTest, IntegersParseWithinTheirRange) {
    EXPECT_EQ(Read<int32_t>("abc"), 0);
    EXPECT_EQ(Read<int32_t>("2147483647"), 2147483647);
    EXPECT_EQ(Read<int32_t>("2147483648"), 0);
    EXPECT_EQ(Read<int32_t>("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Read<int32_t>(" \t-42\n"), -42);
    EXPECT_EQ(Read<int32_t>("4 2"), 0);
    EXPECT_EQ(Read<int32_t>("0x10"), 0);
    EXPECT_EQ(Read<int32_t>("12.5"), 0);
    EXPECT_EQ(Read<int32_t>(""), 0);
    EXPECT_EQ(Read<int32_t>(NullableString()), 0);
    EXPECT_EQ(Read<int64_t>("-5"), -5);
    EXPECT_EQ(Read<int64_t>("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Read<int64_t>("9223372036854775808"), 0);
    EXPECT_EQ(Read<uint32_t>("-1"), 0u);
    EXPECT_EQ(Read<uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(Read<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Read<uint64_t>("18446744073709551616"), 0u);
    EXPECT_EQ(Read<uint8_t>("255"), 255);
    EXPECT_EQ(Read<uint8_t>("256"), 0);
    EXPECT_EQ(Read<int16_t>("-32768"), -32768);
    EXPECT_EQ(Read<int16_t>("32768"), 0);
    EXPECT_EQ(Read<uint16_t>("65535"), 65535);
    EXPECT_EQ(Read<uint16_t>("-0"), 0);
}

TEST(JasonMsgProcessTest, FloatsParseAndIgnoreGroupSeparators) {
    EXPECT_EQ(Read<float>("1.5"), 1.5f);
    EXPECT_EQ(Read<float>("-2.25e2"), -225.0f);
    EXPECT_EQ(Read<float>("1,000.5"), 1000.5f);
    EXPECT_EQ(Read<float>(" 3 "), 3.0f);
    EXPECT_EQ(Read<float>("1E-05"), 1e-5f);
    EXPECT_EQ(Read<float>("abc"), 0.0f);
    EXPECT_EQ(Read<float>("1e39"), 0.0f);  // beyond the single-precision range
    EXPECT_EQ(Read<float>("3.4028235e38"), 3.4028235e38f);
    EXPECT_TRUE(std::isinf(Read<float>("Infinity")));
    EXPECT_EQ(Read<float>("1.0000001"), 1.0000001f);
    EXPECT_EQ(Read<float>(""), 0.0f);
}

TEST(JasonMsgProcessTest, TextReadsEmptyForNullOrEmpty) {
    EXPECT_EQ(Read<NullableString>(NullableString()), NullableString(""));
    EXPECT_EQ(Read<NullableString>(""), NullableString(""));
    EXPECT_EQ(Read<NullableString>("a b"), NullableString("a b"));
}

TEST(JasonMsgProcessTest, WriteGivesTheRuntimeTexts) {
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(true), "1");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(false), "0");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(int32_t{-404}), "-404");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(uint8_t{200}), "200");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(int16_t{-3}), "-3");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(uint16_t{65535}), "65535");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(uint32_t{4294967295u}), "4294967295");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(int64_t{-9000000000LL}), "-9000000000");
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(uint64_t{18446744073709551615ULL}), "18446744073709551615");
    EXPECT_TRUE(JasonMsgProcess::WriteJasonParse(NullableString()).IsNull());
    EXPECT_EQ(JasonMsgProcess::WriteJasonParse(NullableString("x")), "x");
    struct Case {
        float value;
        const char* text;
    } floats[] = {
        {1e-5f, "1E-05"}, {1e7f, "1E+07"}, {0.1f, "0.1"}, {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {0.0001f, "0.0001"}, {-1.5f, "-1.5"}, {0.0f, "0"},
    };
    for (const auto& c : floats) EXPECT_EQ(JasonMsgProcess::WriteJasonParse(c.value), c.text) << c.value;
}

// The slot form writes what the returning form gives, over whatever the slot
// held before: a null slot, an empty one, or a longer text of an earlier send.
TEST(JasonMsgProcessTest, SlotWriteGivesTheSameTextOverAnyEarlierValue) {
    const auto check = [](auto value) {
        for (const NullableString& before : {NullableString(), NullableString(""), NullableString("-123456789.0123")}) {
            NullableString slot = before;
            JasonMsgProcess::WriteJasonSlot(slot, value);
            EXPECT_EQ(slot, JasonMsgProcess::WriteJasonParse(value)) << "after " << before.Value();
        }
    };
    check(true);
    check(false);
    check(uint8_t{255});
    check(int16_t{-32768});
    check(uint16_t{7});
    check(int32_t{-2147483647 - 1});
    check(uint32_t{0});
    check(int64_t{-9223372036854775807LL - 1});
    check(uint64_t{18446744073709551615ULL});
    check(0.1f);
    check(-12345678.0f);
    check(NullableString());
    check(NullableString(""));
    check(NullableString("a text"));
}

TEST(JasonMsgProcessTest, UnroutedReplyIsLoggedAndRefused) {
    JasonMsgProcess::ResetInstance();
    MsgBase msg;
    msg.m_sMsgHead.m_stMsgType = 1544;
    stage::LogCapture log;
    EXPECT_FALSE(JasonMsgProcess::Instance().ProcessJasonMsg(&msg));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "未处理的消息：1544"));
    EXPECT_FALSE(JasonMsgProcess::Instance().ProcessJasonMsg(nullptr));

    int routed = 0;
    JasonMsgProcess::Instance().SetRouteCallBack([&](MsgBase& m) {
        routed = m.m_sMsgHead.m_stMsgType;
        return true;
    });
    EXPECT_TRUE(JasonMsgProcess::Instance().ProcessJasonMsg(&msg));
    EXPECT_EQ(routed, 1544);
    JasonMsgProcess::ResetInstance();
}

}  // namespace
