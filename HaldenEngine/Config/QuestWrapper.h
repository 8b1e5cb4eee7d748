#pragma once
// The base of a quest file reader. From the pack a reader receives each
// file's bytes unparsed (SetQuestRawByte) and parses them when it chooses
// (ParseQuestFromBytes); a raw file is parsed at once. No quest syntax is
// fixed here; each reader class defines its own.

#include "Stage/runtime/TextEncoding.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QuestWrapper {
public:
    QuestWrapper() = default;
    virtual ~QuestWrapper() = default;
    QuestWrapper(const QuestWrapper&) = delete;
    QuestWrapper& operator=(const QuestWrapper&) = delete;

    // The readers' common slots, in this order.
    virtual void Save() {}
    virtual void Clear() {}
    // Hands the bytes on unparsed.
    virtual void Load(std::span<const std::uint8_t> data, int nQuestID, stage::TextEncoding encoding);
    // Parses an existing file at once (opened for reading only); a missing
    // file does nothing; a read or parse error is logged with its message.
    virtual void Load(const std::string& strPath, int nQuestID, stage::TextEncoding encoding);
    virtual void ParseQuest(stage::TextReader& /*fRead*/, int /*nQuestID*/, stage::TextEncoding /*encoding*/) {}
    virtual void SetQuestRawByte(int /*iQuestID*/, std::vector<std::uint8_t> /*quest*/) {}

    // A text reader over the bytes (a byte-order mark overrides the encoding)
    // handed to ParseQuest.
    void ParseQuestFromBytes(std::span<const std::uint8_t> data, int nQuestID, stage::TextEncoding encoding);
};
