/*
 * Reads the share texts and the game's name from XML and picks a share text at random. The texts
 * and the name live in this object, but the advert switch is held in ServerSwitches, so both
 * accessors go there and see changes made by others. LoadXML replaces the texts and then has the
 * settings screen refreshed.
 */
#include "Tervalo/Account/ShareTextXML.h"

#include <cstdint>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Text/XML.h"

void ShareTextXML::LoadXML(const std::string& content) {
    // Only the texts are cleared; the name stays until a "game" element sets it.
    m_lstAllText.clear();
    ReadXML(content);
    if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) settings->InitShow();
}

void ShareTextXML::ReadXML(const std::string& content) {
    const XML::Result doc = XML::Read(content);
    if (!doc) return DebugCustom::LogError("ShareTextXML: " + doc.error);
    for (const XML::Element& e : doc.root->children) {
        if (e.tag == "share") {
            // A "share" without "text" still adds a null entry, which can be drawn and then yields
            // an empty string.
            m_lstAllText.push_back(e.Attribute("text"));
        } else if (e.tag == "game") {
            const stage::NullableString name = e.Attribute("name");
            m_strGameName = name.IsNull() ? std::string() : name.Value();
            const stage::NullableString open = e.Attribute("openAdver");
            std::int32_t nOpen = 0;
            if (open.IsNull() || !stage::TryParseInt32(open.Value(), nOpen))
                return DebugCustom::LogError("ShareTextXML: openAdver is not a whole number");
            // A value of 0 leaves the switch as it is and does not turn it off.
            if (nOpen != 0) SetOpenAdver(true);
        }
    }
}

std::string ShareTextXML::GetRandShareText() const {
    // The literal word, not an empty string; returning here also keeps the indexing below away
    // from an empty list.
    if (m_lstAllText.empty()) return "null";
    const int nIndex = UnManagedHelper::rand(static_cast<int>(m_lstAllText.size()));
    const stage::NullableString& text = m_lstAllText[static_cast<std::size_t>(nIndex)];
    return text.IsNull() ? std::string() : text.Value();
}

bool ShareTextXML::IsOpenAdver() const {
    return ServerSwitches::GetInstance().Get(ServerSwitches::Flag::OpenAdver);
}

void ShareTextXML::SetOpenAdver(bool bOpen) { ServerSwitches::GetInstance().Set(ServerSwitches::Flag::OpenAdver, bOpen); }
