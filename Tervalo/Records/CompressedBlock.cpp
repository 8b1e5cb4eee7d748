#include "Tervalo/Records/CompressedBlock.h"

#include <string_view>

#include "Stage/runtime/Utf8.h"
#include "Utilites/Crypto/CMD5DLL.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Json/JsonBodyReader.h"

std::optional<std::vector<uint8_t>> CompressedBlock::GetServerUnCompress(std::span<const uint8_t> bySrc,
                                                                        int nDataLength) {
    std::optional<std::vector<uint8_t>> buff = CMD5DLL::UnCompress(bySrc, kMaxOutput);
    if (!buff) {
        DebugCustom::LogError("GetServerUnCompress buff == null");
        return std::nullopt;
    }
    if (nDataLength >= 1 && buff->size() != static_cast<std::size_t>(nDataLength)) {
        DebugCustom::LogError("GetServerUnCompress " + std::to_string(buff->size()) + " != " +
                              std::to_string(nDataLength));
        return std::nullopt;
    }
    return buff;
}

bool CompressedBlock::ParseObject(const std::vector<uint8_t>& bytes, const char* what, nlohmann::json& body) {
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

void CompressedBlock::LogRefused(const char* what, const JsonReadContext& context) {
    DebugCustom::LogError(std::string(what) + ": the unpacked block is refused: member \"" + context.key + "\" " +
                          context.problem);
}
