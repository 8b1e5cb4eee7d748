// The unpacked blocks of binary replies are read in one simdjson parse where
// that gives the checked parse's result, and by the checked parse otherwise:
// whichever way, the record, its values and the refusals are those of the
// checked reading. Blocks never pass the body syntax check, so an array
// inside an array is read there.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Stage/core/LogSink.h"
#include "Stage/runtime/Utf8.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/S_CharItem.h"
#include "Utilites/Crypto/CMD5DLL.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "tests/Tervalo/Messages/BodyReadComparison.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using msgtest::Nested;
// The block's record read the checked way, or nothing.
std::optional<std::string> Checked(const std::string& text) {
    nlohmann::json body;
    std::string error;
    if (!JsonBodyReader::Parse(stage::ToValidUtf8(text), body, error) || !body.is_object()) return std::nullopt;
    S_CharItem record{JsonRaw{}};
    JsonReadContext context;
    if (!record.ReadJsonBody(body, context)) return std::nullopt;
    record.InitJson();
    msgtest::ValueDump dump;
    msgtest::VisitValues(record, dump);
    return dump.text;
}

std::optional<std::string> Block(const std::string& text) {
    const auto packed = CMD5DLL::Compress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 1 << 20);
    EXPECT_TRUE(packed) << text;
    if (!packed) return std::nullopt;
    std::optional<S_CharItem> record = CompressedBlock::ReadRecord<S_CharItem>(*packed, 0, "test block");
    if (!record) return std::nullopt;
    msgtest::ValueDump dump;
    msgtest::VisitValues(*record, dump);
    return dump.text;
}

TEST(CompressedBlockReadingTest, BlocksReadAsTheCheckedParseReadsThem) {
    const std::vector<std::string> texts = {
        R"({"1ID":"5","2IT":"1001","11BO":[{"1PE":"1","2PE":"20","3PX":"100"},null],"14HE":[0,5003]})",
        R"({"1ID":"5","x":[[1],[2,[3]]]})",
        R"({"1ID":"5","1ID":"6","14HE":[1.5]})",
        "{\"1ID\":\"a\tb\",\"2IT\":\"\xff\"}",
        "{\"1ID\":\"deep\",\"y\":" + Nested(127) + "}",
        "{\"1ID\":\"deep\",\"y\":" + Nested(128) + "}",
        "{\"1ID\":\"deep\",\"y\":" + Nested(126, "{}") + "}",
        "{\"1ID\":\"deep\",\"y\":" + Nested(127, "{}") + "}",
        R"({'1ID':'5'})",
        R"([{"1ID":"5"}])",
        R"({"1ID":"5","x":1e400})",
        R"({"11BO":[{},7]})",
    };
    for (const std::string& text : texts) {
        stage::LogCapture quiet;
        EXPECT_EQ(Block(text), Checked(text)) << text;
    }
}

}  // namespace

namespace {

// A zlib stream (python3's zlib) that inflates one byte past the 4 MiB cap
// is refused as a failed unpacking; the unpacking's buffer never grows past
// the cap, and a stream of exactly the cap still unpacks.
TEST(CompressedBlockCapTest, AStreamBeyondTheCapIsRefused) {
    const auto packed = [](int n) {
        const auto out = externaltool::TempPath("zeros");
        externaltool::RunCommand(externaltool::Python() + " -c \"import sys,zlib; open(sys.argv[1],'wb').write(" +
                                 "zlib.compress(bytes(" + std::to_string(n) + ")))\" \"" + out.string() + "\"");
        return externaltool::ReadBytes(out);
    };
    const std::vector<std::uint8_t> over = packed(CompressedBlock::kMaxOutput + 1);
    ASSERT_FALSE(over.empty());
    stage::LogCapture log;
    EXPECT_FALSE(CompressedBlock::GetServerUnCompress(over, 0).has_value());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "GetServerUnCompress buff == null"));
    const auto exact = CompressedBlock::GetServerUnCompress(packed(CompressedBlock::kMaxOutput), 0);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->size(), static_cast<std::size_t>(CompressedBlock::kMaxOutput));
    EXPECT_LE(exact->capacity(), static_cast<std::size_t>(CompressedBlock::kMaxOutput));
}

}  // namespace
