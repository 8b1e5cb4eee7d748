#include "HaldenEngine/Config/IniPackParser.h"

#include "HaldenEngine/Config/ConfigPackCursor.h"
#include "HaldenEngine/Config/IniManager.h"
#include "Stage/runtime/SafePath.h"
#include "Utilites/DebugCustom.h"

#include <exception>

namespace {

// Per entry at least the number and the body length.
constexpr std::size_t kMinEntryBytes = 8;

}  // namespace

bool IniPackParser::Parse() {
    if (m_pack.empty()) {
        m_report.FailPack("the pack holds no bytes");
        return false;
    }
    ConfigPackCursor cursor(m_pack);
    std::string problem;
    const int entries = cursor.ReadEntryCount(kMinEntryBytes, problem);
    if (entries == 0) m_report.FailPack(problem);
    IniManager& manager = IniManager::GetInstance();
    for (int i = 0; i < entries; ++i) {
        std::uint32_t number = 0;
        std::span<const std::uint8_t> body;
        std::int32_t length = 0;
        if (!cursor.ReadUInt32(number)) {
            m_report.Fail(i, -1, {}, "the container ends inside the entry");
            break;
        }
        const auto reader = manager.GetOrCreateGetIni(number);
        if (!cursor.ReadField(body, length)) {
            m_report.Fail(i, number, {}, "the body length " + std::to_string(length) + " passes the " +
                                             std::to_string(cursor.Remaining()) + " bytes that remain");
            break;
        }
        if (!reader) {
            DebugCustom::Log("failed to load Ini ID:" + std::to_string(number));
            continue;
        }
        std::string reason;
        const auto text = m_codec.OpenBody(body, reason);
        if (!text) {
            m_report.Fail(i, number, {}, reason);
            continue;
        }
        try {
            reader->Load(*text, stage::TextEncoding::Utf8);
        } catch (const std::exception& e) {
            m_report.Fail(i, number, {}, std::string("the reader failed: ") + e.what());
        }
    }
    std::vector<std::uint8_t>().swap(m_pack);
    return true;
}

bool IniPackParser::ParseRaw(const std::filesystem::path& configFolder) {
    IniManager& manager = IniManager::GetInstance();
    const auto* names = manager.GetIniNames();
    if (names == nullptr) return true;
    int index = 0;
    for (const auto& [number, name] : *names) {
        const int entry = index++;
        const auto reader = manager.GetOrCreateGetIni(number);
        if (!reader) continue;
        const bool item = name.find("item") != std::string::npos;
        const auto joined = stage::SafePath::JoinUnder(configFolder.string(), name + (item ? ".pak" : ".ini"));
        if (!joined) {
            m_report.Fail(entry, number, name,
                          std::string("the file name is no safe path (") + stage::PathRefusalName(joined.refusal) + ")");
            continue;
        }
        reader->Load(joined.path, item ? stage::TextEncoding::Default : stage::TextEncoding::Utf8);
    }
    return true;
}
