#pragma once
// Walks the quest pack (or, when resources are read raw, one file per
// registered quest number) and hands each file to its reader from
// QuestManager: pack bytes unparsed, raw files parsed at once.
//
// The container: int32 count, then per entry uint32 quest file number, int32
// length and the body (the text, gzip-compressed, then enciphered with the
// file key). The reader of quest file 3101 is created before any entry,
// whether or not the pack holds it. An entry without a reader is read and
// dropped.
//
// An entry that does not decipher or decompress is logged with its index and
// number, skipped and recorded in Report(); an empty pack, a count that
// cannot fit the bytes or a length past the end are recorded and end the walk.

#include "HaldenEngine/Config/ConfigPackParser.h"

#include <cstdint>
#include <filesystem>
#include <vector>

class QuestPackParser : public ConfigPackParser {
public:
    // The quest file whose reader always exists after a pack load.
    static constexpr std::uint32_t kFirstQuestFile = 3101;

    QuestPackParser() : ConfigPackParser("quest") {}
    explicit QuestPackParser(std::vector<std::uint8_t> pack) : ConfigPackParser("quest", std::move(pack)) {}

    // False when the pack holds no bytes; true otherwise.
    bool Parse();
    // Raw mode: configFolder/<name>.quest for each registered name, as UTF-8.
    bool ParseRaw(const std::filesystem::path& configFolder);
};
