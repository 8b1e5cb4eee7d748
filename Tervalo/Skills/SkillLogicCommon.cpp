/*
 * Answers shared questions about skills and secrets: name clashes, the order of custom skills,
 * description texts, and whether a secret can be raised. Both description methods gather their
 * damage numbers into DamageMods and meet in SpeProInfo, which joins the damage text with the
 * special attribute's text. The raise checks all end in IsCanLvUpSecret, which compares the copies
 * the main role holds with the need in the secret's table row. Nothing is cached, so each answer
 * reflects the tables and the main role at the time of the call.
 */
#include "Tervalo/Skills/SkillLogicCommon.h"

#include <array>

#include "Stage/runtime/ListSort.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/SortKey.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using sortkey::CompareKeys;
using sortkey::SortKey;

constexpr const char* kOneLineSeparator = ",";
constexpr const char* kLineBreak = "\n";

// Returns the shared pointer itself, so the caller holds the row for as long as it reads it.
std::shared_ptr<const CSkillSecretPair> SecretRow(std::int32_t nSecretID) {
    const auto& secrets = CSkillSecretTable::Instance();
    return secrets ? secrets->GetSkillSecretPair(nSecretID) : nullptr;
}

// The copies of a secret the main role holds; 0 without the role.
std::int32_t MainRoleSecretCount(std::int32_t nSecretID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetSkillSecretCountByID(nSecretID) : 0;
}

std::int64_t SkillQuality(const CCustomSkill& s) { return s.nQuality; }
// The level is not stored in the skill but asked from the manager by id, at each comparison that
// needs it.
std::int64_t SkillLevel(const CCustomSkill& s) { return GameCustomSkillMgr::GetInstance().GetCustomSkillLv(s.lOnlyID); }
std::int64_t SkillOnlyID(const CCustomSkill& s) { return s.lOnlyID; }
// The array order is the priority: quality first, then level, and the id last to separate skills
// equal in both.
constexpr std::array<SortKey<CCustomSkill>, 3> kCustomSkill{
    {{SkillQuality, true}, {SkillLevel, true}, {SkillOnlyID, true}}};

// The special attribute's text of a stage: its description formatted with
// the rate and value as its type shows them; "" for the types without one.
std::string SpeAttrText(const CSkillSpeAttrPair& attr, const CSkillSpePro& pro) {
    // The table holds rates in tenths, so 255 is shown as 25.5.
    const float rate = static_cast<float>(pro.m_nProRate) / 10.0f;
    const float tenth = static_cast<float>(pro.m_nProValue) / 10.0f;
    switch (attr.m_eSpeAttrType) {
        case eSkillSpeAttr_Type::eType_DamAddHP:
        case eSkillSpeAttr_Type::eType_DamBuff:
            return TableText::Format(attr.m_nID, attr.m_strDesc, rate, tenth);
        case eSkillSpeAttr_Type::eType_BeAttackedDam:
            // Here the value goes in as the plain integer: 30 stays 30, where the cases above
            // would show 3.
            return TableText::Format(attr.m_nID, attr.m_strDesc, rate, pro.m_nProValue);
        case eSkillSpeAttr_Type::eType_Dam:
        case eSkillSpeAttr_Type::eType_CriteRate:
        case eSkillSpeAttr_Type::eType_DodgeDam:
        case eSkillSpeAttr_Type::eType_WardDam:
            return TableText::Format(attr.m_nID, attr.m_strDesc, tenth);
        case eSkillSpeAttr_Type::eType_AttrLv1:
            // This type is scaled by thousandths, so 1500 is shown as 1.5.
            return TableText::Format(attr.m_nID, attr.m_strDesc, static_cast<float>(pro.m_nProValue) / 1000.0f);
        default:
            return {};
    }
}

// The special attribute of a skill row at the tier of max(level, 1).
std::string SkillSpeAttrText(const CSkillPair& skill, std::int32_t nLv) {
    if (skill.m_nSpeAttrID <= 0) return {};
    const auto& attrs = CSkillSpeAttrTable::Instance();
    const auto attr = attrs ? attrs->GetSkillSpeAttrPair(skill.m_nSpeAttrID) : nullptr;
    if (!attr) return {};
    const CSkillSpePro* pro = attr->GetSpePro(CCharSkill::BigLvOfLevel(nLv > 1 ? nLv : 1));
    return pro != nullptr ? SpeAttrText(*attr, *pro) : std::string();
}

// The damage and special-attribute text of a skill row with the damage's
// own modifiers (the row's, or a custom skill's).
struct DamageMods {
    float fStart = 0.0f;
    float fUp = 0.0f;
    std::int32_t nExtraDamage = 0;
    float fWeiLiMod = 0.0f;
};

