// A fighting creature's timed statuses: how they are added (a skill's, a
// counted one, a fight item's), the special effect of each special type, the
// sweep of expired statuses, the damage ticks, the skill cool-down change and
// the weapon-energy bonus; the aura effects and the shown buffs.

#include "Tervalo/Creatures/CBiology.h"

#include "Fight/FightShares.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/DataWeight.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/CCreatureBuffInfo.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using LV2DataMap = CCharaFightStatus::LV2DataMap;
using Special = eStatus_SpecialType;

// The colours of the fight item's number: a heal, then damage.
constexpr std::int32_t kHealColour = 36;
constexpr std::int32_t kDamageColour = 33;
// The attributes a status may scale all at once.
constexpr int kLastScaledAttr = 15;

// Null when there is no table or it gives no row; the callers below test the result before they
// read it. The shared pointer lets a caller hold the row while it works with it.
std::shared_ptr<const CStatusPair> StatusRow(std::int32_t nId) {
    const std::shared_ptr<CStatusTable>& table = CStatusTable::Instance();
    return table ? table->GetStatusPair(nId) : nullptr;
}

Special SpecialOf(const CStatusPair& row) { return CStatusTable::GetSpecialType(row.m_strSpecialType); }

Fight* RunningFight() { return GameState::GetInstance().RunningFight(); }

// FightVerifyMgr.NeedFightVersify.
bool NeedFightVersify() { return FightVerifyMgr::Instance().NeedFightVersify(); }

// Without a master role this reads as closed, so the weapon bonus in the skill form of AddStatus
// is left out.
bool IsOpenSpeWeapon() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role != nullptr && role->IsOpenSpeWeapon();
}

// The table keeps milliseconds, the store and the effects are given seconds: 2500 becomes 2.5.
float KeepSeconds(const CStatusPair& row) {
    return static_cast<float>(row.m_nKeepTimeOfStatus) / 1000.0f;
}

// The first HPPer bonus of a row, if any.
const DataWeight::SingleUnion* HPPerOf(const CStatusPair& row) {
    return row.GetLV2().Find(std::int32_t{eFightingLV2_HPPer});
}

}  // namespace

// ---- the buffs shown

void CBiology::RemoveBuff(std::uint32_t uBuffId) {
    const auto it = m_dicBuff.find(uBuffId);
    if (it == m_dicBuff.end()) return;
    // The effect's handle is kept only in the entry, so the effect must go before the erase. A
    // handle of 0 stands for a buff without an effect.
    if (it->second && it->second->uEffectID != 0) GameEffectMgr::GetInstance().DeleteEffect(it->second->uEffectID);
    m_dicBuff.erase(it);
}

void CBiology::SyncBuff(const std::vector<CCreatureBuffInfo>& buffs) {
    for (const CCreatureBuffInfo& info : buffs) {
        const auto it = m_dicBuff.find(info.uBuffID);
        if (it == m_dicBuff.end() || !it->second) continue;
        it->second->uLeftTime = info.uLeftTime;
        return;
    }
}

// ---- auras

bool CBiology::AddAurasEffect(std::uint32_t uAurasId, std::uint32_t uEffectId) {
    if (uEffectId == 0) return false;
    const std::uint32_t handle = GameEffectMgr::GetInstance().CreateBindEffect(uEffectId, GetUid(), 0.0f, 1.0f, 1.0f);
    // No handle of 0 is stored here, which lets DelAurasEffect pass what it finds straight to
    // DeleteEffect.
    if (handle == 0) return false;
    // An aura already shown keeps its first effect; the new one goes.
    if (!m_dicAurasEffectID.emplace(uAurasId, handle).second) {
        GameEffectMgr::GetInstance().DeleteEffect(handle);
        return false;
    }
    return true;
}

bool CBiology::DelAurasEffect(std::uint32_t uAurasId) {
    const auto it = m_dicAurasEffectID.find(uAurasId);
    if (it == m_dicAurasEffectID.end()) return false;
    GameEffectMgr::GetInstance().DeleteEffect(it->second);
    m_dicAurasEffectID.erase(it);
    return true;
}

// ---- the frame's status step

void CBiology::_UpdateBuff(float fTime, float fDeltaTime) {
    // Other kinds of creature leave before anything runs, the aura step included.
    if (!IsPet() && !IsBaseMonster() && !IsPlayer()) return;
    // Stored only when set: the idle frame leaves the creature's line clean.
    if (bHasLockBuffTime != 0.0f) bHasLockBuffTime = 0.0f;
    // With no status on any fighter the status clock has nothing to advance.
    if (CCharaFightStatus::AnyStatusLies()) UpdateStatusTime(fTime, fDeltaTime);
    // The status clock above runs each frame, the sweep and the damage ticks only once per delay.
    // The mark is set to the current time and not moved on by the delay, so lateness is not made
    // up: with a delay of 0.5 and a check at 10.52, the next is due from 11.02.
    if (fTime - m_fStatusUpdateTime >= GlobleConfig::Delay_Check_Status_Time()) {
        m_fStatusUpdateTime = fTime;
        CheckCharaBodyStatusClear(fTime, fDeltaTime);
        CheckCharaBodyStatusDamage(fTime, fDeltaTime);
    }
    _UpdateAuras(fTime, fDeltaTime);
}

