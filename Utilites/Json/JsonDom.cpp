#include "Utilites/Json/JsonDom.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "Utilites/Json/JsonBodyReader.h"

// A parser and its padded input buffer, kept between texts so that a steady
// stream of bodies allocates nothing once they have grown.
struct JsonDom::Parser {
    simdjson::dom::parser parser;
    std::unique_ptr<char[]> input;
    std::size_t inputCapacity = 0;
    bool ready = false;

    simdjson::error_code Parse(std::string_view text, simdjson::dom::element& root) {
        if (!ready) {
            // simdjson counts a scalar inside the deepest object as a level of
            // its own; the nesting of brackets is measured on the tape.
            if (parser.allocate(4096, JsonBodyReader::kMaxDepth + 1) != simdjson::SUCCESS) {
                return simdjson::MEMALLOC;
            }
            ready = true;
        }
        if (text.size() + simdjson::SIMDJSON_PADDING > inputCapacity) {
            inputCapacity = text.size() + text.size() / 2 + simdjson::SIMDJSON_PADDING;
            input = std::make_unique<char[]>(inputCapacity);
        }
        if (!text.empty()) std::memcpy(input.get(), text.data(), text.size());
        std::memset(input.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        return parser.parse(input.get(), text.size(), false).get(root);
    }
};

namespace {

JsonDom::Parser& ThreadParser() {
    thread_local JsonDom::Parser parser;
    return parser;
}

// Parses the text, and when simdjson refuses only what the checked reading
// mends (ill-formed UTF-8, raw control characters inside strings), the text
// as the checked reading mends it.
bool ParseMended(JsonDom::Parser& state, std::string_view text, simdjson::dom::element& root) {
    const simdjson::error_code error = state.Parse(text, root);
    if (error == simdjson::SUCCESS) return true;
    if (error != simdjson::UTF8_ERROR && error != simdjson::UNESCAPED_CHARS) return false;
    JsonBodyReader::Prepared prepared;
    std::string reason;
    if (!JsonBodyReader::Prepare(text, prepared, reason)) return false;
    return state.Parse(prepared.text, root) == simdjson::SUCCESS;
}

// Whether the document holds what the checked reading refuses and simdjson
// takes: brackets nested deeper than JsonBodyReader::kMaxDepth, or, with
// syntaxCheck, an array directly inside an array. From the parser's tape: one
// word per value (two for a number), containers opened by '[' or '{' and
// closed by ']' or '}'.
bool RefusedByTheCheckedReading(const simdjson::dom::parser& parser, bool syntaxCheck) {
    const std::uint64_t* tape = parser.doc.tape.get();
    const std::size_t end = static_cast<std::size_t>(tape[0] & 0xFFFFFFFFFFFFFFULL);
    bool inArray[JsonBodyReader::kMaxDepth] = {};
    int depth = 0;
    for (std::size_t i = 1; i < end;) {
        switch (static_cast<char>(tape[i] >> 56)) {
            case '[':
                if ((syntaxCheck && depth > 0 && inArray[depth - 1]) || depth == JsonBodyReader::kMaxDepth) return true;
                inArray[depth++] = true;
                ++i;
                break;
            case '{':
                if (depth == JsonBodyReader::kMaxDepth) return true;
                inArray[depth++] = false;
                ++i;
                break;
            case ']':
            case '}':
                --depth;
                ++i;
                break;
            case 'l':
            case 'u':
            case 'd':
                i += 2;
                break;
            default:
                ++i;
                break;
        }
    }
    return false;
}

bool IsTrimmed(char c) { return c == '\r' || c == '\n' || c == ' '; }

}  // namespace

JsonDom::JsonDom() = default;
JsonDom::~JsonDom() = default;

bool JsonDom::ParseReceived(std::string_view text, simdjson::dom::element& root) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin])) ++begin;
    while (end > begin && IsTrimmed(text[end - 1])) --end;
    if (end - begin < 2 || text[begin] != '{' || text[end - 1] != '}') return false;
    Parser& parser = ThreadParser();
    if (!ParseMended(parser, text, root)) return false;
    if (root.type() != simdjson::dom::element_type::OBJECT) return false;
    return !RefusedByTheCheckedReading(parser.parser, true);
}

bool JsonDom::ParseObject(std::string_view text, simdjson::dom::element& root) {
    if (!parser_) parser_ = std::make_unique<Parser>();
    return ParseMended(*parser_, text, root) && root.type() == simdjson::dom::element_type::OBJECT &&
           !RefusedByTheCheckedReading(parser_->parser, false);
}
