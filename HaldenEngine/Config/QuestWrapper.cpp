#include "HaldenEngine/Config/QuestWrapper.h"

#include "Utilites/DebugCustom.h"

#include <exception>
#include <filesystem>

void QuestWrapper::Load(std::span<const std::uint8_t> data, int nQuestID, stage::TextEncoding /*encoding*/) {
    SetQuestRawByte(nQuestID, std::vector<std::uint8_t>(data.begin(), data.end()));
}

void QuestWrapper::Load(const std::string& strPath, int nQuestID, stage::TextEncoding encoding) {
    std::error_code ec;
    if (!std::filesystem::exists(strPath, ec)) return;
    try {
        std::string error;
        auto reader = stage::TextReader::OpenFile(strPath, encoding, error);
        if (!reader) {
            DebugCustom::LogError(error);
            return;
        }
        ParseQuest(*reader, nQuestID, encoding);
    } catch (const std::exception& e) {
        DebugCustom::LogError(e.what());
    }
}

void QuestWrapper::ParseQuestFromBytes(std::span<const std::uint8_t> data, int nQuestID,
                                       stage::TextEncoding encoding) {
    stage::TextReader reader(data, encoding);
    ParseQuest(reader, nQuestID, encoding);
}