void CBiology::UpdateStatusTime(float fTime, float fDeltaTime) {
    // An empty store has no status time to advance: the walk is skipped.
    // While no fighter carries a status every store is empty, which the
    // process-wide count says without reading this creature's store.
    if (!CCharaFightStatus::AnyStatusLies()) return;
    CFormularData* data = FormularData();
    if (data && data->m_status && data->m_status->GetEanbleStatusNum() > 0) data->m_status->Update(fTime, fDeltaTime);
}

// Any current status animation other than None counts. A creature without fight data or without a
// status store is under control.
bool CBiology::InUnContorl() {
    const CFormularData* data = FormularData();
    return data && data->m_status && data->m_status->GetCurStatusAnim() != eStatusAnim_None;
}

// Null for a creature that is no base monster and while no fight runs. The methods below use that
// null as their test for a fighting monster, and then skip the interrupt flag, the cool-down and
// the direct attribute changes.
std::shared_ptr<CTimeMember> CBiology::MonsterFighterMember() const {
    if (!IsBaseMonster()) return nullptr;
    Fight* fight = RunningFight();
    return fight ? fight->TimeManger().GetMember(GetUid(), false) : nullptr;
}

// ---- adding statuses

namespace {

// What the three forms hand the status store beside the row's own values.
struct StatusArgs {
    std::int32_t nId = 0;
    std::int32_t nLevel = 1;
    std::uint64_t uMaster = 0;
    // The low 32 bits of a uid: the master's in the skill and item forms, the attacker's in the
    // counted form.
    std::uint32_t dwMasterDbId = 0;
    LV2DataMap dicInfo;
    // Damage when positive, healing when negative, as it is subtracted from hit points. With 0 the
    // status has no ticks, since CheckCharaBodyStatusDamage passes it over.
    std::int32_t nContinuesDamage = 0;
    bool bIsWaiGong = false;
    std::int32_t nAddCount = 1;
    std::int32_t nSpeValue = 0;
    std::int32_t nSpeType = 0;
    std::int32_t nMaxClear = 0;
    bool bCanRepeatAdd = true;
    std::int32_t nProIndex = 0;
};

// The common start: a live creature with fight data, the row, the master.
struct Admission {
    // Once Admit has returned a value, none of the three is null, and they keep data, row and
    // master alive until the caller is done. The status store inside the data is not covered: each
    // form tests m_status itself before ApplyAdmitted dereferences it.
    std::shared_ptr<CFormularData> data;
    std::shared_ptr<const CStatusPair> row;
    std::shared_ptr<CBiology> master;
};

std::optional<Admission> Admit(CBiology& self, std::int32_t nStatusId, std::uint64_t uMasterUid) {
    if (self.IsDied()) return std::nullopt;
    Admission a;
    a.data = self.GetFormularData();
    if (!a.data) return std::nullopt;
    a.row = StatusRow(nStatusId);
    if (!a.row) return std::nullopt;
    // The master has to be found in the world at this moment. A status whose master is already
    // gone is refused, even a debuff.
    a.master = CreatureWorld::FindBiology(uMasterUid);
    if (!a.master) return std::nullopt;
    return a;
}

// A debuff always; a buff from the creature itself, from a friend (the
// master may not attack it) or, in the counted form, as a target's.
bool IsAdmitted(CBiology& self, const Admission& a, bool bAsTarget) {
    if (!a.row->m_bIfStatusAdvantageous) return true;
    if (a.master.get() == &self || bAsTarget) return true;
    // shared_from_this needs the creature to be held by a shared pointer already, so this cannot
    // run from a constructor.
    return a.master->IsInValidAttackTarget(self.shared_from_this());
}

// The common end: the store takes the status, then its special effect, its
// icon, its attributes and its effect follow.
void ApplyAdmitted(CBiology& self, CFormularData& data, const CStatusPair& row, const StatusArgs& args) {
    CCharaFightStatus& store = *data.m_status;
    // A refusal by the store ends the whole step: no flag, icon, attribute or effect may appear
    // for a status that the store did not take.
    if (!store.ApplyStatus(args.nId, args.nLevel, args.uMaster, false, args.dwMasterDbId, &args.dicInfo,
                           args.nContinuesDamage, KeepSeconds(row), args.bIsWaiGong, row.m_nMaxCount, args.nAddCount,
                           args.nSpeValue, args.nSpeType, args.nMaxClear, args.bCanRepeatAdd, args.nProIndex)) {
        return;
    }
    // These steps read the store, so they come after ApplyStatus: the flag step walks its
    // statuses, and the icons are drawn from a list that should already hold the new one.
    self.ApplySpecialStatusFlag(&store, &row);
    self.UpdateStatusIcon(store.GetStatusList(), args.nId);
    if (data.m_lv2) {
        // For AllAttr2 the flag step above may just have written scaled values into this same
        // m_lv2 under the status flag, so the attributes are then applied without a reset. Other
        // types ask for the reset.
        const bool bReset = SpecialOf(row) != Special::eSpecialType_AllAttr2;
        if (store.ApplyStatusAttr(data.m_lv2.get(), bReset)) self.CheckFightCDTimeChange(false);
    }
    // Tested before the cast to unsigned, where a negative id would turn into a huge one.
    if (row.m_nResID > 0) {
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<std::uint32_t>(row.m_nResID), self.GetUid(),
                                                      KeepSeconds(row), 1.0f, 1.0f);
    }
}

