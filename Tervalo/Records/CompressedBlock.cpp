/*
 * Unpacks compressed blocks and reads the bytes as one JSON object. ReadBlock tries simdjson first
 * and falls back to the nlohmann parse when that does not yield an object. Both paths fill the
 * same context, from which a refusal by the record is logged.
 */
#include "Tervalo/Records/CompressedBlock.h"

#include <string_view>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "Stage/runtime/Utf8.h"
#include "Utilites/Crypto/CMD5DLL.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "Utilites/Json/JsonDom.h"

std::optional<std::vector<uint8_t>> CompressedBlock::GetServerUnCompress(std::span<const uint8_t> bySrc,
                                                                        int nDataLength) {
    std::optional<std::vector<uint8_t>> buff = CMD5DLL::UnCompress(bySrc, kMaxOutput);
    if (!buff) {
        DebugCustom::LogError("GetServerUnCompress buff == null");
        return std::nullopt;
    }
    // An expected length of 0 or less skips the check. With 100 expected, 98 unpacked bytes are
    // refused even though unpacking itself succeeded.
    if (nDataLength >= 1 && buff->size() != static_cast<std::size_t>(nDataLength)) {
        DebugCustom::LogError("GetServerUnCompress " + std::to_string(buff->size()) + " != " +
                              std::to_string(nDataLength));
        return std::nullopt;
    }
    return buff;
}

bool CompressedBlock::ParseObject(const std::vector<uint8_t>& bytes, const char* what, nlohmann::json& body) {
    // Invalid UTF-8 is repaired before parsing, so a block that simdjson rejects for its encoding
    // can still be read here.
    const std::string text =
        stage::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::string error;
    if (!JsonBodyReader::Parse(text, body, error) || !body.is_object()) {
        DebugCustom::LogError(std::string(what) + ": the unpacked block is not a JSON object" +
                              (error.empty() ? std::string() : " (" + error + ")"));
        return false;
    }
    return true;
}

bool CompressedBlock::ReadBlock(const std::vector<uint8_t>& bytes, const char* what,
                                const std::function<bool(const simdjson::dom::element&, JsonReadContext&)>& readDom,
                                const std::function<bool(const nlohmann::json&, JsonReadContext&)>& readChecked) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    JsonReadContext context;
    bool read = false;
    // A document of its own: the blocks are large and few, and its memory
    // goes with it.
    JsonDom document;
    simdjson::dom::element root;
    if (document.ParseObject(text, root)) {
        // A refusal by the record is final: the checked parse is for text the first parse could
        // not take, not a second try at the members.
        read = readDom(root, context);
    } else {
        nlohmann::json body;
        // ParseObject has already logged the reason, so this return bypasses LogRefused, whose
        // context no reader has filled yet.
        if (!ParseObject(bytes, what, body)) return false;
        read = readChecked(body, context);
    }
    if (!read) LogRefused(what, context);
    return read;
}

void CompressedBlock::LogRefused(const char* what, const JsonReadContext& context) {
    DebugCustom::LogError(std::string(what) + ": the unpacked block is refused: member \"" + context.key + "\" " +
                          context.problem);
}
