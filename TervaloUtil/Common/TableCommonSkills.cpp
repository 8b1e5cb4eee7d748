// The skill rules of TableCommon: added attributes, the special-weapon line
// of a skill tip and the buffer value of the battle screen's hero.

#include "TervaloUtil/Common/TableCommon.h"

#include <cmath>
#include <limits>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/CheckedNumber.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

// The result is the formula's value for the level plus the bonus in dicTrickPro. An attribute the
// skill does not list gives 0, even if dicTrickPro holds a bonus for it.
std::int32_t TableCommon::GetExtraAddPro(const CSkillPair* pair, std::int32_t nSkillLevel, std::int32_t nProIndex,
                                         bool bNext, const NeedItems* dicTrickPro) const {
    if (pair == nullptr) return 0;
    const auto pro = pair->GetAddPro();
    const std::int32_t* base = pro ? pro->Find(nProIndex) : nullptr;
    if (base == nullptr) return 0;
    const std::int32_t level = bNext ? nSkillLevel + 1 : nSkillLevel;
    // The fraction is dropped towards zero, so 12.9 becomes 12 and -12.9 becomes -12.
    double value = std::trunc(m_services->Formular_SkillProAdd(*base, level, pair->m_fChengZhangMod, nProIndex, 0, 0));
    // Clamping before the bonus keeps the bonus effective at the edge: a huge result with a bonus
    // of -5 ends 5 below the maximum. The sum is made in double, so it cannot wrap before the
    // second clamp.
    value = stage::ClampFloatTo<std::int32_t>(value);
    if (const std::int32_t* trick = dicTrickPro ? dicTrickPro->Find(nProIndex) : nullptr) value += *trick;
    return stage::ClampFloatTo<std::int32_t>(value);
}

std::string TableCommon::GetSpeWeaponAddProInfo(const CSkillPair* pair, bool bConActive, bool bOneLine) const {
    const auto& equips = CEquipTable::Instance();
    if (!m_player->IsOpenSpeWeapon() || pair == nullptr || pair->m_nEquipID < 1 || !equips) return {};
    const auto equip = equips->GetEquipPair(pair->m_nEquipID);
    if (!equip) return {};
    // The flag changes only the colour, and the line is shown either way. The colour opened here
    // is closed by the [-] after the text.
    const std::string colour = CColor_Configure::Instance().getColorString(bConActive ? CC_Meet_Color : CC_NotMeet_Color);
    const int textID = pair->m_bAddDamPer ? eEnumType_SpeWeaponAddDamPer : eEnumType_SpeWeaponAddDam;
    const auto& strings = CStringTable::Instance();
    const std::string format = strings ? strings->GetString(textID) : std::string();
    std::string out = colour + TableText::Format(textID, format, equip->m_strName, pair->m_nAddDam) + "[-]";
    if (!bOneLine) out += "\n";
    return out;
}

// The map holds at most one entry. Without a battle hero the skill value is taken as 0 and still
// goes through ParseBuffer.
stage::OrderedMap<enumFightingLV2, DataWeight::SingleUnion> TableCommon::GetLV2(std::int64_t nSkillID,
                                                                                std::string_view strBufferType) const {
    stage::OrderedMap<enumFightingLV2, DataWeight::SingleUnion> out;
    const std::int32_t value = m_services->BattleHeroSkillValue(nSkillID).value_or(0);
    std::int32_t attribute = 0;
    DataWeight::SingleUnion weight;
    CSkillTable::ParseBuffer(value, attribute, weight, strBufferType);
    // An attribute below 1 names none, and the map stays empty. Otherwise the skill value itself
    // is set as the integer of the weight, after ParseBuffer has filled it.
    if (attribute >= 1) {
        weight.Set_iVal(value);
        out.Add(static_cast<enumFightingLV2>(attribute), std::move(weight));
    }
    return out;
}