// The table's bonuses are keyed by the attribute enum, the store's by a plain integer. The map is
// rebuilt with the same key values and copied bonuses.
LV2DataMap ToLV2Map(const stage::OrderedMap<enumFightingLV2, DataWeight::SingleUnion>& from) {
    LV2DataMap to;
    for (const auto& [attr, value] : from) to.Set(std::int32_t{attr}, DataWeight::SingleUnion(value));
    return to;
}

}  // namespace

void CBiology::AddStatus(std::int64_t skillId, std::uint32_t uStatusId, std::uint32_t uStatusLevel,
                         std::uint64_t uMasterUid) {
    // The row is looked up by the full id here, while the store below gets the low 16 bits. The
    // two agree for ids up to 65535; 70000 would be stored as 4464.
    const std::optional<Admission> a = Admit(*this, static_cast<std::int32_t>(uStatusId), uMasterUid);
    if (!a || !IsAdmitted(*this, *a, false) || !a->data->m_status) return;
    const CStatusPair& row = *a->row;

    StatusArgs args;
    args.nId = static_cast<std::int32_t>(uStatusId & 0xFFFFu);
    args.nLevel = static_cast<std::int32_t>(uStatusLevel);
    args.uMaster = uMasterUid;
    args.dwMasterDbId = static_cast<std::uint32_t>(uMasterUid);

    // The outer-force flag and the damage over time.
    std::string strBufferType;
    // A normal attack skips this block: no continuous damage, no outer-force flag, and an empty
    // buffer type goes into the attribute lookup further down.
    if (!CMainRole::IsNormalAttack(skillId)) {
        // The battle screen's hero strengthens a skill it has learnt.
        GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().BattleHero();
        // A hero who has not learnt the skill is treated like no hero at all, which leaves the
        // value at 0 and so the status without ticks.
        if (hero && !hero->HaveThisSkill(skillId)) hero = nullptr;
        // The hero's bonus is a share on top of one: a bonus of 0.2 and a learnt value of 100 give
        // 120.
        float fValue = hero ? (hero->GetSkillJiaCheng() + 1.0f) *
                                  static_cast<float>(GameHeroMgr::LearntSkillValue(*hero, skillId))
                            : 0.0f;
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skillId);
        std::int32_t nBufferType = 0;
        bool bKnown = false;
        std::int32_t nSkillType = 0;
        // A custom skill goes before the skill table. One source holds the buffer type as a
        // number, the other as a string, so each branch converts to the missing form: the number
        // decides about healing below, the string selects the attribute bonuses.
        if (custom != nullptr) {
            bKnown = true;
            nBufferType = custom->nBufferType;
            nSkillType = custom->nSkillType;
            strBufferType = CSkillTable::GetSkillBufferTypeString(nBufferType);
        } else if (const std::shared_ptr<CSkillTable>& skills = CSkillTable::Instance()) {
            if (const auto skill = skills->GetSkillPair(static_cast<std::int32_t>(skillId))) {
                bKnown = true;
                strBufferType = skill->m_strBufferType;
                nBufferType = static_cast<std::int32_t>(CSkillTable::GetBufferType(strBufferType));
                nSkillType = static_cast<std::int32_t>(skill->m_eSkillType);
            }
        }
        // For a skill found in neither source the type is still the initial 0. bKnown keeps that 0
        // from being compared as if it were a real skill type.
        args.bIsWaiGong = bKnown && (nSkillType == static_cast<std::int32_t>(eSkill_Type::eType_WaiGong) ||
                                     nSkillType == static_cast<std::int32_t>(eSkill_Type::eType_JueJi));
        if (nBufferType == static_cast<std::int32_t>(eSkill_BufferType::eBufferType_ShengMing)) {
            // The weapon bonus needs a hero who knows the skill, a skill that is not custom and an
            // open special weapon. It is added while the value is still positive, because the sign
            // is turned just below.
            if (hero && custom == nullptr && IsOpenSpeWeapon()) {
                bool bPercent = false;
                std::int32_t nAddDam = 0;
                GameHeroMgr::Instance().UpdateSpeWeaponAddDam(hero->OnlyID(), skillId, bPercent, nAddDam);
                const float fBonus = static_cast<float>(nAddDam);
                // With a rate of 100, a value of 120 and a bonus of 20, the percent form gives 144
                // and the flat form 140. After the sign change these are stored as -144 and -140,
                // a heal.
                fValue = bPercent ? (fBonus / GlobleConfig::RatePer_100() + 1.0f) * fValue : fValue + fBonus;
            }
            fValue = -fValue;
        }
        args.nContinuesDamage = DataWeight::SaturateToInt32(fValue);
    }

    // The attribute bonuses.
    if (SpecialOf(row) == Special::eSpecialType_AllAttr2) {
        // The bonuses come from the creature's own attributes, not from the table: with a rate of
        // 100, a special value of 30 and an attribute of 500, the bonus is 150. Attribute 0 is
        // left out. Without m_lv2 the map stays empty and the status is still applied.
        if (const std::shared_ptr<CFightingLV2>& lv2 = a->data->m_lv2) {
            const float fScale = static_cast<float>(row.m_nSpecialValue) / GlobleConfig::RatePer_100();
            for (int attr = 1; attr <= kLastScaledAttr; ++attr) {
                args.dicInfo.Set(std::int32_t{attr},
                                 DataWeight::SingleUnion::FromInt(
                                     DataWeight::SaturateToInt32(lv2->GetFloatData(attr) * fScale)));
            }
        }
    } else {
        args.dicInfo = ToLV2Map(TableCommon::Instance().GetLV2(skillId, strBufferType));
    }
    ApplyAdmitted(*this, *a->data, row, args);
}

