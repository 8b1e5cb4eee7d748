#pragma once
// The compressed JSON blocks that binary replies carry (SCompressData, the
// assembled player data): unpacked through the network plug-in's stand-in
// with its 4 MiB output cap, then read as the JSON object of one record whose
// InitJson runs. The world subsystem's LogicCommonNet.GetServerUnCompress is
// this unpacking; the reply handlers use ReadRecord.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Utilites/Json/JsonReadContext.h"

class SCompressData;

class CompressedBlock {
public:
    static constexpr int kMaxOutput = 4194304;

    // The unpacked bytes, or nothing: "GetServerUnCompress buff == null" is
    // logged when unpacking fails (damaged data, more than 4 MiB), and
    // "GetServerUnCompress <got> != <expected>" when nDataLength is 1 or more
    // and the unpacked length differs.
    static std::optional<std::vector<uint8_t>> GetServerUnCompress(std::span<const uint8_t> bySrc, int nDataLength);

    // The block unpacked and read as one record of type R (built as the JSON
    // reader builds it, then InitJson). Nothing, with the reason logged, when
    // the block does not unpack, is not one JSON object, or holds a member of
    // the wrong kind. nDataLength as for GetServerUnCompress (0: no check).
    // `accept`, when given, sees the record as the text made it, before
    // InitJson fills in the parts the text lacked; false refuses the record
    // (the caller logs why).
    template <class R>
    static std::optional<R> ReadRecord(std::span<const uint8_t> bySrc, int nDataLength, const char* what,
                                       const std::function<bool(const R&)>& accept = {}) {
        std::optional<std::vector<uint8_t>> bytes = GetServerUnCompress(bySrc, nDataLength);
        if (!bytes) return std::nullopt;
        return ParseRecord<R>(*bytes, what, accept);
    }

    // Unpacked bytes read as one record of type R, as ReadRecord reads them.
    template <class R>
    static std::optional<R> ParseRecord(const std::vector<uint8_t>& bytes, const char* what,
                                        const std::function<bool(const R&)>& accept = {}) {
        R record{JsonRaw{}};
        const bool read = ReadBlock(
            bytes, what, [&](const simdjson::dom::element& body, JsonReadContext& context) {
                return record.ReadJsonDom(body, context);
            },
            [&](const nlohmann::json& body, JsonReadContext& context) { return record.ReadJsonBody(body, context); });
        if (!read || (accept && !accept(record))) return std::nullopt;
        record.InitJson();
        return record;
    }

    template <class R>
    static std::optional<R> ReadRecord(const SCompressData& block, const char* what);

private:
    // The unpacked text read by one simdjson parse where it can (readDom),
    // else by the checked parse (readChecked); false, logged, when the text is
    // not one JSON object or the record refuses it.
    static bool ReadBlock(const std::vector<uint8_t>& bytes, const char* what,
                          const std::function<bool(const simdjson::dom::element&, JsonReadContext&)>& readDom,
                          const std::function<bool(const nlohmann::json&, JsonReadContext&)>& readChecked);
    static bool ParseObject(const std::vector<uint8_t>& bytes, const char* what, nlohmann::json& body);
    static void LogRefused(const char* what, const JsonReadContext& context);
};

#include "Tervalo/Records/SCompressData.h"

template <class R>
std::optional<R> CompressedBlock::ReadRecord(const SCompressData& block, const char* what) {
    return ReadRecord<R>(std::span<const uint8_t>(block.m_nDataInfo), block.nDataLength, what);
}
