// Frames per second of the message codecs over a mix of catalogue messages
// (small and record-carrying JSON requests and replies, binary bodies), and,
// beside them, the references on the same JSON bodies: a plain nlohmann
// parse, simdjson's DOM parse and an on-demand walk of every value. The run
// ends with the ratio of decoding to each reference, from the same run, and the
// same for item records: 10,000 S_CharItem texts read into typed fields and
// written back to text, against a plain parse and dump of the same texts.
// Encoding is also timed on a set of realistic values (random positions, large
// ids, long texts) against nlohmann's dump of the same bodies.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "Tervalo/Messages/MSG_S_C_AckAddItem.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/MsgPingMsg.h"
#include "Tervalo/Messages/Msg_C_S_ChatCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddTrap.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqSynPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqMove.h"
#include "Tervalo/Messages/Msg_S_C_AckMapElement.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Messages/Msg_S_C_ServerTime.h"
#include "Tervalo/Records/S_CharItem.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "Utilites/Json/JsonDom.h"
#include "Utilites/Json/JsonHelper.h"
#include "Utilites/Streams/NativeCursor.h"
#include "Utilites/Net/MsgJason.h"

namespace {

// Each call builds a new set of seven messages and hands ownership to the caller. Init(0) comes
// first on each one and the fields are set after it. The values are constants, so two calls give
// equal sets; BM_EncodeMix counts on that when it takes its byte total from MixFrames.
std::vector<std::unique_ptr<MsgBase>> MakeMix() {
    std::vector<std::unique_ptr<MsgBase>> mix;
    auto fly = std::make_unique<Msg_C_S_ReqFlyToMap>();
    fly->Init(0);
    fly->nMapID = 404;
    mix.push_back(std::move(fly));

    auto time = std::make_unique<Msg_S_C_ServerTime>();
    time->Init(0);
    time->strTime = "Mon Jan 01 10:00:00 2024";
    time->lServerTime = 1704074400000LL;
    mix.push_back(std::move(time));

    auto item = std::make_unique<MSG_S_C_AckAddItem>();
    item->Init(0);
    item->strJ1 = "0";
    S_CharItem record;
    // The loop goes over the addresses of the slots, so writing through slot changes the record
    // itself. strJ11 and strJ14 hold lists and are filled apart, below.
    for (auto* slot : {&record.strJ1, &record.strJ2, &record.strJ3, &record.strJ4, &record.strJ5, &record.strJ6,
                       &record.strJ7, &record.strJ8, &record.strJ9, &record.strJ10, &record.strJ13, &record.strJ15}) {
        *slot = "12345";
    }
    // The vector is filled with three engaged optionals. A vector given just a size would hold
    // empty ones, and p-> in the loop would then be undefined.
    record.strJ11 = std::vector<std::optional<S_ItemProperty>>(3, S_ItemProperty{});
    for (auto& p : *record.strJ11) {
        p->strJ1 = "7";
        p->strJ2 = "120";
        p->strJ3 = "300";
    }
    record.strJ14 = std::vector<int32_t>{1, 2, 3, 4};
    item->m_sItem = record;
    mix.push_back(std::move(item));

    auto elements = std::make_unique<Msg_S_C_AckMapElement>();
    elements->Init(0);
    elements->strJ1 = "1";
    elements->strJ3 = "404";
    elements->strJ4 = "40";
    elements->vecElement = std::vector<std::optional<S_SceneItemPoint>>(40, S_SceneItemPoint{});
    int i = 0;
    // i is raised in the strJ4 line and used again for strJ7, so the order of the two matters: the
    // first element gets "1" and "1001", the last "40" and "1040".
    for (auto& p : *elements->vecElement) {
        p->strJ1 = "12.5";
        p->strJ2 = "0";
        p->strJ3 = "-7.25";
        p->strJ4 = std::to_string(++i);
        p->strJ5 = "22";
        p->strJ6 = "0";
        p->strJ7 = std::to_string(1000 + i);
        p->strJ8 = "1";
        p->strJ9 = "90";
    }
    mix.push_back(std::move(elements));

    auto ping = std::make_unique<MsgPingMsg>();
    ping->Init(0);
    ping->dwTime = 123456;
    mix.push_back(std::move(ping));

    auto move = std::make_unique<Msg_C_S_ReqMove>();
    move->Init(0);
    move->nMapID = 404;
    move->m_szInfo = "walking";
    mix.push_back(std::move(move));

    auto list = std::make_unique<Msg_S_C_Ack_ServerList>();
    list->Init(0);
    // Both lengths equal the 2000 characters assigned to szDataInfo; change the three together.
    list->nDataLength = 2000;
    list->nMAXDataLength = 2000;
    list->szDataInfo.assign(2000, 'x');
    mix.push_back(std::move(list));
    return mix;
}

// frames has an entry for each message, jsonBodies just for those whose AsJason is not null, so
// the same index in the two lists need not mean the same message. bytes is the summed size of all
// the frames.
struct Frames {
    std::vector<std::vector<uint8_t>> frames;
    std::vector<std::string> jsonBodies;
    std::size_t bytes = 0;
};

// Built on the first call and left unchanged until the program ends. The library calls a benchmark
// function several times while it looks for an iteration count, and the static keeps those calls
// from encoding the mix again. JsonFrames hands out pointers into this object, which its lifetime
// keeps valid.
const Frames& MixFrames() {
    static const Frames frames = [] {
        Frames f;
        for (auto& msg : MakeMix()) {
            std::vector<uint8_t> frame;
            MsgCodec::Encode(*msg, frame);
            f.bytes += frame.size();
            // The body text is read after Encode, which leaves it in m_szJason.
            if (MsgJason* json = msg->AsJason()) f.jsonBodies.push_back(json->m_szJason.Value());
            // The frame is moved away here, so its size has to be added to bytes before this line.
            f.frames.push_back(std::move(frame));
        }
        return f;
    }();
    return frames;
}

// The same messages encoded again and again into one frame buffer.
void EncodeAgain(benchmark::State& state, std::vector<std::unique_ptr<MsgBase>> mix) {
    std::vector<uint8_t> frame;
    for (auto _ : state) {
        for (auto& msg : mix) {
            MsgCodec::Encode(*msg, frame);
            benchmark::DoNotOptimize(frame.data());
        }
    }
    // kIsRate divides the count by the measured time: 1,000 iterations over 7 messages count as
    // 7,000 frames. RatioReporter finds the value by this counter name, so a renamed counter drops
    // out of its closing lines.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * mix.size()), benchmark::Counter::kIsRate);
}

void BM_EncodeMix(benchmark::State& state) {
    EncodeAgain(state, MakeMix());
    // The loop has ended and the clock has stopped by now, so building MixFrames here, if this is
    // its first use, adds nothing to the measured time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MixFrames().bytes));
}
BENCHMARK(BM_EncodeMix);

// Declared ahead because the item benchmarks below call it before its definition.
const std::vector<std::string>& ItemTexts();

// The JSON messages of the mix encoded into their frames (typed fields into
// slots, the body appended, the frame written), against nlohmann's dump of
// the same values: each body parsed once into a document outside the loop.
std::vector<std::unique_ptr<MsgBase>> JsonMix() {
    std::vector<std::unique_ptr<MsgBase>> json;
    // The temporary vector from MakeMix lives until the loop ends. Messages with a JSON side are
    // moved out in their order, and the rest are destroyed with the vector.
    for (auto& msg : MakeMix()) {
        if (msg->AsJason() != nullptr) json.push_back(std::move(msg));
    }
    return json;
}

void BM_EncodeJsonFrames(benchmark::State& state) { EncodeAgain(state, JsonMix()); }
BENCHMARK(BM_EncodeJsonFrames);

// The same, each message made afresh as the game sends them: no buffer of an
// earlier encode to reuse.
void BM_EncodeJsonFramesFresh(benchmark::State& state) {
    // Just the messages are new in each pass; the frame buffer is still kept from one to the next.
    std::vector<uint8_t> frame;
    std::size_t frames = 0;
    for (auto _ : state) {
        // The clock is stopped while the messages are made, so that the measured part is their
        // encoding.
        state.PauseTiming();
        auto mix = JsonMix();
        state.ResumeTiming();
        for (auto& msg : mix) {
            MsgCodec::Encode(*msg, frame);
            benchmark::DoNotOptimize(frame.data());
        }
        // Counted inside the loop because mix ends with the pass and its size is not at hand
        // afterwards.
        frames += mix.size();
        state.PauseTiming();
        // The messages are destroyed here, while the clock stands. Without this line the vector's
        // destructor would destroy them at the end of the pass, after ResumeTiming, and their
        // cleanup would count as encoding time.
        mix.clear();
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EncodeJsonFramesFresh);

void BM_NlohmannDumpSameValues(benchmark::State& state) {
    std::vector<nlohmann::json> documents;
    for (auto& msg : JsonMix()) {
        // The frame is thrown away. Encode is called for its other result, the body text in
        // m_szJason, which is parsed into the document on the next line.
        std::vector<uint8_t> frame;
        MsgCodec::Encode(*msg, frame);
        documents.push_back(nlohmann::json::parse(msg->AsJason()->m_szJason.Value()));
    }
    for (auto _ : state) {
        for (const auto& document : documents) {
            // dump returns a new string each time, whereas EncodeAgain keeps one frame buffer.
            // nlohmann::json also keeps object keys sorted, so the text has the same values as the
            // body but perhaps in another order.
            const std::string text = document.dump();
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * documents.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NlohmannDumpSameValues);

// Values as the game sends them, not the round figures above: positions with
// all seven digits (alone and in a map's element list), unique ids near 2^62,
// chat lines and role texts of some hundred characters. A fixed seed keeps the set the same from run to run.
std::vector<std::unique_ptr<MsgBase>> RealisticMix() {
    // All values below come from this one engine, so an added, removed or moved draw changes every
    // value after it. The distributions may also give other numbers under another standard
    // library, as the standard does not fix their algorithm.
    std::mt19937_64 random(20261231);
    std::uniform_real_distribution<float> position(-5000.0f, 5000.0f);
    // The bounds are inclusive and the draw is uniform, so about half of the ids lie above 2^61.
    // Such ids have 19 digits and mostly cannot be held exactly in a double.
    std::uniform_int_distribution<int64_t> onlyId(int64_t{1} << 50, int64_t{1} << 62);
    const auto text = [&random](std::size_t length) {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,.!?";
        std::string s(length, ' ');
        // sizeof counts the closing zero byte, and the minus one keeps it out of the draw. The set
        // has no quote, backslash or control character, so these texts need no escaping in JSON.
        for (char& c : s) c = kLetters[random() % (sizeof kLetters - 1)];
        return s;
    };
    std::vector<std::unique_ptr<MsgBase>> mix;
    // Each of the 16 rounds adds one message of five kinds, 80 in all, with the kinds alternating
    // rather than grouped.
    for (int i = 0; i < 16; ++i) {
        auto sync = std::make_unique<Msg_C_S_ReqSynPos>();
        sync->Init(0);
        sync->nMapID = 400 + i;
        sync->fPosX = position(random);
        // The division brings the range from 5000 down to 5 either way, so this value has a small
        // whole part and a long fraction.
        sync->fPosY = position(random) / 1000.0f;
        sync->fPosZ = position(random);
        mix.push_back(std::move(sync));

        auto trap = std::make_unique<Msg_C_S_ReqAddTrap>();
        trap->Init(0);
        trap->lOnlyID = onlyId(random);
        trap->fPosX = position(random);
        trap->fPosY = position(random);
        trap->nStationID = 1000 + i;
        trap->nItemID = 40000 + i;
        mix.push_back(std::move(trap));

        auto role = std::make_unique<Msg_C_S_ReqChangeMainRolePos>();
        role->Init(0);
        role->strInfo = text(120);
        role->fPosX = position(random);
        role->fPosY = position(random);
        mix.push_back(std::move(role));

        auto points = std::make_unique<Msg_S_C_AckMapElement>();
        points->Init(0);
        points->nMapID = 400 + i;
        // Kept equal to the length of the list made on the next line.
        points->nElementMaxCount = 40;
        points->vecElement = std::vector<std::optional<S_SceneItemPoint>>(40, S_SceneItemPoint{});
        for (auto& p : *points->vecElement) {
            p->m_fPosX = position(random);
            p->m_fPosY = position(random) / 1000.0f;
            p->m_fPosZ = position(random);
            p->m_iTileIndex = static_cast<int32_t>(random() % 40000);
            p->m_itype = 22;
            // The remainder stays below 2,000,000,000, under the int32_t limit of 2,147,483,647,
            // so the cast cannot change the value.
            p->m_iID = static_cast<int32_t>(random() % 2000000000);
            p->m_iRotate = static_cast<int32_t>(random() % 360);
        }
        mix.push_back(std::move(points));

        auto chat = std::make_unique<Msg_C_S_ChatCommon>();
        chat->Init(0);
        chat->lOnlyID = onlyId(random);
        chat->strChatCommon = text(300);
        mix.push_back(std::move(chat));
    }
    return mix;
}

void BM_EncodeRealisticFrames(benchmark::State& state) { EncodeAgain(state, RealisticMix()); }
BENCHMARK(BM_EncodeRealisticFrames);

void BM_NlohmannDumpRealisticValues(benchmark::State& state) {
    std::vector<nlohmann::json> documents;
    for (auto& msg : RealisticMix()) {
        std::vector<uint8_t> frame;
        MsgCodec::Encode(*msg, frame);
        // AsJason is used without a null test, so each message of RealisticMix has to be a JSON
        // one. JsonMix filters its messages, RealisticMix does not.
        documents.push_back(nlohmann::json::parse(msg->AsJason()->m_szJason.Value()));
    }
    for (auto _ : state) {
        for (const auto& document : documents) {
            const std::string text = document.dump();
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * documents.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NlohmannDumpRealisticValues);

// One item record written (typed fields into slots, then the body), against
// the dump of a document holding its values.
void BM_ItemRecordWrite(benchmark::State& state) {
    S_CharItem item;
    const auto& text = ItemTexts().front();
    // Made with the JsonRaw tag as the target of a read. The text fills it, InitJson turns what
    // was read into typed fields, and InitData then sets up item, the record that the loop writes.
    S_CharItem read{JsonRaw{}};
    JsonReadContext context;
    nlohmann::json body;
    std::string error;
    // A failed parse skips ReadJsonBody through the short circuit. SkipWithError does not leave
    // the function: the lines below still run, and the timed loop then makes no pass.
    if (!JsonBodyReader::Parse(text, body, error) || !read.ReadJsonBody(body, context)) state.SkipWithError("refused");
    read.InitJson();
    item.InitData(read);
    std::string written;
    for (auto _ : state) {
        // WriteJson has to come before WriteJsonBody, which builds the text from the slots that
        // WriteJson fills.
        item.WriteJson();
        // Empties the text but in practice keeps its storage, so later passes need not allocate
        // for it again.
        written.clear();
        item.WriteJsonBody(written);
        benchmark::DoNotOptimize(written.data());
    }
    state.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ItemRecordWrite);

void BM_ItemNlohmannDump(benchmark::State& state) {
    // The same first text that BM_ItemRecordWrite loads, so the two rates are for one record with
    // the same values.
    const nlohmann::json document = nlohmann::json::parse(ItemTexts().front());
    for (auto _ : state) {
        const std::string text = document.dump();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ItemNlohmannDump);

void BM_DecodeMix(benchmark::State& state) {
    const Frames& f = MixFrames();
    for (auto _ : state) {
        for (const auto& frame : f.frames) {
            // The decoded message is destroyed at the end of each round, so its cleanup is part of
            // the measured time.
            auto msg = MsgCodec::Decode(frame);
            benchmark::DoNotOptimize(msg.get());
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * f.frames.size()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}
BENCHMARK(BM_DecodeMix);

std::vector<const std::vector<uint8_t>*> JsonFrames() {
    std::vector<const std::vector<uint8_t>*> json;
    for (const auto& frame : MixFrames().frames) {
        // Frames are dropped by bytes 9 and 10. The values 4 and 141 are tested on byte 9 alone,
        // while 0x76 drops a frame just when byte 10 is 0x0a; 0x76 followed by 0x0b stays in. The
        // ratios printed at the end compare this list with jsonBodies, which is chosen through
        // AsJason, so both must cover the same messages. Check this line whenever the mix changes.
        if (frame[9] != 4 && frame[9] != 141 && !(frame[9] == 0x76 && frame[10] == 0x0a)) json.push_back(&frame);
    }
    return json;
}

// The JSON bodies of the mix, decoded the way the codec does (one simdjson
// parse, members into the class, InitJson), against a bare DOM parse of the
// same text.
void BM_DecodeJsonBodies(benchmark::State& state) {
    const auto json = JsonFrames();
    for (auto _ : state) {
        for (const auto* frame : json) {
            auto msg = MsgCodec::Decode(*frame);
            benchmark::DoNotOptimize(msg.get());
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * json.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeJsonBodies);

// The same frames through the checked reading the codec used before: the
// syntax check, the tolerant nlohmann parse, members into the class, InitJson.
void BM_DecodeJsonBodiesChecked(benchmark::State& state) {
    const auto json = JsonFrames();
    for (auto _ : state) {
        for (const auto* frame : json) {
            // The first reading takes just the head and the raw body text. The type in that head
            // then picks the class which reads the text again, this time into its members.
            MsgJason bare;
            NativeCursor ptr(*frame);
            bare.Init(ptr);
            const std::string& text = bare.m_szJason.Value();
            // The mark ends the benchmark after the current pass; the remaining lines still run
            // for this frame.
            if (!JsonHelper::IsJson(text)) state.SkipWithError("a body is no JSON");
            std::unique_ptr<MsgJason> msg = NetworkMsg::CreateRaw(bare.m_sMsgHead.m_stMsgType);
            if (!msg->ReadJsonText(text)) state.SkipWithError("a body is refused");
            // ReadJsonText is given the body alone, so the head has to be carried over from the
            // first reading.
            msg->m_sMsgHead = bare.m_sMsgHead;
            msg->InitJson();
            benchmark::DoNotOptimize(msg.get());
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * json.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeJsonBodiesChecked);

void BM_PlainNlohmannParse(benchmark::State& state) {
    const Frames& f = MixFrames();
    for (auto _ : state) {
        for (const auto& body : f.jsonBodies) {
            // parse throws on text that is not JSON, and nothing here catches it, so a bad body
            // would end the whole run instead of marking one benchmark as failed.
            auto value = nlohmann::json::parse(body);
            benchmark::DoNotOptimize(value.size());
        }
    }
    state.counters["frames_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * f.jsonBodies.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainNlohmannParse);

// simdjson reads in wide blocks and needs spare bytes after the text, which padded_string
// provides. The copies are made before the timed loops, so the simdjson rates leave out the cost
// of padding.
std::vector<simdjson::padded_string> PaddedBodies() {
    std::vector<simdjson::padded_string> out;
    for (const auto& body : MixFrames().jsonBodies) out.emplace_back(body);
    return out;
}

void BM_SimdjsonDomParse(benchmark::State& state) {
    const auto bodies = PaddedBodies();
    // One parser serves all bodies and reuses its buffers. An element points into the parser and
    // is valid until the next parse, which is why value is used within its own round.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const auto& body : bodies) {
            simdjson::dom::element value;
            if (parser.parse(body).get(value) != simdjson::SUCCESS) state.SkipWithError("simdjson refused a body");
            benchmark::DoNotOptimize(value);
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * bodies.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimdjsonDomParse);

// Touches every key and value, as a decoder into classes must.
std::size_t WalkOnDemand(simdjson::ondemand::value value) {
    // The sum gives the optimizer a result that depends on each part read. Each value counts 1,
    // plus the length of its keys or text. For {"a":"xyz"} that is 1 for the object, 1 for the key
    // and 1 + 3 for the string, 6 in all.
    std::size_t seen = 1;
    switch (value.type()) {
        case simdjson::ondemand::json_type::object:
            for (auto field : value.get_object()) {
                // On-demand reading moves forward through the text, so the key is taken before the
                // value. A failed read makes value() throw simdjson_error.
                seen += field.unescaped_key().value().size();
                seen += WalkOnDemand(field.value());
            }
            break;
        case simdjson::ondemand::json_type::array:
            for (auto element : value.get_array()) seen += WalkOnDemand(element.value());
            break;
        case simdjson::ondemand::json_type::string:
            seen += value.get_string().value().size();
            break;
        case simdjson::ondemand::json_type::number:
            // get_double makes simdjson convert the digits, which is the work to be measured. The
            // number adds 1 if it is not zero, so 0 counts 1 in all and 5 counts 2.
            seen += static_cast<std::size_t>(value.get_double().value() != 0);
            break;
        case simdjson::ondemand::json_type::boolean:
            seen += static_cast<std::size_t>(value.get_bool().value());
            break;
        case simdjson::ondemand::json_type::null:
            break;
    }
    return seen;
}

void BM_SimdjsonOnDemandWalk(benchmark::State& state) {
    const auto bodies = PaddedBodies();
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        for (const auto& body : bodies) {
            // The document reads from the parser's state, so it must be finished before the next
            // iterate call; its scope inside the inner loop ensures that. get_value needs an
            // object or array at the top, as simdjson refuses a bare scalar there.
            simdjson::ondemand::document doc = parser.iterate(body);
            benchmark::DoNotOptimize(WalkOnDemand(doc.get_value().value()));
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * bodies.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimdjsonOnDemandWalk);

// 10,000 item records as the server writes them, each with its properties
// and holes.
const std::vector<std::string>& ItemTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        out.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            S_CharItem item;
            // The remainders make the fields repeat with different periods. For i = 1234 the id is
            // 1000 + 234 = 1234, the count 1 + 14 = 15, the quality 4 and the level 64. nOnlyInt
            // differs in every record and needs more than 32 bits.
            item.ustItemID = static_cast<uint16_t>(1000 + i % 500);
            item.ustItemCount = 1 + i % 20;
            item.nQuality = static_cast<uint16_t>(i % 6);
            item.nOnlyInt = 900000000000LL + i;
            item.nItemLevel = i % 90;
            for (int p = 0; p < 2; ++p) {
                S_ItemProperty pro;
                // For i = 1234, i % 7 is 2, so the two properties get (1, 2, 100) and (2, 12,
                // 100). Each goes into both lists.
                pro.SetData(p + 1, 10 * p + i % 7, 100);
                item.lstBasePro.push_back(pro);
                item.lstRandPro.push_back(pro);
            }
            item.lstHole = {0, 5003, 0};
            item.WriteJson();
            std::string text;
            item.WriteJsonBody(text);
            out.push_back(std::move(text));
        }
        return out;
    }();
    return texts;
}

// Each text read into a record by read, then to typed fields and back to text.
template <class Read>
void ItemRoundTrips(benchmark::State& state, Read read) {
    // Fetched before the loop, so that building the texts on first use is not timed.
    const auto& texts = ItemTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // A new record and context for each text, so nothing read from one can show up in the
            // next.
            S_CharItem item{JsonRaw{}};
            JsonReadContext context;
            if (!read(text, item, context)) state.SkipWithError("a record text is refused");
            // The order is fixed: read fills the slots, InitJson makes typed fields of them,
            // InitData passes these to a second record, and WriteJson fills that record's slots
            // for the body text.
            item.InitJson();
            S_CharItem out;
            out.InitData(item);
            out.WriteJson();
            std::string written;
            out.WriteJsonBody(written);
            benchmark::DoNotOptimize(written.size());
        }
    }
    state.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * texts.size()), benchmark::Counter::kIsRate);
}

void BM_ItemRecordRoundTrip(benchmark::State& state) {
    ItemRoundTrips(state, [](const std::string& text, S_CharItem& item, JsonReadContext& context) {
        nlohmann::json body;
        std::string error;
        return JsonBodyReader::Parse(text, body, error) && item.ReadJsonBody(body, context);
    });
}
BENCHMARK(BM_ItemRecordRoundTrip);

// The same through one simdjson parse, as the receive path reads.
void BM_ItemRecordRoundTripDom(benchmark::State& state) {
    // Kept across all texts, unlike the nlohmann value above, which is made anew for each. The
    // parsed element belongs to this document, so the lambda reads it into the record before the
    // next ParseObject.
    JsonDom document;
    ItemRoundTrips(state, [&document](const std::string& text, S_CharItem& item, JsonReadContext& context) {
        simdjson::dom::element body;
        return document.ParseObject(text, body) && item.ReadJsonDom(body, context);
    });
}
BENCHMARK(BM_ItemRecordRoundTripDom);

void BM_ItemPlainParseAndDump(benchmark::State& state) {
    const auto& texts = ItemTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            const std::string written = nlohmann::json::parse(text).dump();
            benchmark::DoNotOptimize(written.size());
        }
    }
    state.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * texts.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ItemPlainParseAndDump);

// Prints, after the table, how many times slower decoding a JSON body into
// its class is than parsing the same text into a bare DOM.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The library calls this as results come in, with the rates already worked out. They are noted
    // first, then passed to the base class, without which the usual table would not be printed.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const char* counter : {"frames_per_second", "records_per_second"}) {
                auto it = run.counters.find(counter);
                // The key is the full benchmark name. An argument added at registration changes
                // it, for example to BM_DecodeMix/8, and Finalize would no longer find the rate. A
                // second run under the same name replaces the first.
                if (it != run.counters.end()) rates_[run.benchmark_name()] = it->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Looking up a name that did not run, as under a filter, inserts 0. The tests for > 0
        // below then leave out its line and keep zero out of the divisions.
        const double decode = rates_["BM_DecodeJsonBodies"];
        if (decode > 0) {
            std::printf("JSON frames decoded into classes per second: %.0f; the same bodies, time against the "
                        "decode:\n",
                        decode);
            for (const char* reference : {"BM_DecodeJsonBodiesChecked", "BM_PlainNlohmannParse", "BM_SimdjsonDomParse",
                                          "BM_SimdjsonOnDemandWalk"}) {
                const double rate = rates_[reference];
                // Time per frame is the inverse of the rate, so decode / rate is the reference's
                // time over the decode's. With 500,000 decodes and 1,000,000 parses per second it
                // prints 0.500: the parse takes half as long.
                if (rate > 0) std::printf("  %-26s %10.0f per second  %.3f\n", reference, rate, decode / rate);
            }
        }
        const double encode = rates_["BM_EncodeMix"];
        const double decodeMix = rates_["BM_DecodeMix"];
        if (encode > 0 && decodeMix > 0) {
            std::printf("whole mix: encode %.0f, decode %.0f frames per second\n", encode, decodeMix);
        }
        const double encodeJson = rates_["BM_EncodeJsonFrames"];
        const double encodeFresh = rates_["BM_EncodeJsonFramesFresh"];
        const double dumpJson = rates_["BM_NlohmannDumpSameValues"];
        if (encodeJson > 0 && dumpJson > 0) {
            // The rates are divided the other way round to give times: 400,000 encoded against
            // 200,000 dumped per second is 0.50, so encoding takes half the time. An afresh value
            // of 0.00 means that benchmark did not run.
            std::printf("JSON frames encoded per second: %.0f (made afresh: %.0f); nlohmann dump of the same values: "
                        "%.0f; encode time / dump time = %.2f (afresh %.2f)\n",
                        encodeJson, encodeFresh, dumpJson, dumpJson / encodeJson,
                        encodeFresh > 0 ? dumpJson / encodeFresh : 0.0);
        }
        const double encodeReal = rates_["BM_EncodeRealisticFrames"];
        const double dumpReal = rates_["BM_NlohmannDumpRealisticValues"];
        if (encodeReal > 0 && dumpReal > 0) {
            std::printf("realistic values: %.0f frames encoded per second; nlohmann dump of the same values: %.0f; "
                        "encode time / dump time = %.2f\n",
                        encodeReal, dumpReal, dumpReal / encodeReal);
        }
        const double itemWrite = rates_["BM_ItemRecordWrite"];
        const double itemDump = rates_["BM_ItemNlohmannDump"];
        if (itemWrite > 0 && itemDump > 0) {
            std::printf("S_CharItem written per second: %.0f; nlohmann dump of its values: %.0f; write time / dump "
                        "time = %.2f\n",
                        itemWrite, itemDump, itemDump / itemWrite);
        }
        const double record = rates_["BM_ItemRecordRoundTrip"];
        const double dump = rates_["BM_ItemPlainParseAndDump"];
        if (record > 0 && dump > 0) {
            // Here the quotient is the plain rate over the record rate: 30,000 against 20,000
            // gives 1.50, so a record takes one and a half times as long as the plain parse and
            // dump.
            std::printf("S_CharItem records to typed fields and back per second: %.0f; plain nlohmann parse and "
                        "dump per second: %.0f; plain / record = %.2f\n",
                        record, dump, dump / record);
        }
        const double recordDom = rates_["BM_ItemRecordRoundTripDom"];
        if (recordDom > 0 && dump > 0) {
            std::printf("the same read through one simdjson parse: %.0f per second; plain / record = %.2f\n",
                        recordDom, dump / recordDom);
        }
    }

private:
    // Filled by ReportRuns during the run and read in Finalize, by benchmark name.
    std::map<std::string, double> rates_;
};

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argc and argv, so whatever is left for the next line is
    // unknown and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    // Passing the reporter is why this file has its own main instead of BENCHMARK_MAIN. It takes
    // the place of the default display, and its Finalize prints the ratios before this call
    // returns.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