void CBiology::AddStatus(std::int32_t nStatusId, std::uint64_t uMasterUid, std::uint64_t uAttackerUid, bool bWaiGong,
                         std::int32_t nAddCount, std::int32_t nMaxClear, bool bIsTarget, bool bCanRepeatAdd) {
    const std::optional<Admission> a = Admit(*this, nStatusId, uMasterUid);
    if (!a) return;
    // Master and attacker are separate here and both must be present: the master decides on
    // admission, the attacker owns the cast record read below.
    const std::shared_ptr<CBiology> attacker = CreatureWorld::FindBiology(uAttackerUid);
    if (!attacker || !IsAdmitted(*this, *a, bIsTarget) || !a->data->m_status) return;
    // Without secret data nothing has run its course yet.
    if (a->data->m_secretData && !a->data->m_secretData->IsCanAddSecretStatu(nStatusId)) return;
    const CStatusPair& row = *a->row;

    StatusArgs args;
    args.nId = nStatusId;
    args.uMaster = uMasterUid;
    args.dwMasterDbId = static_cast<std::uint32_t>(uAttackerUid);
    args.dicInfo = row.GetLV2();
    // The amount is a share of what the attacker's cast did to the master. With a rate of 1000, an
    // HPPer of 100 and a recorded 500, it is -50, a heal. Without a cast record it is 0 and the
    // status has no ticks.
    if (const DataWeight::SingleUnion* hpPer = HPPerOf(row)) {
        const SkillCastInfo::ResultPtr cast = attacker->m_SkillCastInfo.GetElement(uAttackerUid, uMasterUid);
        const float fTagNum = cast ? static_cast<float>(cast->stTagNum) : 0.0f;
        args.nContinuesDamage = DataWeight::SaturateToInt32(
            -(static_cast<float>(hpPer->_iVal()) / GlobleConfig::RatePer_1000() * fTagNum));
    }
    args.bIsWaiGong = bWaiGong;
    args.nAddCount = nAddCount;
    // This form alone hands the row's special value, type and index to the store; the other two
    // leave them at 0.
    args.nSpeValue = row.m_nSpecialValue;
    args.nSpeType = static_cast<std::int32_t>(SpecialOf(row));
    args.nMaxClear = nMaxClear;
    args.bCanRepeatAdd = bCanRepeatAdd;
    args.nProIndex = row.m_nSpecialIndex;
    ApplyAdmitted(*this, *a->data, row, args);
}

