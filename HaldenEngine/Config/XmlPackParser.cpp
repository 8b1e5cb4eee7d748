/*
 * Hands XML texts to the one receiver held by XMLManager, in a single pass without pauses. Parse
 * walks the pack with a local cursor, opens names and bodies through the codec and then releases
 * the pack. ParseRaw goes through XMLManager's file names and LoadSceneMonsterConfig builds one
 * scene path; both give the receiver a path under "config". Entry failures go to m_report, and the
 * walk goes on while the next entry can still be found.
 */
#include "HaldenEngine/Config/XmlPackParser.h"

#include "HaldenEngine/Config/ConfigPackCursor.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/runtime/TextFormat.h"
#include "Utilites/Config/GlobleConfig.h"

#include <exception>

namespace {

// Per entry at least the two lengths.
constexpr std::size_t kMinEntryBytes = 8;

std::string_view AsText(std::span<const std::uint8_t> b) {
    return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
}

}  // namespace

bool XmlPackParser::Parse() {
    if (!HoldsBytes()) return false;
    ConfigPackCursor cursor(m_pack);
    std::string problem;
    const int entries = cursor.ReadEntryCount(kMinEntryBytes, problem);
    // With no entries the loop is passed over, yet the pack is released and the result is true;
    // false is kept for a pack without bytes.
    if (entries == 0) m_report.FailPack(problem);
    XMLWrapper* receiver = XMLManager::GetInstance().GetOrCreateGetXML({});
    for (int i = 0; i < entries; ++i) {
        std::span<const std::uint8_t> nameField;
        std::span<const std::uint8_t> body;
        std::int32_t length = 0;
        if (!cursor.ReadField(nameField, length)) {
            m_report.Fail(i, -1, {}, "the name length " + std::to_string(length) + " passes the " +
                                         std::to_string(cursor.Remaining()) + " bytes that remain");
            break;
        }
        // Opened before the body is read, so that a bad body length can be reported with the name.
        // A name that does not decipher is dealt with only after the body, when the cursor stands
        // on the next entry.
        const std::optional<std::string> name = ConfigPackCodec::OpenName(nameField);
        if (!cursor.ReadField(body, length)) {
            m_report.Fail(i, -1, name ? *name : AsText(nameField),
                          "the body length " + std::to_string(length) + " passes the " +
                              std::to_string(cursor.Remaining()) + " bytes that remain");
            break;
        }
        if (!name) {
            m_report.Fail(i, -1, AsText(nameField), "the name does not decipher");
            continue;
        }
        // Without a receiver the walk still goes on, so damaged lengths and names are reported.
        if (receiver == nullptr) continue;
        std::string reason;
        const auto text = m_codec.OpenBody(body, reason);
        if (!text) {
            m_report.Fail(i, -1, *name, reason);
            continue;
        }
        // An exception from the receiver costs only its own entry; the walk continues.
        try {
            receiver->Load(*text, *name, stage::TextEncoding::Utf8);
        } catch (const std::exception& e) {
            m_report.Fail(i, -1, *name, std::string("the receiver failed: ") + e.what());
        }
    }
    ReleasePack();
    return true;
}

bool XmlPackParser::ParseRaw(const std::filesystem::path& configFolder) {
    XMLManager& manager = XMLManager::GetInstance();
    const std::string base = (configFolder / "config").string();
    int index = 0;
    for (const auto& [key, value] : manager.GetXMLNames()) {
        const int entry = index++;
        XMLWrapper* receiver = manager.GetOrCreateGetXML(key);
        if (receiver == nullptr) break;
        const auto joined = stage::SafePath::JoinUnder(base, value);
        if (!joined) {
            FailUnsafeName(entry, -1, value, "file", joined.refusal);
            continue;
        }
        receiver->Load(joined.path, key, stage::TextEncoding::Utf8);
    }
    return true;
}

bool XmlPackParser::LoadSceneMonsterConfig(const std::filesystem::path& configFolder, std::uint32_t uMapID,
                                           std::uint32_t uMaplevel) {
    if (!GlobleConfig::IsLoadRawResource()) return false;
    XMLManager& manager = XMLManager::GetInstance();
    for (const auto& [key, value] : manager.GetXMLNames()) {
        // A single empty name in the list is enough to refuse the scene load; an empty list is
        // not.
        if (value.empty()) return false;
    }
    XMLWrapper* receiver = manager.GetOrCreateGetXML({});
    if (receiver == nullptr) return false;
    // Map 12 at level 3 gives World/Scene-12/Scene-12/Scene-12.M3.monstercfg.xml; level 0 leaves
    // out the ".M3" part.
    const std::string name =
        uMaplevel != 0
            ? stage::Format("World/Scene-{0}/Scene-{1}/Scene-{2}.M{3}.monstercfg.xml", uMapID, uMapID, uMapID, uMaplevel)
            : stage::Format("World/Scene-{0}/Scene-{1}/Scene-{2}.monstercfg.xml", uMapID, uMapID, uMapID);
    const auto joined = stage::SafePath::JoinUnder((configFolder / "config").string(), name);
    if (!joined) return false;
    // The receiver gets an empty name with this path. The true that follows means the path was
    // handed on, not that a file was read.
    receiver->Load(joined.path, std::string(), stage::TextEncoding::Utf8);
    return true;
}
