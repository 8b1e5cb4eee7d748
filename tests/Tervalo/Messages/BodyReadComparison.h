#pragma once
// A received JSON body read both ways: the checked reading (the syntax check,
// the nlohmann parse, ReadJsonBody) and the receive path's reading
// (MsgJason::ReadReceivedBody, which takes the simdjson document where it
// can). Each gives its verdict, every value of the object after InitJson, and
// the log lines written while reading, so that tests and the fuzz harness can
// require the two to be the same.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Json/JsonDom.h"
#include "Utilites/Json/JsonHelper.h"
#include "Utilites/Net/MsgJason.h"
#include "tests/Tervalo/Messages/MsgValueVisits.h"

namespace msgtest {

// Every value as text, in walk order, without changing any.
class ValueDump : public MsgValueVisitor {
public:
    void Value(const char* n, bool& v) override { Put(n, v ? "true" : "false"); }
    void Value(const char* n, uint8_t& v) override { Put(n, std::to_string(v)); }
    void Value(const char* n, int16_t& v) override { Put(n, std::to_string(v)); }
    void Value(const char* n, uint16_t& v) override { Put(n, std::to_string(v)); }
    void Value(const char* n, int32_t& v) override { Put(n, std::to_string(v)); }
    void Value(const char* n, uint32_t& v) override { Put(n, std::to_string(v)); }
    void Value(const char* n, int64_t& v) override { Put(n, std::to_string(v)); }
    void Value(const char* n, uint64_t& v) override { Put(n, std::to_string(v)); }
    void Value(const char* n, float& v) override {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Put(n, "f" + std::to_string(bits));
    }
    void Value(const char* n, stage::NullableString& v) override { Put(n, v.IsNull() ? "null" : "\"" + v.Value() + "\""); }
    void Value(const char* n, std::string& v) override { Put(n, "\"" + v + "\""); }
    void Value(const char* n, std::vector<uint8_t>& v) override { Put(n, std::string(v.begin(), v.end())); }
    std::size_t Count(const char* n, std::size_t current, std::size_t, bool) override {
        Put(n, "#" + std::to_string(current));
        return current;
    }
    bool Present(const char* n, bool present) override {
        Put(n, present ? "present" : "absent");
        return present;
    }
    bool EntryPresent(const char* n, std::size_t index, bool present) override {
        Put(n, std::to_string(index) + (present ? "+" : "-"));
        return present;
    }

    std::string text;

private:
    void Put(const char* name, const std::string& value) {
        text += name;
        text += '=';
        text += value;
        text += ';';
    }
};

// A body member nested depth objects deep around a 1, or around an empty
// object (one level more).
inline std::string Nested(int depth, const char* inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"x\":";
    text += inner;
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

struct BodyReading {
    MsgJason::BodyVerdict verdict = MsgJason::BodyVerdict::NotJson;
    std::string values;
    std::vector<std::string> log;
    bool fast = false;  // the receive path took the simdjson document

    bool operator==(const BodyReading& other) const {
        return verdict == other.verdict && values == other.values && log == other.log;
    }
};

inline std::string Dump(int number, MsgJason& msg) {
    ValueDump dump;
    VisitMsgValues(number, msg, dump);
    return dump.text;
}

inline BodyReading ReadChecked(int number, std::string_view text) {
    BodyReading out;
    stage::LogCapture capture;
    if (JsonHelper::IsJson(text)) {
        std::unique_ptr<MsgJason> msg = NetworkMsg::CreateRaw(number);
        if (msg && msg->ReadJsonText(text)) {
            msg->InitJson();
            out.verdict = MsgJason::BodyVerdict::Read;
            out.values = Dump(number, *msg);
        } else {
            out.verdict = MsgJason::BodyVerdict::Refused;
        }
    }
    out.log = capture.Messages();
    return out;
}

inline BodyReading ReadReceived(int number, std::string_view text) {
    BodyReading out;
    {
        simdjson::dom::element root;
        out.fast = JsonDom::ParseReceived(text, root);
    }
    stage::LogCapture capture;
    std::unique_ptr<MsgJason> msg;
    out.verdict = MsgJason::ReadReceivedBody(text, [number] { return NetworkMsg::CreateRaw(number); }, msg);
    if (out.verdict == MsgJason::BodyVerdict::Read) {
        msg->InitJson();
        out.values = Dump(number, *msg);
    }
    out.log = capture.Messages();
    return out;
}

}  // namespace msgtest