void CBiology::AddStatus(std::int32_t nStatusId, std::uint64_t uMasterUid) {
    const std::optional<Admission> a = Admit(*this, nStatusId, uMasterUid);
    if (!a || !IsAdmitted(*this, *a, false) || !a->data->m_status) return;
    const CStatusPair& row = *a->row;

    StatusArgs args;
    args.nId = nStatusId;
    args.uMaster = uMasterUid;
    args.dwMasterDbId = static_cast<std::uint32_t>(uMasterUid);
    args.dicInfo = row.GetLV2();
    if (const DataWeight::SingleUnion* hpPer = HPPerOf(row)) {
        CBiology& master = *a->master;
        // A share of the master's maximum, with the sign turned: with a rate of 1000, an HPPer of
        // 200 and a maximum of 1000 give -200, a heal. A negative HPPer gives damage.
        const std::int32_t nChange = DataWeight::SaturateToInt32(
            -(static_cast<float>(hpPer->_iVal()) / GlobleConfig::RatePer_1000() * static_cast<float>(master.GetMaxHp())));
        if (GameHUDMgr* hud = GameHUDMgr::getSingleton()) {
            // A change of exactly 0 is shown as a heal. The number itself is shown without a sign;
            // kind and colour tell the two apart.
            const bool bHeal = nChange < 1;
            hud->ShowFightNumber(master.GetUid(), GetUid(), bHeal ? FNT_Restore : FNT_NormalAttack, std::abs(nChange),
                                 CColor_Configure::Instance().getColorex(bHeal ? kHealColour : kDamageColour));
        }
        // The change goes to the master's hit points, not to this creature's. The subtraction is
        // done in 64 bits, as taking away a large negative change could overflow 32; the clamp
        // then brings it back into range, so 50 points with a change of 80 end at 0.
        const std::int64_t nLeft = static_cast<std::int64_t>(master.GetHp()) - nChange;
        master.SetHp(static_cast<std::int32_t>(std::clamp<std::int64_t>(nLeft, 0, INT32_MAX)));
        // Reported after SetHp, so that the verifier gets the hit points the master has now.
        if (NeedFightVersify() && IsBaseMonster()) {
            FightVerifyMgr::Instance().AddItemDamage(*this, nChange, master.GetHp());
        }
        // The amount applied at once is also handed on as the continuous damage, which the ticks
        // read at the row's interval.
        args.nContinuesDamage = nChange;
    }
    ApplyAdmitted(*this, *a->data, row, args);
}

// ---- special effects

void CBiology::ApplySpecialStatusFlag(CCharaFightStatus* status, const CStatusPair* row) {
    if (status == nullptr || row == nullptr) return;
    if (row->m_nResID > 0) {
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<std::uint32_t>(row->m_nResID), GetUid(), 0.0f, 1.0f,
                                                      1.0f);
    }
    // The ids are gathered into a list of their own before the store is told to clear them, so the
    // walk over its map is finished when entries go. The test looks at each status's table row;
    // statuses without a row are left out.
    const auto ids = [status](auto&& keep) {
        std::vector<std::int32_t> out;
        for (const auto& [id, body] : status->GetFightStatus()) {
            if (!body) continue;
            const std::shared_ptr<const CStatusPair> r = StatusRow(body->StatusID);
            if (r && keep(*r)) out.push_back(id);
        }
        return out;
    };
    switch (SpecialOf(*row)) {
        case Special::eSpecialType_BingDong:
        case Special::eSpecialType_YunXuan: {
            status->ApplySpecialStatusFlag(SpecialOf(*row) == Special::eSpecialType_BingDong ? eSSF_Freeze : eSSF_Stun);
            // The store decides whether the flag just set really interrupts. The answer is copied
            // to the fight's time member, which exists only for a monster in a running fight.
            if (status->IsInterrupt()) {
                if (const std::shared_ptr<CTimeMember> member = MonsterFighterMember()) member->m_bInterrupt = true;
            }
            break;
        }
        case Special::eSpecialType_ZhongDu:
        case Special::eSpecialType_HuoQiang:
        case Special::eSpecialType_LiuXue:
            status->ApplySpecialStatusFlag(eSSF_ElementDamage);
            break;
        case Special::eSpecialType_JieChuFuMianZhuangTai: {
            // Clears each status whose row is not advantageous, whatever its type, and then lifts
            // the interrupt that a freeze or stun may have set.
            status->ClearDBuffer(ids([](const CStatusPair& r) { return !r.m_bIfStatusAdvantageous; }));
            if (const std::shared_ptr<CTimeMember> member = MonsterFighterMember()) member->m_bInterrupt = false;
            break;
        }
        case Special::eSpecialType_ZhongShang:
            status->ApplySpecialStatusFlag(eSSF_ZhongShang);
            break;
        case Special::eSpecialType_ShiMing:
            status->ApplySpecialStatusFlag(eSSF_ShiMing);
            break;
        case Special::eSpecialType_XuRuo:
            status->ApplySpecialStatusFlag(eSSF_AttackDec);
            break;
        case Special::eSpecialType_ChiHuan:
            status->ApplySpecialStatusFlag(eSSF_AddCDTime);
            break;
        case Special::eSpecialType_JieChuZhongDu:
        case Special::eSpecialType_JieChuLiuXue: {
            // Each cure removes one type only: the poison cure leaves bleeding alone and the other
            // way round, although both types share the element damage flag.
            const Special cured = SpecialOf(*row) == Special::eSpecialType_JieChuZhongDu ? Special::eSpecialType_ZhongDu
                                                                                          : Special::eSpecialType_LiuXue;
            status->ClearBuffer(ids([cured](const CStatusPair& r) { return SpecialOf(r) == cured; }), eSSF_ElementDamage);
            break;
        }
        case Special::eSpecialType_AllAttr2: {
            // Writing straight into the attributes is for monsters in a running fight. For other
            // creatures the bonus travels only in the map that AddStatus gave the store.
            if (!MonsterFighterMember()) break;
            const std::shared_ptr<CFormularData> data = GetFormularData();
            if (!data || !data->m_lv2) break;
            CFightingLV2& lv2 = *data->m_lv2;
            // The scaled copy is taken before the loop writes anything, so that no result is
            // scaled from an attribute already changed. Updatefinal follows once, after the last
            // attribute is written.
            const CFightingLV2 scaled =
                lv2 * (static_cast<float>(row->m_nSpecialValue) / GlobleConfig::RatePer_100());
            for (int attr = 1; attr <= kLastScaledAttr; ++attr) {
                lv2.UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(scaled.GetData(attr, DataWeight::DataFlag_Max)),
                                     DataWeight::DataFlag_status, true);
            }
            lv2.Updatefinal();
            break;
        }
        default:
            break;
    }
}

