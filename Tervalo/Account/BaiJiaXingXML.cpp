/*
 * Reads name lists from XML text and joins random picks into role names. InstallXmlReader
 * registers the reader, LoadXML sorts the groups into three lists by tag, and GetRandName draws
 * from them, so it gives null until the load has filled all three.
 */
#include "Tervalo/Account/BaiJiaXingXML.h"

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Text/XML.h"

namespace {
void LogFailure(const std::string& why) { DebugCustom::LogError("BaiJiaXingXML: " + why); }
}  // namespace

void BaiJiaXingXML::InstallXmlReader() {
    GameXMLMgr::Instance().SetStartupReader("BaiJiaXingXML",
                                            [](const stage::NullableString& text) { Instance().LoadXML(text); });
}

// Nothing is cleared first: loading twice doubles the entries.
void BaiJiaXingXML::LoadXML(const stage::NullableString& text) {
    if (text.IsNull()) return LogFailure("no file text");
    const XML::Result doc = XML::Read(text.Value());
    if (!doc) return LogFailure(doc.error);
    if (doc.root->children.empty()) return LogFailure("the root has no groups");
    for (const XML::Element& group : doc.root->children) {
        // Tags are compared exactly, odd spelling included; a group with another tag is skipped,
        // even an empty one.
        std::vector<std::string>* list = group.tag == "root_Xing"        ? &m_vecString_Xing
                                         : group.tag == "root_Ming_Boy"  ? &m_vecString_Ming
                                         : group.tag == "root_Ming_Gril" ? &m_vecString_Ming_Gril
                                                                         : nullptr;
        if (list == nullptr) continue;
        if (group.children.empty()) return LogFailure("the group \"" + group.tag + "\" has no entries");
        for (const XML::Element& entry : group.children) list->push_back(entry.Attribute("str").Value());
    }
}

stage::NullableString BaiJiaXingXML::GetRandName(bool bMale) const {
    // All three lists are required, though a name uses only two. This also keeps the sizes passed
    // to rand above zero.
    if (m_vecString_Xing.empty() || m_vecString_Ming.empty() || m_vecString_Ming_Gril.empty()) return nullptr;
    const std::vector<std::string>& given = bMale ? m_vecString_Ming : m_vecString_Ming_Gril;
    const std::string& surname = m_vecString_Xing[UnManagedHelper::rand(static_cast<int>(m_vecString_Xing.size()))];
    return surname + given[UnManagedHelper::rand(static_cast<int>(given.size()))];
}

std::string BaiJiaXingXML::GetBornName() { return LogicCommon::TableString(eEnumType_BornName); }
