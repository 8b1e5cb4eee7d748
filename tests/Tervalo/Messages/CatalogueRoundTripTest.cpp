// The whole catalogue: every class, filled with values in every member it
// has (nested records and lists included), is encoded, decoded and encoded
// again to the same frame, so every value its wire form carries comes back.
// The same frames cut short are refused, and bytes after a frame are never
// read into it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MsgAckAliOrder.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHP.h"
#include "Tervalo/Messages/Msg_S_C_MustUpdate.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "tests/Tervalo/Messages/BodyReadComparison.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Messages/MsgValueVisits.h"

namespace {

// Small positive values that every converter carries exactly: integers from
// 2 to 98 (so lists that keep only positive entries keep them all and byte
// counts stay small), quarters for floats, alternating flags, short texts.
class Filler : public MsgValueVisitor {
public:
    void Value(const char*, bool& v) override { v = (++m_n % 2) == 0; }
    void Value(const char*, uint8_t& v) override { v = static_cast<uint8_t>(Next()); }
    void Value(const char*, int16_t& v) override { v = static_cast<int16_t>(Next()); }
    void Value(const char*, uint16_t& v) override { v = static_cast<uint16_t>(Next()); }
    void Value(const char*, int32_t& v) override { v = Next(); }
    void Value(const char*, uint32_t& v) override { v = static_cast<uint32_t>(Next()); }
    void Value(const char*, int64_t& v) override { v = Next(); }
    void Value(const char*, uint64_t& v) override { v = static_cast<uint64_t>(Next()); }
    void Value(const char*, float& v) override { v = static_cast<float>(Next()) * 0.25f; }
    void Value(const char*, stage::NullableString& v) override { v = "v" + std::to_string(Next()); }
    void Value(const char*, std::string& v) override { v = "t" + std::to_string(Next()); }
    void Value(const char*, std::vector<uint8_t>& v) override { v = {1, 2, static_cast<uint8_t>(Next())}; }
    std::size_t Count(const char*, std::size_t, std::size_t limit, bool exact) override {
        if (exact) return limit;
        return limit != 0 ? std::min<std::size_t>(limit, 2) : 2;
    }
    bool Present(const char*, bool) override { return true; }
    // The second entry of every record array is absent, so that a null at its
    // index travels too.
    bool EntryPresent(const char*, std::size_t index, bool) override { return index != 1; }

private:
    int32_t Next() { return ++m_n % 97 + 2; }
    int m_n = 0;
};

// Drops the absent entries of a record array.
template <class R>
void Compact(std::optional<std::vector<std::optional<R>>>& slot) {
    if (slot) std::erase_if(*slot, [](const std::optional<R>& entry) { return !entry; });
}

// A few classes refuse some values on receipt by design; their filled
// instance carries values they accept. The heroes' HP of two requests are
// sent from a map, which holds no absent entry.
void Acceptable(MsgBase& msg) {
    if (auto* order = dynamic_cast<MsgAckAliOrder*>(&msg)) order->m_nPayType = 0;
    if (auto* update = dynamic_cast<Msg_S_C_MustUpdate*>(&msg)) update->szURL = "https://update.example.com/v2";
    if (auto* hp = dynamic_cast<Msg_C_S_ReqUpdateHP*>(&msg)) Compact(hp->strJ1);
    if (auto* result = dynamic_cast<Msg_C_S_ReqBattleResult*>(&msg)) Compact(result->strJ9);
}

std::unique_ptr<MsgBase> Filled(const MsgCatalogueEntry& entry) {
    std::unique_ptr<MsgBase> msg = NetworkMsg::Create(entry.number);
    msg->Init(0);
    Filler filler;
    EXPECT_TRUE(msgtest::VisitMsgValues(entry.number, *msg, filler)) << entry.className;
    Acceptable(*msg);
    return msg;
}

std::vector<uint8_t> Encode(MsgBase& msg) {
    std::vector<uint8_t> frame;
    EXPECT_TRUE(MsgCodec::Encode(msg, frame)) << msg.GetClassName();
    return frame;
}

TEST(CatalogueRoundTripTest, EveryClassFilledComesBackWithTheSameValues) {
    stage::LogCapture quiet;  // the blank fight logs say that they carry no details
    std::size_t walked = 0;
    for (const MsgCatalogueEntry& entry : MsgCatalogue::Entries()) {
        std::unique_ptr<MsgBase> msg = Filled(entry);
        const std::vector<uint8_t> first = Encode(*msg);
        ASSERT_FALSE(first.empty()) << entry.className;

        std::unique_ptr<MsgBase> blank = NetworkMsg::Create(entry.number);
        blank->Init(0);
        const std::vector<uint8_t> empty = Encode(*blank);
        const bool hasMembers = first.size() > 19 || !entry.json;
        if (hasMembers && empty.size() > 17) {
            EXPECT_NE(msgtest::Hex(first), msgtest::Hex(empty)) << entry.className << " was not filled";
        }

        std::unique_ptr<MsgBase> back = MsgCodec::Decode(first);
        ASSERT_TRUE(back) << entry.className;
        EXPECT_STREQ(back->GetClassName(), entry.className);
        EXPECT_EQ(msgtest::Hex(Encode(*back)), msgtest::Hex(first)) << entry.className;
        ++walked;
    }
    EXPECT_EQ(walked, MsgCatalogue::Entries().size());
}

TEST(CatalogueRoundTripTest, FilledFramesCutShortAreRefusedAndNeverReadPastTheirEnd) {
    stage::LogCapture quiet;
    for (const MsgCatalogueEntry& entry : MsgCatalogue::Entries()) {
        std::unique_ptr<MsgBase> msg = Filled(entry);
        const std::vector<uint8_t> frame = Encode(*msg);
        // Bytes after the frame in the same buffer belong to the next frame.
        std::vector<uint8_t> followed = frame;
        for (int i = 0; i < 24; ++i) followed.push_back(static_cast<uint8_t>(0xA5 ^ i));
        std::unique_ptr<MsgBase> back = MsgCodec::Decode(followed);
        ASSERT_TRUE(back) << entry.className;
        EXPECT_EQ(msgtest::Hex(Encode(*back)), msgtest::Hex(frame)) << entry.className;
        if (entry.json) continue;  // a cut JSON text is refused by the prefix test of every class
        // Every prefix of a short frame, and a spread of prefixes of a long one.
        const std::size_t step = frame.size() < 2048 ? 1 : frame.size() / 257 + 1;
        for (std::size_t n = 0; n < frame.size(); n += step) {
            std::vector<uint8_t> cut(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(MsgCodec::Decode(cut), nullptr) << entry.className << " cut at " << n;
        }
        std::vector<uint8_t> lastByteMissing(frame.begin(), frame.end() - 1);
        EXPECT_EQ(MsgCodec::Decode(lastByteMissing), nullptr) << entry.className;
    }
}

// The receive path reads every filled body in one simdjson parse, to the
// same values and log lines as the checked reading; so does every body led by
// each of its members as null, in reverse order (the later value wins).
TEST(CatalogueRoundTripTest, EveryFilledBodyReadsInOneParseAsTheCheckedReadingReadsIt) {
    std::size_t read = 0;
    for (const MsgCatalogueEntry& entry : MsgCatalogue::Entries()) {
        if (!entry.json || NetworkMsg::RawMakerOf(entry.number) == nullptr) continue;
        std::unique_ptr<MsgBase> msg = Filled(entry);
        const std::vector<uint8_t> frame = Encode(*msg);
        const std::string body(frame.begin() + 17, frame.end());
        const msgtest::BodyReading checked = msgtest::ReadChecked(entry.number, body);
        const msgtest::BodyReading received = msgtest::ReadReceived(entry.number, body);
        EXPECT_TRUE(received.fast) << entry.className;
        EXPECT_EQ(checked.verdict, MsgJason::BodyVerdict::Read) << entry.className;
        EXPECT_EQ(received.values, checked.values) << entry.className;
        EXPECT_EQ(received.log, checked.log) << entry.className;

        // Every member null, in reverse order, then the body again.
        nlohmann::json parsed = nlohmann::json::parse(body);
        std::string reversed = "{";
        std::vector<std::string> members;
        for (auto it = parsed.begin(); it != parsed.end(); ++it) {
            members.push_back(nlohmann::json(it.key()).dump() + ":" + nlohmann::json(nullptr).dump());
        }
        for (auto it = members.rbegin(); it != members.rend(); ++it) reversed += *it + ",";
        const std::string twice = reversed + body.substr(1);
        EXPECT_EQ(msgtest::ReadReceived(entry.number, twice), msgtest::ReadChecked(entry.number, twice))
            << entry.className;
        ++read;
    }
    EXPECT_GT(read, 400u);
}

}  // namespace