// ---- the sweep of expired statuses

void CBiology::CheckCharaBodyStatusClear(float /*fTime*/, float fDeltaTime) {
    // Most creatures carry no status: the check reads the record without a
    // share, and none at all while no fighter carries one.
    if (!CCharaFightStatus::AnyStatusLies()) return;
    if (const CFormularData* held = FormularData();
        !held || !held->m_status || held->m_status->GetEanbleStatusNum() < 1) {
        return;
    }
    // The share is taken once there is work to do, and keeps the store alive through the sweep. It
    // is not tested again: the code relies on GetFormularData giving the same record that
    // FormularData just showed.
    const std::shared_ptr<CFormularData> data = GetFormularData();
    CCharaFightStatus& store = *data->m_status;
    // Shared by every creature: a sweep neither allocates nor re-enters.
    static std::vector<std::int32_t> g_lstKillStatus;
    // Being static, both lists still hold the previous sweep's entries and must be emptied before
    // use. Nothing called from the sweep may start another one, for any creature, or the list
    // would change under the loop below.
    static LV2DataMap g_lstKillLV2;
    g_lstKillStatus.clear();
    g_lstKillLV2.Clear();
    // ClearStatusByValue runs only if no status ran out of time. It is not given the kill list, so
    // after it the work is mainly the refresh at the end: icons, interrupt and attributes.
    if (!store.CheckStatusClear(g_lstKillStatus, fDeltaTime) && !store.ClearStatusByValue()) return;

    const std::shared_ptr<CTimeMember> member = MonsterFighterMember();
    // Passes the row's bonus with its sign turned: a status with a DefPer of -150 hands over 150.
    // Nothing happens outside a monster's fight or when the row lacks the attribute.
    const auto takeBack = [&](int attr, const CStatusPair& row) {
        if (!member || !data->m_lv2) return;
        if (const DataWeight::SingleUnion* v = row.GetLV2().Find(std::int32_t{attr})) {
            data->m_lv2->UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(-v->_iVal()),
                                          DataWeight::DataFlag_status, false);
        }
    };
    for (const std::int32_t id : g_lstKillStatus) {
        const std::shared_ptr<const CStatusPair> row = StatusRow(id);
        if (!row) continue;
        for (const auto& [attr, value] : row->GetLV2()) {
            // If two statuses that expire in one sweep carry the same attribute, the first value
            // stays in the map and the second is only logged.
            if (!g_lstKillLV2.TryAdd(std::int32_t{attr}, DataWeight::SingleUnion(value))) {
                DebugCustom::LogError("same status:" + CFightingLV2::EnumName(attr));
            }
        }
        switch (SpecialOf(*row)) {
            case Special::eSpecialType_BingDong:
                store.ClearSpecialStatusFLAG(eSSF_Freeze);
                break;
            case Special::eSpecialType_YunXuan:
                store.ClearSpecialStatusFLAG(eSSF_Stun);
                break;
            case Special::eSpecialType_ZhongDu:
            case Special::eSpecialType_HuoQiang:
            case Special::eSpecialType_LiuXue:
                store.ClearSpecialStatusFLAG(eSSF_ElementDamage);
                break;
            case Special::eSpecialType_ZhongShang:
                store.ClearSpecialStatusFLAG(eSSF_ZhongShang);
                takeBack(eFightingLV2_DefPer, *row);
                break;
            case Special::eSpecialType_ShiMing:
                store.ClearSpecialStatusFLAG(eSSF_ShiMing);
                takeBack(eFightingLV2_HitPer, *row);
                break;
            case Special::eSpecialType_XuRuo:
                store.ClearSpecialStatusFLAG(eSSF_AttackDec);
                takeBack(eFightingLV2_AttackPer, *row);
                break;
            case Special::eSpecialType_ChiHuan:
                store.ClearSpecialStatusFLAG(eSSF_AddCDTime);
                // A red monster keeps its cool-down mark when this status ends. A creature that is
                // no CMonster gives a null cast and is treated as not red.
                if (auto* monster = dynamic_cast<CMonster*>(this); member && !(monster && monster->IsRed())) {
                    member->m_bAddCDTime = false;
                }
                break;
            default:
                break;
        }
    }
    // The expired bonuses leave the store before ApplyStatusAttr below works out the attributes
    // again; the other way round they would still be counted.
    if (g_lstKillLV2.Count() > 0) store.DelLV2Data(&g_lstKillLV2);
    UpdateStatusIcon(store.GetStatusList(), 0);
    // The loop has cleared its flags by now, so the store's answer is current. If a stun ends
    // while a freeze lasts, the store can still report an interrupt, and the member stays
    // interrupted.
    if (member && member->m_bInterrupt && !store.IsInterrupt()) member->m_bInterrupt = false;
    // The true forces the cool-down to be set again even if no speed bonus is left. Without it
    // CheckFightCDTimeChange would return early and the changed cool-down would outlive its
    // status.
    if (data->m_lv2 && store.ApplyStatusAttr(data->m_lv2.get(), true)) CheckFightCDTimeChange(true);
    store.ClearStatusClearID();
}

