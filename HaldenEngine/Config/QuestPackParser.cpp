/*
 * Hands quest files to the readers held by QuestManager, from one pack or from raw files. Both
 * ways pass the file number along, so one reader can tell its files apart.
 */
#include "HaldenEngine/Config/QuestPackParser.h"

#include "HaldenEngine/Config/NumberedPackWalk.h"
#include "HaldenEngine/Config/QuestManager.h"
#include "Stage/runtime/SafePath.h"


bool QuestPackParser::Parse() {
    if (!HoldsBytes()) return false;
    QuestManager& manager = QuestManager::GetInstance();
    manager.GetOrCreateGetQuest(kFirstQuestFile);
    WalkNumberedPack(
        m_pack, m_codec, m_report, [&manager](std::uint32_t number) { return manager.GetOrCreateGetQuest(number); },
        [](const auto& reader, std::uint32_t number, const auto& text) {
            // The cast wraps above 2147483647: number 4294967295 arrives as -1. The base Load
            // copies the bytes, so they outlive the opened text.
            reader->Load(text, static_cast<int>(number), stage::TextEncoding::Utf8);
        });
    ReleasePack();
    return true;
}

bool QuestPackParser::ParseRaw(const std::filesystem::path& configFolder) {
    QuestManager& manager = QuestManager::GetInstance();
    const auto* names = manager.GetQuestNames();
    if (names == nullptr) return true;
    int index = 0;
    for (const auto& [number, name] : *names) {
        const int entry = index++;
        const auto reader = manager.GetOrCreateGetQuest(number);
        // A number without a reader is passed over before its name is checked, so an unsafe name
        // there goes unreported.
        if (!reader) continue;
        const auto joined = stage::SafePath::JoinUnder(configFolder.string(), name + ".quest");
        if (!joined) {
            FailUnsafeName(entry, number, name, "file", joined.refusal);
            continue;
        }
        reader->Load(joined.path, static_cast<int>(number), stage::TextEncoding::Utf8);
    }
    return true;
}
