/*
 * Feeds INI text to the readers that IniManager creates on demand, from one pack or from separate
 * raw files. Parse lets WalkNumberedPack drive: one callback finds the reader, the other loads the
 * opened text into it. ParseRaw instead loops over the registered names, so with no name recorded
 * it succeeds without reading anything.
 */
#include "HaldenEngine/Config/IniPackParser.h"

#include "HaldenEngine/Config/IniManager.h"
#include "HaldenEngine/Config/NumberedPackWalk.h"
#include "Stage/runtime/SafePath.h"
#include "Utilites/Logging/DebugCustom.h"


bool IniPackParser::Parse() {
    if (!HoldsBytes()) return false;
    IniManager& manager = IniManager::GetInstance();
    WalkNumberedPack(
        m_pack, m_codec, m_report,
        [&manager](std::uint32_t number) {
            auto reader = manager.GetOrCreateGetIni(number);
            if (!reader) DebugCustom::Log("failed to load Ini ID:" + std::to_string(number));
            return reader;
        },
        [](const auto& reader, std::uint32_t, const auto& text) { reader->Load(text, stage::TextEncoding::Utf8); });
    // Released only after the walk, which reads its entry bodies as spans into m_pack.
    ReleasePack();
    return true;
}

bool IniPackParser::ParseRaw(const std::filesystem::path& configFolder) {
    IniManager& manager = IniManager::GetInstance();
    const auto* names = manager.GetIniNames();
    if (names == nullptr) return true;
    int index = 0;
    for (const auto& [number, name] : *names) {
        // Counted before the skips, so a reported index is the position among all registered
        // names.
        const int entry = index++;
        const auto reader = manager.GetOrCreateGetIni(number);
        if (!reader) continue;
        // The match is case-sensitive: "itemlist" gives itemlist.pak, "ItemList" gives
        // ItemList.ini.
        const bool item = name.find("item") != std::string::npos;
        const auto joined = stage::SafePath::JoinUnder(configFolder.string(), name + (item ? ".pak" : ".ini"));
        if (!joined) {
            FailUnsafeName(entry, number, name, "file", joined.refusal);
            continue;
        }
        reader->Load(joined.path, item ? stage::TextEncoding::Default : stage::TextEncoding::Utf8);
    }
    return true;
}