// ---- damage over time

void CBiology::CheckCharaBodyStatusDamage(float /*fTime*/, float /*fDeltaTime*/) {
    // Most creatures carry no status: the check reads the record without a
    // share, and none at all while no fighter carries one.
    if (!CCharaFightStatus::AnyStatusLies()) return;
    if (const CFormularData* held = FormularData();
        !held || !held->m_status || held->m_status->GetEanbleStatusNum() < 1) {
        return;
    }
    const std::shared_ptr<CFormularData> data = GetFormularData();
    CCharaFightStatus& store = *data->m_status;
    // A tick may reach other creatures: walk a copy of the store's order.
    std::vector<std::pair<std::int32_t, std::shared_ptr<CCharacterBodyStatus>>> statuses;
    statuses.reserve(static_cast<std::size_t>(store.GetEanbleStatusNum()));
    for (const auto& [id, body] : store.GetFightStatus()) statuses.emplace_back(id, body);

    for (const auto& [id, body] : statuses) {
        if (!body || body->StatusID < 1 || body->iLevel < 1 || body->nContinuesDamage == 0) continue;
        const std::shared_ptr<const CStatusPair> row = StatusRow(body->StatusID);
        if (!row) continue;
        const float fInterval = static_cast<float>(row->m_nEffectIntervalTime) / 1000.0f;
        // A row with an interval of 0 or less has no ticks; without this test it would tick at
        // each check.
        if (fInterval <= 0.0f || body->fPreDamage < fInterval) continue;
        // Only one interval is taken off, so the rest counts toward the next tick: with an
        // interval of 1.0, 1.3 leaves 0.3. There is one tick per status and check, so 2.4 leaves
        // 1.4 and the next check ticks again.
        body->fPreDamage -= fInterval;

        const std::shared_ptr<CBiology> master = CreatureWorld::FindBiology(body->stMasterID);
        // A player must also be a CPlayer, and its uid cut to 32 bits must match the stored master
        // id; otherwise it counts as gone.
        const bool bGone = !master || (master->IsPlayer() && (dynamic_cast<CPlayer*>(master.get()) == nullptr ||
                                                              static_cast<std::uint32_t>(master->GetUid()) !=
                                                                  body->stMasterID));
        if (bGone) {
            // The status ends with its master, and so does this pass: the statuses after it in the
            // copy wait for the next check.
            store.ClearStatusFromID(id);
            store.ClearStatusClearID();
            return;
        }
        Fight* fight = RunningFight();
        // The interval is already taken off here, so a tick that falls due while no fight runs is
        // dropped, not saved up.
        if (!fight) continue;
        CFormula& formula = fight->Formula();
        // The formula object belongs to the fight, not to this tick. Target, source and status
        // have to be set before the balance, and the result read after it, or values from another
        // calculation would be used.
        formula.SetStatusTarget(static_cast<std::int64_t>(GetUid()));
        formula.SetStatusSrc(static_cast<std::int64_t>(master->GetUid()));
        formula.SetStatusInfo(static_cast<std::uint16_t>(body->StatusID), 1);
        formula.BalanceStatusDamage(body->nContinuesDamage);
        DamageResultPtr result = std::make_shared<CAttTargetDamResult>();
        result->fTime = stage::FrameClock::GetInstance().Time();
        SResult tick = formula.GetTargetStatusResult();
        // Death is tested for each tick, not once before the loop, because an earlier status in
        // the same pass may have killed the creature.
        if (!IsDied() && ApplyStatusResult(shared_from_this(), master, tick, result, 1.0f, false)) {
            AddDamageResult(result);
            OnSeeDamage(stage::FrameClock::GetInstance().RealtimeSinceStartup(), false, true);
        }
    }
}