std::string SpeProInfo(const CSkillPair& skill, const DamageMods& mods, std::int32_t nLv, bool bOneLine,
                       std::int32_t nSecretID, std::int32_t nSecretLv) {
    std::string target;
    const auto objectType = static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(skill.m_strSkilObjectType));
    // The four target texts are expected under consecutive string ids: type 1 takes
    // eEnumType_DiFangDanTi itself and type 3 the id two further on. Other types leave the target
    // empty.
    if (objectType >= 1 && objectType <= 4) {
        target = LogicCommon::TableString(eEnumType_DiFangDanTi + objectType - 1);
    }
    // The function gives a fraction, so 1.25 becomes 125 for the text. The secret's id and level
    // enter only this percentage, not the extra damage or the special attribute.
    const float percent = LogicCommon::GetSkillDamPer(nLv, mods.fStart, mods.fUp, nSecretID, nSecretLv) * 100.0f;
    const std::int32_t extra = LogicCommon::GetExtraDam(nLv, mods.nExtraDamage, mods.fWeiLiMod, 0);
    const int textID = eEnumType_SkillDamEffDesc;
    const std::string first = TableText::Format(textID, LogicCommon::TableString(textID), target, percent, extra);
    const std::string second = SkillSpeAttrText(skill, nLv);
    // The separator is added only between two non-empty parts, so a skill without a special
    // attribute ends without a stray comma or line break.
    if (second.empty()) return first;
    if (first.empty()) return second;
    return first + (bOneLine ? kOneLineSeparator : kLineBreak) + second;
}

// A secret can be raised from its activation level, or from 0 when it is
// not activated.
bool CanRaise(const CSkillSecretPair& row) {
    // Rejects rows without a usable id before the role and its records are looked up.
    if (row.m_nID <= 0) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CSecretActiveInfo* info = role ? role->GetSecretActiveInfo(row.m_nID) : nullptr;
    const std::int32_t level = info != nullptr && info->GetActive() ? info->GetLevel() : 0;
    return SkillLogicCommon::IsCanLvUpSecret(row.m_nID, level);
}

}  // namespace

bool SkillLogicCommon::CheckSameSkillName(const std::string& strName) {
    // Custom skills are checked first, then the fixed skill table. If that table is not loaded,
    // only the custom skills can report a clash.
    if (GameCustomSkillMgr::GetInstance().CheckSameSkillName(strName)) return true;
    const auto& skills = CSkillTable::Instance();
    return skills && skills->CheckSameSkillName(strName);
}

int SkillLogicCommon::ComCustomSkill(const CCustomSkill& left, const CCustomSkill& right) {
    // The sign of the result orders the pair, as ListSort expects from its comparer.
    return CompareKeys<CCustomSkill>(left, right, kCustomSkill);
}

void SkillLogicCommon::SortCustonSkill(std::vector<std::shared_ptr<CCustomSkill>>& list) {
    stage::ListSort(list, [](const std::shared_ptr<CCustomSkill>& l, const std::shared_ptr<CCustomSkill>& r) {
        return (l && r) ? ComCustomSkill(*l, *r) : 0;
    });
}

std::string SkillLogicCommon::GetSkillSpeProInfo(const CSkillPair* pSkill, std::int32_t nLv, bool bOneLine,
                                                 std::int32_t nSecretID, std::int32_t nSecretLv) {
    if (pSkill == nullptr) return {};
    // A plain skill takes its damage numbers from the same row that supplies the target and the
    // special attribute.
    const DamageMods mods{pSkill->m_fSkillPowerStartNum, pSkill->m_fSkillPowerUpNum, pSkill->m_nExtraDamage,
                          pSkill->m_fWeiLiMod};
    return SpeProInfo(*pSkill, mods, nLv, bOneLine, nSecretID, nSecretLv);
}

std::string SkillLogicCommon::GetSkillSpeProInfo_Custom(const CCustomSkill* pSkill, std::int32_t nLv, bool bOneLine,
                                                        std::int32_t nSecretID, std::int32_t nSecretLv) {
    if (pSkill == nullptr) return {};
    const auto& skills = CSkillTable::Instance();
    // The custom skill's nSkillIcon serves as the id of a skill row. That row gives the target
    // type and the special attribute, while the damage numbers below come from the custom skill.
    // Without the row the whole text is empty.
    const auto row = skills ? skills->GetSkillPair(pSkill->nSkillIcon) : nullptr;
    if (!row) return {};
    const DamageMods mods{pSkill->fSkillPowerStartMod, pSkill->fSkillPowerUpMod, pSkill->nExtraDamage,
                          pSkill->fWeiLiMod};
    return SpeProInfo(*row, mods, nLv, bOneLine, nSecretID, nSecretLv);
}

bool SkillLogicCommon::IsCanLvUpSecret(std::int32_t nSecretID, std::int32_t nLevel) {
    if (nSecretID <= 0) return false;
    const auto row = SecretRow(nSecretID);
    if (!row) return false;
    const std::int32_t need = row->GetNeedCount(nLevel);
    // A need of 0 or less means there is no step to take; without that test, holding 0 copies
    // would satisfy a need of 0. With a need of 5, 4 copies fail and 5 pass.
    return need > 0 && MainRoleSecretCount(nSecretID) >= need;
}

bool SkillLogicCommon::IsHaveLvUpSecret() {
    const auto& secrets = CSkillSecretTable::Instance();
    if (!secrets) return false;
    // The walk goes over the table and not over the role's records, so a secret that has no record
    // yet is tested too, at level 0.
    for (const auto& row : secrets->m_lst) {
        if (row && CanRaise(*row)) return true;
    }
    return false;
}

bool SkillLogicCommon::IsHaveLvUpSecretByType(std::int32_t nType) {
    const auto& secrets = CSkillSecretTable::Instance();
    if (!secrets) return false;
    // The same test as in IsHaveLvUpSecret, limited to the rows the table lists for one type.
    for (const auto& row : secrets->GetSecretListByType(static_cast<eSkillSecret_SkillType>(nType))) {
        if (row && CanRaise(*row)) return true;
    }
    return false;
}
