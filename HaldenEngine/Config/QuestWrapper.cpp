/*
 * Passes quest data to the reader class: pack bytes are stored for later, while files are parsed
 * straight away.
 */
#include "HaldenEngine/Config/QuestWrapper.h"

#include "HaldenEngine/Config/ConfigTextFile.h"

#include <filesystem>

// Copies the bytes because the span only borrows them. The encoding is dropped here, so
// ParseQuestFromBytes must be given it again.
void QuestWrapper::Load(std::span<const std::uint8_t> data, int nQuestID, stage::TextEncoding /*encoding*/) {
    SetQuestRawByte(nQuestID, std::vector<std::uint8_t>(data.begin(), data.end()));
}

void QuestWrapper::Load(const std::string& strPath, int nQuestID, stage::TextEncoding encoding) {
    std::error_code ec;
    // With the error code, a failed check does not throw and counts as a missing file.
    if (!std::filesystem::exists(strPath, ec)) return;
    ConfigTextFile::Read(strPath, encoding,
                         [&](stage::TextReader& reader) { ParseQuest(reader, nQuestID, encoding); });
}

void QuestWrapper::ParseQuestFromBytes(std::span<const std::uint8_t> data, int nQuestID,
                                       stage::TextEncoding encoding) {
    stage::TextReader reader(data, encoding);
    ParseQuest(reader, nQuestID, encoding);
}
