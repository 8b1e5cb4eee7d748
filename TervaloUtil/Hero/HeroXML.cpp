/*
 * Turns the text of hero.xml into attribute bonuses and basic skill figures, and answers lookups
 * on the bonuses. InstallXmlReader registers a callback with GameXMLMgr; once that passes the text
 * on, LoadXML sends each known section to its reader. The section readers fetch numbers through
 * HeroXMLReader, which logs a fault and thereby ends the load. The lookups scan what was loaded,
 * so they find nothing before a successful read of the bonuses.
 */
#include "TervaloUtil/Hero/HeroXML.h"

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/XML.h"

#include <string>
#include <string_view>
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Reads an attribute the way the file's numbers were always read: a missing
// one or a text that is no number is a fault whose message names both.
class HeroXMLReader {
public:
    bool Int(const XML::Element& e, std::string_view name, int32_t& out) {
        return Read(e, name, out, [](std::string_view t, int32_t& v) { return stage::TryParseInt32(t, v); });
    }
    bool Float(const XML::Element& e, std::string_view name, float& out) {
        return Read(e, name, out, [](std::string_view t, float& v) { return stage::TryParseFloat(t, v); });
    }

private:
    // out keeps its value on a fault.
    template <class T, class Parse>
    static bool Read(const XML::Element& e, std::string_view name, T& out, Parse parse) {
        const stage::NullableString text = e.Attribute(name);
        T value{};
        if (!text.IsNull() && parse(text.Value(), value)) {
            out = value;
            return true;
        }
        std::string what = "hero.xml: " + e.tag + " " + std::string(name) + ": ";
        what += text.IsNull() ? "missing" : "\"" + text.Value() + "\" is not a number";
        DebugCustom::LogError(what);
        return false;
    }
};

// The old entries go first, so a second load replaces them. A fault part of the way through keeps
// the entries read before it.
bool ReadFightLV1(const XML::Element& fight, stage::OrderedMap<int32_t, AttrAdd>& dicAttr) {
    HeroXMLReader read;
    dicAttr.Clear();
    int32_t position = 0;
    for (const XML::Element& child : fight.children) {
        if (child.tag == "attr") {
            AttrAdd add;
            if (!read.Int(child, "lv1", add.nFightingLV1Index) || !read.Int(child, "lv2", add.nFightingLV2Index) ||
                !read.Float(child, "value", add.fAddValue)) {
                return false;
            }
            dicAttr.Set(position, add);
        }
        // The position counts every child, not just the attr ones: attr, another tag and attr give
        // the keys 0 and 2.
        ++position;
    }
    return true;
}

bool ReadSkill(const XML::Element& skill, SkillCfg& cfg) {
    HeroXMLReader read;
    // Reading stops at the first fault, so one message is logged and the fields before it already
    // hold their new values.
    return read.Int(skill, "basewuxin", cfg.nBaseWuXin) && read.Int(skill, "basecnt", cfg.nBaseSkillCnt) &&
           read.Int(skill, "addneedwuxin", cfg.nAddNeedWuXin);
}

}  // namespace

std::unique_ptr<HeroXML>& HeroXML::Holder() {
    static std::unique_ptr<HeroXML> instance;
    return instance;
}

// After ResetInstance the next call makes an empty object, which has to be loaded again, and
// registers the reset anew.
HeroXML& HeroXML::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<HeroXML>();
        ResetRegistry::Register(&HeroXML::ResetInstance);
    }
    return *holder;
}

void HeroXML::ResetInstance() { Holder().reset(); }

void HeroXML::InstallXmlReader() {
    // The callback asks for the instance when it runs instead of holding one, so it still works
    // after a reset.
    GameXMLMgr::Instance().SetStartupReader("HeroXML",
                                            [](const stage::NullableString& text) { Instance().LoadXML(text); });
}

void HeroXML::LoadXML(const stage::NullableString& strContent) {
    if (strContent.IsNull()) {
        DebugCustom::LogError("hero.xml: no text to read; the heroes get no attribute bonuses");
        return;
    }
    const XML::Result parsed = XML::Read(strContent.Value());
    if (!parsed) {
        DebugCustom::LogError("hero.xml: " + parsed.error);
        return;
    }
    for (const XML::Element& e : parsed.root->children) {
        // Sections with other tags are skipped and count as read.
        const bool ok = e.tag == "fightlv1" ? ReadFightLV1(e, m_dicAttr)
                        : e.tag == "skill"  ? ReadSkill(e, m_pSkillCfg)
                                            : true;
        // A faulty section ends the load: sections before it stay loaded, those after it are not
        // read.
        if (!ok) return;
    }
}

// Gives the first match, or null. The pointer leads into m_dicAttr, so it must not be kept across
// a new load or a reset.
const AttrAdd* HeroXML::GetAttrAdd(int32_t nIndex) const {
    for (const auto& [position, add] : m_dicAttr) {
        if (add.nFightingLV1Index == nIndex) return &add;
    }
    return nullptr;
}

// Several first-level attributes can add to the same second-level one. With entries 1 to 5 and 2
// to 5, asking for 5 gives only the one that comes first in the map.
const AttrAdd* HeroXML::GetAttrAddByFightLV2(int32_t nIndex) const {
    for (const auto& [position, add] : m_dicAttr) {
        if (add.nFightingLV2Index == nIndex) return &add;
    }
    return nullptr;
}