// Fills the damage record and sets no hit points itself; the caller passes the record on to
// AddDamageResult. It fails only without a record, while a missing target or attacker just leaves
// its part unfilled.
bool CBiology::ApplyStatusResult(const Ptr& target, const Ptr& attacker, SResult& result, DamageResultPtr& damage,
                                 float /*fPercentPlus*/, bool /*bTestBackStrike*/) {
    if (!damage) return false;
    CAttTargetResult& r = damage->result;
    if (attacker) r.stAttackerWho = attacker->GetUid();
    result.m_bMiss = false;
    r.ucStatus = 0;
    r.cBalanceType = static_cast<std::uint8_t>(result.m_stBalanceType);
    r.stTagNum = DataWeight::WrapAdd(result.m_iPhysicalDamage, result.m_iMagicDamage);
    if (target) {
        r.stTargetWho = target->GetUid();
        // The points left after the tick, worked out in 64 bits and held to the maximum: 100
        // points, a heal of 50 and a maximum of 120 give 120. There is no floor at zero: 30 points
        // with 50 damage are recorded as -20.
        const std::int64_t nLeft = static_cast<std::int64_t>(target->GetHp()) - r.stTagNum;
        r.nTagHp = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::min<std::int64_t>(nLeft, target->GetMaxHp()), INT32_MIN, INT32_MAX));
        r.nTagMp = target->GetMp();
        // Comes after the target's fields are filled, since the verifier is handed the record
        // itself.
        if (NeedFightVersify() && target->IsBaseMonster()) {
            FightVerifyMgr::Instance().AddStatusDamage(*target, r);
        }
    }
    if (attacker) {
        r.nSrcHp = attacker->GetHp();
        r.nSrcMp = attacker->GetMp();
        if (target && target->IsDied() && r.nSrcHp == 0) DebugCustom::LogError("HP === 0");
    }
    return true;
}

// ---- the skill cool-down and the weapon energy

void CBiology::CheckFightCDTimeChange(bool bClear) {
    const std::shared_ptr<CFormularData> data = GetFormularData();
    if (!data || !data->m_lv2) return;
    const std::int32_t a = data->m_lv2->GetData(eFightingLV2_SpeedPer, DataWeight::DataFlag_status);
    const float b = data->GetCurSkillSecretFightProPer(nullptr, eFightingLV2_SpeedPer, 0);
    // With no speed bonus from statuses or secrets there is nothing to change, unless the caller
    // has just removed one and wants the plain value back.
    if (a == 0 && b == 0.0f && !bClear) return;
    const std::shared_ptr<CTimeMember> member = MonsterFighterMember();
    auto* monster = dynamic_cast<CMonster*>(this);
    if (!member || !monster) return;
    const float cd = monster->m_fSkillCDTime;
    const float fShare = fightshares::CDTimeShare(a, b);
    // Worked out from the monster's own cool-down, not from the member's present one, so repeated
    // calls do not pile up: 4 seconds and a share of 0.25 give 5 each time.
    member->m_fCDTime = cd + cd * fShare;
    member->m_bAddCDTime = a != 0 || b != 0.0f;
    // Called last, after both fields it may depend on are set.
    member->FinalCDTime();
}

std::int32_t CBiology::GetStatusDam(std::int32_t nChildType) {
    Special wanted = Special::eSpecialType_None;
    switch (static_cast<eSkill_ChildType>(nChildType)) {
        case eSkill_ChildType::eChildType_DaoFa:
            wanted = Special::eSpecialType_DaoQi;
            break;
        case eSkill_ChildType::eChildType_GunBang:
            wanted = Special::eSpecialType_GunHen;
            break;
        case eSkill_ChildType::eChildType_JianFa:
            wanted = Special::eSpecialType_JianQi;
            break;
        case eSkill_ChildType::eChildType_QuanZhang:
            wanted = Special::eSpecialType_QuanYin;
            break;
        default:
            break;
    }
    // Held for the whole walk, so that the store stays alive while its statuses are read.
    const std::shared_ptr<CFormularData> data = GetFormularData();
    if (!data || !data->m_status || data->m_status->GetEanbleStatusNum() < 1) return 0;
    std::int32_t nSum = 0;
    for (const auto& [id, body] : data->m_status->GetFightStatus()) {
        if (!body || body->StatusID < 1 || body->iLevel < 1) continue;
        const std::shared_ptr<const CStatusPair> row = StatusRow(body->StatusID);
        // A weapon kind without a status of its own leaves None as the wanted type. None must
        // match nothing here, or the special values of all untyped rows would be added up.
        if (!row || SpecialOf(*row) != wanted || wanted == Special::eSpecialType_None) continue;
        // Each status counts once per stack, up to its limit: a special value of 20 with 5 stacks
        // and a limit of 3 adds 60. Several matching statuses are summed.
        nSum = DataWeight::WrapAdd(nSum, DataWeight::WrapMul(row->m_nSpecialValue, std::min(body->nCount, body->nMaxCount)));
    }
    return nSum;
}
