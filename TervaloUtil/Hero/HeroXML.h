#pragma once
// The hero attribute rules of "hero.xml": how the points of each first-level
// fighting attribute add to a second-level one, and three skill numbers.
//
// An entry's position counts every child of "fightlv1", "attr" or not, so a
// walk over 0 .. GetAttrCount() - 1 misses the entries after another tag;
// walk m_dicAttr instead.

#include <memory>

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Hero/AttrAdd.h"
#include "TervaloUtil/Hero/SkillCfg.h"

class HeroXML {
public:
    static HeroXML& Instance();
    // Tests only: a fresh, empty instance.
    static void ResetInstance();
    // Offers LoadXML to the start-up as the reader of "hero.xml".
    static void InstallXmlReader();

    // The first fault (no text, no XML, a missing or malformed attribute)
    // ends the reading with one logged error; what was read stays.
    void LoadXML(const stage::NullableString& strContent);

    // The first entry in position order of that first- (or second-) level
    // attribute, or null.
    const AttrAdd* GetAttrAdd(int32_t nIndex) const;
    const AttrAdd* GetAttrAddByFightLV2(int32_t nIndex) const;
    int32_t GetAttrCount() const { return m_dicAttr.Count(); }
    // The entry at the position, or null.
    const AttrAdd* GetAttrAdd_Index(int32_t nIndex) const { return m_dicAttr.Find(nIndex); }

    // Position among the children of "fightlv1" to its rule, in position order.
    stage::OrderedMap<int32_t, AttrAdd> m_dicAttr;
    SkillCfg m_pSkillCfg;

private:
    static std::unique_ptr<HeroXML>& Holder();
};
