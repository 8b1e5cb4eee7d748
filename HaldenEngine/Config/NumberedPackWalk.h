#pragma once
// The walk shared by the packs whose entries carry a number and no name (the
// INI and quest packs): int32 count, then per entry uint32 number, int32
// length and the body (the text, gzip-compressed, then enciphered with the
// file key).
//
// resolve(number) gives the entry's reader, or null for a number nobody
// registered (the entry is skipped by its length); deliver(reader, number,
// text) hands the opened text over. An entry that does not open, or whose
// reader throws, is recorded and skipped; an empty pack, a count that cannot
// fit the bytes or a length past the end are recorded and end the walk.

#include "HaldenEngine/Config/ConfigPackCodec.h"
#include "HaldenEngine/Config/ConfigPackCursor.h"
#include "HaldenEngine/Config/ConfigPackReport.h"

#include <cstdint>
#include <exception>
#include <span>
#include <string>

template <class Resolve, class Deliver>
void WalkNumberedPack(std::span<const std::uint8_t> pack, ConfigPackCodec& codec, ConfigPackReport& report,
                      Resolve&& resolve, Deliver&& deliver) {
    // Per entry at least the number and the body length.
    constexpr std::size_t kMinEntryBytes = 8;
    ConfigPackCursor cursor(pack);
    std::string problem;
    const int entries = cursor.ReadEntryCount(kMinEntryBytes, problem);
    if (entries == 0) report.FailPack(problem);
    for (int i = 0; i < entries; ++i) {
        std::uint32_t number = 0;
        std::span<const std::uint8_t> body;
        std::int32_t length = 0;
        if (!cursor.ReadUInt32(number)) {
            report.Fail(i, -1, {}, "the container ends inside the entry");
            break;
        }
        const auto reader = resolve(number);
        if (!cursor.ReadField(body, length)) {
            report.Fail(i, number, {}, "the body length " + std::to_string(length) + " passes the " +
                                           std::to_string(cursor.Remaining()) + " bytes that remain");
            break;
        }
        if (!reader) continue;
        std::string reason;
        const auto text = codec.OpenBody(body, reason);
        if (!text) {
            report.Fail(i, number, {}, reason);
            continue;
        }
        try {
            deliver(reader, number, *text);
        } catch (const std::exception& e) {
            report.Fail(i, number, {}, std::string("the reader failed: ") + e.what());
        }
    }
}
