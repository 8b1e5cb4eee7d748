/*
 * Keeps the log of the running fight: the fighters of both sides, then one detail for a hit, a
 * status tick or an item use, with the results on its targets. AddMonster fills the sides, stocks
 * empty records and passes the fighter on to the server fight's manager; the Add methods for hits,
 * ticks and items append details from that stock. SetConnectSkill leaves a note that the next
 * logged hit uses up. ClearData empties the log between fights, and GetFightData hands out a
 * separate record. Apart from the log, the file holds the server's monster teams by map point and
 * enters the team fight map once an awaited team arrives.
 */
#include "Tervalo/ServerFight/FightVerifyMgr.h"

#include "Fight/CAttTargetResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CCharacterBodyStatus.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/CartData.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMonsterPair.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <vector>

namespace {

// Counted from zero: the version is the fifth item of the settings text.
constexpr std::size_t kVersionItem = 4;
// Both ends are included, and the same number indexes the second-level attributes and vAttr, so
// this file leaves vAttr[0] alone.
constexpr std::int32_t kFirstAttr = 1;
constexpr std::int32_t kLastAttr = 10;
constexpr std::int32_t kTeamFightMap = 2;
// The five-elements attribute and the body-art slot of a hero.
constexpr std::int32_t kWuXingAttr = 1;
constexpr std::int32_t kShenFaSlot = 5;


// Seconds to whole milliseconds, truncated, never negative.
std::int32_t Millis(float seconds) { return std::max(0, stage::FloatToInt32(seconds * 1000.0f)); }

// Gives 0 for a creature that is not a CMonster; 0 lies outside both ranges tested here, 1 to 9
// and 10 upwards.
std::int32_t PositionOf(CBiology& creature) {
    auto* monster = dynamic_cast<CMonster*>(&creature);
    return monster != nullptr ? monster->Position() : 0;
}

// Positions 1 to 9 are the player's side; 0 and anything from 10 up are not.
bool IsRedSide(CBiology& creature) {
    const std::int32_t pos = PositionOf(creature);
    return pos >= 1 && pos < 10;
}

// The creature's external statuses with a stack, at most the first ten.
std::vector<std::shared_ptr<SStatusInfo>> ExternalStatuses(CBiology& creature) {
    std::vector<std::shared_ptr<SStatusInfo>> out;
    const std::shared_ptr<CFormularData> data = creature.GetFormularData();
    // A creature without formula or status data has an empty list; this is not treated as an
    // error.
    if (data == nullptr || data->m_status == nullptr) return out;
    for (const auto& s : data->m_status->GetWaiGongStatusList()) {
        // The limit counts the statuses kept, so skipped ones without an id or a stack take no
        // place.
        if (out.size() >= static_cast<std::size_t>(FightVerifyMgr::kMaxStatuses)) break;
        if (s == nullptr || s->StatusID <= 0 || s->nCount <= 0) continue;
        auto info = std::make_shared<SStatusInfo>();
        info->ustStatusID = s->StatusID;
        // The level is a single byte: 300 stacks are logged as 255, where a bare cast would wrap
        // to 44.
        info->nLevel = static_cast<std::uint8_t>(std::clamp(s->nCount, 0, 255));
        out.push_back(std::move(info));
    }
    return out;
}

// The pointer is borrowed from the creature's formula data, so use it at once and do not store it.
// Null when either part is missing.
CCharOtherData* OtherOf(CBiology& creature) {
    const std::shared_ptr<CFormularData> data = creature.GetFormularData();
    return data != nullptr ? data->m_charother.get() : nullptr;
}

}  // namespace

FightVerifyMgr::FightVerifyMgr(ServerFightMgrEx* server)
    : m_pServerFight(server), m_pFightData(std::make_shared<SVersifyFightData>()) {}

// The reset is registered once, on the first call. Passing false clears this log but leaves the
// server fight's manager alone.
FightVerifyMgr& FightVerifyMgr::Instance() {
    static FightVerifyMgr instance;
    // Every fighter that loads logs itself here, so tests start on an empty log.
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { instance.ClearData(false); });
    return instance;
}

namespace {

void EnterTeamFightMap() {
    // Does nothing while no enterFightMap handler is set.
    if (const auto& enter = GameTransitions::Get().enterFightMap) enter(kTeamFightMap);
}

// The roster's hero behind a fighter of the player's side, as the log
// carries it.
struct RosterHero {
    std::int16_t nID = 0;
    std::int16_t nWuXing = 0;
    // Entry s of both arrays belongs together: the skill chosen in slot s and its level.
    std::array<std::int64_t, 4> lstSkillID{};
    std::array<std::uint8_t, 4> lstSkillLv{};
    // The hero's action interval in seconds; none without its table row.
    std::optional<float> fSpeed;
};

// None when the roster holds no such hero.
std::optional<RosterHero> FindRosterHero(CMonster& fighter) {
    // The roster is searched by the fighter's HeroMonsterID, while the id logged as nID is the
    // hero's own ID().
    const auto hero = GameHeroMgr::Instance().FindHero(fighter.HeroMonsterID(), false);
    if (hero == nullptr) return std::nullopt;
    RosterHero out;
    out.nID = static_cast<std::int16_t>(hero->ID());
    out.nWuXing = static_cast<std::int16_t>(hero->GetAttrLv1(kWuXingAttr).Sum());
    for (std::int32_t s = 0; s < 4; ++s) {
        out.lstSkillID[static_cast<std::size_t>(s)] = hero->GetSelSkill(s);
        out.lstSkillLv[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(hero->GetSelectSkillLevel(s));
    }
    const auto& table = CHeroTable::Instance();
    const auto row = table != nullptr ? table->GetHeroPair(hero->ID()) : nullptr;
    // Without a table row the id, element and skills are still returned; only fSpeed stays empty,
    // and AddMonster then keeps the fighter's own interval.
    if (row != nullptr) {
        CFightingLV2* lv2 = hero->GetHeroInfo().m_cFightLV2.get();
        const std::int32_t nSpeed =
            lv2 != nullptr ? outside::ToInt32(lv2->GetFloatData(eFightingLV2_Speed), "hero speed") : 0;
        const float fSpeedPer = lv2 != nullptr ? lv2->GetFloatData(eFightingLV2_SpeedPer) : 0.0f;
        // The secret skill of the body-art slot: the main role's active one.
        std::int32_t nSecretID = 0;
        std::int32_t nSecretLevel = 0;
        // With no main role, the secret's id and level go into the speed formula as 0.
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
            role->GetSelSecretActiveInfo(hero.get(), kShenFaSlot, nSecretID, nSecretLevel);
        }
        out.fSpeed = LogicCommon::GetHeroSpeed(row->m_fSpeed, nSpeed, fSpeedPer, nSecretID, nSecretLevel);
    }
    return out;
}

}  // namespace

// Resolved at each use, so a manager built with null reaches for the shared instance only when it
// needs it.
ServerFightMgrEx& FightVerifyMgr::ServerFight() const {
    return m_pServerFight != nullptr ? *m_pServerFight : ServerFightMgrEx::Instance();
}

// ---- settings ------------------------------------------------------------------------------------

void FightVerifyMgr::InitServerData(const stage::NullableString& text) {
    // One item or none changes nothing, two to four items set only the switch, and five or more
    // also set the version.
    if (text.IsNullOrEmpty()) return;
    const std::vector<std::string> items = stage::Split(text.Value(), GlobleConfig::SplitSymbol_VarLink());
    if (items.size() <= 1) return;
    std::int32_t v = 0;
    if (!stage::TryParseInt32(items[0], v)) DebugCustom::LogError("FightVerifyMgr.InitServerData, bad item: " + items[0]);
    m_bOpenVersify = v != 0;
    if (items.size() > kVersionItem) {
        std::int32_t version = 0;
        if (stage::TryParseInt32(items[kVersionItem], version)) {
            // Written only after a successful parse, so a bad version item leaves the previous
            // version in force.
            m_nFightVersion = version;
        } else {
            DebugCustom::LogError("FightVerifyMgr.InitServerData, bad version: " + items[kVersionItem]);
        }
    }
}

// Cart and tourn fights are exempt. The server's switch m_bOpenVersify is not consulted here, so a
// caller has to look at it separately.
bool FightVerifyMgr::NeedFightVersify() const {
    return !(CartData::GetInstance().IsCartFight() || TournData::Instance().IsTournFight());
}

// ---- the fighters --------------------------------------------------------------------------------

void FightVerifyMgr::AddMonster(CMonster* pMonster, bool bMy) {
    if (pMonster == nullptr) return;
    CMonster& m = *pMonster;
    const std::int32_t pos = m.Position();
    // Done while fighters load, so that logging a hit later can take ready-made records instead of
    // allocating them.
    ReserveHitRecords();
    auto& side = bMy ? m_pFightData->lstHero : m_pFightData->lstMonster;
    // The position is the key within a side: a second fighter at the same place is reported and
    // dropped, and the first one stays.
    if (std::any_of(side.begin(), side.end(), [pos](const auto& f) { return f != nullptr && f->nPosition == pos; })) {
        DebugCustom::LogError("AddMonster, same key:" + std::to_string(pos));
        return;
    }
    auto data = std::make_shared<SVersifyFightCharData>();
    data->lOnlyID = m.HeroMonsterID();
    data->nPosition = static_cast<std::uint8_t>(pos);
    data->nHP = m.GetHp();
    data->nMaxHP = m.GetMaxHp();

    std::optional<RosterHero> hero;
    // Starts from the fighter's own interval. A roster hero's computed speed or a monster's table
    // row replaces it; if there is neither, it stands.
    float interval = m.m_fSkillCDTime;
    if (bMy) {
        hero = FindRosterHero(m);
        if (hero.has_value() && hero->fSpeed.has_value()) interval = *hero->fSpeed;
    } else if (m.MonsterInfo() != nullptr) {
        interval = m.MonsterInfo()->m_fSpeed;
    }
    // The fighter itself is corrected too, so the fight and the log use one interval;
    // CheckFightData later reads it back as the time of a hit. The comparison is exact, so even a
    // tiny difference is reported.
    if (interval != m.m_fSkillCDTime) {
        DebugCustom::LogError("AddMonster syn cdtime, src:" + stage::FloatToString(m.m_fSkillCDTime) +
                              ", new:" + stage::FloatToString(interval));
        m.m_fSkillCDTime = interval;
    }
    // Rounded to whole milliseconds, not cut off: 1.9996 s becomes 2000. The three times start out
    // equal.
    const float ms = interval * 1000.0f;
    data->nCDTime = data->nInitCDTime = data->nTempFightTime = stage::FloatToInt32(stage::Round(ms));

    // If the second-level attributes are missing, vAttr keeps the record's defaults and the
    // fighter is still logged.
    if (const std::shared_ptr<CFormularData> fd = m.GetFormularData(); fd != nullptr && fd->m_lv2 != nullptr) {
        for (std::int32_t a = kFirstAttr; a <= kLastAttr; ++a) {
            data->vAttr[static_cast<std::size_t>(a)] = stage::FloatToInt32(fd->m_lv2->GetFloatData(a));
        }
    }
    if (bMy) {
        // Leaves before the push below, so a fighter the roster does not know reaches neither the
        // log nor the server fight's manager.
        if (!hero.has_value()) return;
        data->nID = hero->nID;
        data->nWuXing = hero->nWuXing;
        data->lstSkillID = hero->lstSkillID;
        data->lstSkillLv = hero->lstSkillLv;
    } else {
        data->nID = static_cast<std::int16_t>(m.MonsterID());
        data->nWuXing = 0;
        if (const auto& row = m.MonsterInfo()) {
            // Bounded by both lengths: surplus skills in the row are dropped, and slots the row
            // does not fill keep their defaults. Monster skills are logged at level 1.
            const std::size_t n = std::min<std::size_t>(row->m_lstSkillID.size(), SVersifyFightCharData::kSkillCount);
            for (std::size_t i = 0; i < n; ++i) {
                data->lstSkillID[i] = row->m_lstSkillID[i];
                data->lstSkillLv[i] = 1;
            }
        }
    }
    side.push_back(data);
    // Passes the log's own object, not a copy, so anything written through it also shows in the
    // log. The call comes last because the data must be complete.
    ServerFight().AddMonster(data, bMy, m.shared_from_this());
}

// ---- the hits ------------------------------------------------------------------------------------

void FightVerifyMgr::AddFightData(CBiology& attack, bool bMuchAtt, bool IsDoubleHit, std::int32_t nDoubleHitIndex) {
    // Other kinds of attacker are not logged. Leaving this early also keeps a waiting connect
    // skill for the next hit.
    auto* monster = dynamic_cast<CMonster*>(&attack);
    if (monster == nullptr) return;
    // ClearData sets this to -1, so the first detail makes it 0 and it then keeps step with the
    // index of the last detail.
    ++m_nFightIndex;
    const std::shared_ptr<SVersifyFightDetail> entry = NewEntry();
    CCharOtherData* other = OtherOf(attack);
    // True only for the hit announced by SetConnectSkill: same attacker, the awaited skill being
    // cast, first of its hits and no double hit. Uid 0 means nothing is awaited.
    const bool bAwaited = m_uWaitConnectAttack != 0 && m_uWaitConnectAttack == attack.GetUid() &&
                          nDoubleHitIndex == 0 && !IsDoubleHit && other != nullptr &&
                          other->GetCurAttackSkillID() == m_lWaitConnectSkillID;
    // Has to run before the cases below: it writes the normal fight time they replace and sets
    // bNeedStrike, which the last case reads.
    CheckFightData(*entry, *monster, bMuchAtt);
    entry->bNeedDoubleHit = IsDoubleHit;
    entry->nCurDanIndex = static_cast<std::uint8_t>(std::clamp(nDoubleHitIndex, 0, 255));
    // The first matching case wins, so a double hit of a unique skill is logged as kTimeUnique,
    // not kTimeFollowHit. A hit matching none keeps the attacker's interval in milliseconds.
    if (other != nullptr && other->m_bUniqueSkill) {
        entry->nFightTime = kTimeUnique;
        entry->nTriggerMod = static_cast<std::uint8_t>(m_nWaitConnectSkillMod);
    } else if (bAwaited) {
        entry->nFightTime = kTimeConnect;
        entry->nTriggerMod = static_cast<std::uint8_t>(m_nWaitConnectSkillMod);
    } else if (IsDoubleHit || entry->bNeedStrike) {
        entry->nFightTime = kTimeFollowHit;
    }
    m_pFightData->lstFightDetail.push_back(entry);
    // Any logged hit uses up the waiting skill, awaited or not. It must come after the cases
    // above, which still read the mod.
    ClearWaitConnectSkill();
}

void FightVerifyMgr::CheckFightData(SVersifyFightDetail& entry, CMonster& attack, bool bMuchAtt) {
    // Cut off to whole milliseconds, whereas AddMonster rounds nCDTime: 1.9996 s gives 1999 here.
    entry.nFightTime = stage::FloatToInt32(attack.m_fSkillCDTime * 1000.0f);
    entry.nAttackPos = static_cast<std::uint8_t>(attack.Position());
    entry.bMyHero = IsRedSide(attack);
    entry.bIsMutAtt = bMuchAtt;
    CCharOtherData* other = OtherOf(attack);
    if (other != nullptr) entry.nAttSkillIndex = static_cast<std::uint8_t>(other->m_eAttackSkillType);
    entry.m_lstAttackStatus = ExternalStatuses(attack);
    const bool bStrike = other != nullptr && other->m_bStrike;
    for (const auto& r : attack.m_SkillCastInfo.m_listResult) {
        if (r == nullptr) continue;
        const std::shared_ptr<CBiology> target = CreatureWorld::FindBiology(r->stTargetWho);
        // A target that can no longer be found leaves no result, so lstResult may be shorter than
        // the cast's own list.
        if (target == nullptr) continue;
        std::shared_ptr<SVersifyFightResult> info = NewResult();
        // One healing result is enough to mark the whole detail.
        if (GetResultData(*info, *target, *r)) entry.bJiaXue = true;
        // Only positive amounts are summed: 30, -10 and 20 give 50.
        if (r->stSrcNum > 0) entry.nSrcValue += r->stSrcNum;
        if (r->stSrcHPRestore > 0) entry.nSrcHPRestore += r->stSrcHPRestore;
        // A strike set on the attacker marks all results of this cast, one set on a result marks
        // just that result; either way the detail is marked as well.
        if (bStrike || r->bIsStrike) {
            info->bStrike = true;
            entry.bNeedStrike = true;
        }
        entry.lstResult.push_back(std::move(info));
    }
}

// Fills one result and returns true when it is a heal: a negative number on either side with no
// critical, miss or ward. The caller turns that into bJiaXue.
bool FightVerifyMgr::GetResultData(SVersifyFightResult& info, CBiology& target, const CAttTargetResult& result) {
    info.nTargetPos = static_cast<std::uint8_t>(PositionOf(target));
    info.nTargetValue = result.stTagNum;
    info.nTagHP = result.nTagHp;
    info.nFuDongMod = static_cast<std::uint8_t>(result.m_nFuDongMod);
    info.bStrike = result.bIsStrike;
    info.nGeDangRandMod = static_cast<std::uint8_t>(result.m_nGeDangRandMod);
    info.nCritRandMod = static_cast<std::uint8_t>(result.m_nCritRandMod);
    info.nTargetSkillIndex = static_cast<std::uint8_t>(result.m_nTargetSkillIndex);
    // Taken from the ward flag whatever ucStatus says, so a critical hit can carry a ward too. The
    // value is 2 for a trick ward and 1 for a plain one.
    if (result.bWard) info.bWard = result.bTrickWard ? 2 : 1;
    info.m_lstTargetStatus = ExternalStatuses(target);
    // At most one branch applies, critical before miss before ward. The heal test comes last, so a
    // negative number on a critical hit does not return true.
    if ((result.ucStatus & CAttTargetResult::kCritical) != 0) {
        info.bCriticalHit = true;
    } else if ((result.ucStatus & CAttTargetResult::kMiss) != 0) {
        info.bMiss = result.bTrickMiss ? 2 : 1;
    } else if ((result.ucStatus & CAttTargetResult::kWard) != 0 || result.bTrickWard) {
        info.bWard = result.bTrickWard ? 2 : 1;
    } else if (result.stTagNum < 0 || result.stSrcNum < 0) {
        return true;
    }
    return false;
}

void FightVerifyMgr::AddStatusDamage(CBiology& target, const CAttTargetResult& result) {
    std::shared_ptr<SVersifyFightDetail> entry = NewEntry();
    const std::int32_t pos = PositionOf(target);
    // A tick has no attacker, so the side is taken as the one opposite the target: a tick on
    // position 12 counts for the player's side, one on position 3 does not.
    entry->bMyHero = pos >= 10;
    entry->nFightTime = kTimeTick;
    std::shared_ptr<SVersifyFightResult> info = NewResult();
    if (GetResultData(*info, target, result)) entry->bJiaXue = true;
    entry->lstResult.push_back(std::move(info));
    m_pFightData->lstFightDetail.push_back(std::move(entry));
    ++m_nFightIndex;
}

// Opens a detail without results; AddItemDamage then adds them to it.
void FightVerifyMgr::AddUseFightItem(std::int32_t nItemID) {
    std::shared_ptr<SVersifyFightDetail> entry = NewEntry();
    entry->nFightTime = kTimeTick;
    entry->bMyHero = true;
    entry->nUseItemID = nItemID;
    m_pFightData->lstFightDetail.push_back(std::move(entry));
    ++m_nFightIndex;
}

// Adds to the last detail, so call it after AddUseFightItem and before anything else is logged, or
// the result lands on another detail. With an empty log it does nothing.
void FightVerifyMgr::AddItemDamage(CBiology& target, std::int32_t nDamage, std::int32_t nNewHP) {
    const std::shared_ptr<SVersifyFightDetail> entry = LastEntry();
    if (entry == nullptr) return;
    std::shared_ptr<SVersifyFightResult> info = NewResult();
    info->nTargetPos = static_cast<std::uint8_t>(PositionOf(target));
    info->nTargetValue = nDamage;
    info->nTagHP = nNewHP;
    // Negative damage is healing: -50 marks the detail.
    if (nDamage < 0) entry->bJiaXue = true;
    entry->lstResult.push_back(std::move(info));
}

// Runs for each fighter added but only tops up what is missing: the first call fills the stock,
// and further calls before any hit find it full.
void FightVerifyMgr::ReserveHitRecords() {
    if (m_pFightData->lstFightDetail.capacity() < kReservedHits) m_pFightData->lstFightDetail.reserve(kReservedHits);
    if (m_spareEntries.capacity() < kReservedHits) m_spareEntries.reserve(kReservedHits);
    while (m_spareEntries.size() < kReservedHits) {
        auto entry = std::make_shared<SVersifyFightDetail>();
        // Room for the results is set aside as well, so filling a stocked detail up to
        // kResultCount does not allocate.
        entry->lstResult.reserve(SVersifyFightDetail::kResultCount);
        m_spareEntries.push_back(std::move(entry));
    }
    if (m_spareResults.capacity() < kReservedResults) m_spareResults.reserve(kReservedResults);
    while (m_spareResults.size() < kReservedResults) m_spareResults.push_back(std::make_shared<SVersifyFightResult>());
}

std::shared_ptr<SVersifyFightDetail> FightVerifyMgr::NewEntry() {
    // An empty stock is no error: a long fight simply goes on with newly allocated records.
    if (m_spareEntries.empty()) return std::make_shared<SVersifyFightDetail>();
    std::shared_ptr<SVersifyFightDetail> entry = std::move(m_spareEntries.back());
    m_spareEntries.pop_back();
    return entry;
}

std::shared_ptr<SVersifyFightResult> FightVerifyMgr::NewResult() {
    if (m_spareResults.empty()) return std::make_shared<SVersifyFightResult>();
    std::shared_ptr<SVersifyFightResult> result = std::move(m_spareResults.back());
    m_spareResults.pop_back();
    return result;
}

// Null while nothing has been logged; the pointer is shared with the log, so changes to it change
// the log.
std::shared_ptr<SVersifyFightDetail> FightVerifyMgr::LastEntry() const {
    return m_pFightData->lstFightDetail.empty() ? nullptr : m_pFightData->lstFightDetail.back();
}

void FightVerifyMgr::SetWin(bool bWin) { m_pFightData->bWin = bWin; }

void FightVerifyMgr::SetConnectSkill(CMonster* pAttack, std::int64_t lNextSkill, std::int32_t nConnectSkillMod) {
    // A null attacker stores uid 0, which AddFightData reads as nothing awaited. A second call
    // overwrites the first.
    m_uWaitConnectAttack = pAttack != nullptr ? pAttack->GetUid() : 0;
    m_lWaitConnectSkillID = lNextSkill;
    m_nWaitConnectSkillMod = nConnectSkillMod;
}

void FightVerifyMgr::ClearWaitConnectSkill() {
    m_uWaitConnectAttack = 0;
    m_lWaitConnectSkillID = 0;
    m_nWaitConnectSkillMod = 0;
}

// ---- times, key, rounds ----------------------------------------------------------------------------

void FightVerifyMgr::SetStartFightTime(bool bResetSort) {
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    // Two starts are kept because GetFightRealTime and GetFightTimeEx measure on different clocks.
    m_fStartFightTime = clock.RealtimeSinceStartup();
    m_fStartFightNorTime = clock.Time();
    // Fighters are logged in the order they load; sorting here brings both sides into order of
    // position.
    if (bResetSort) SortList();
}

std::int32_t FightVerifyMgr::GetFightRealTime() const {
    // ClearData sets the start to 0, which stands for not started.
    if (m_fStartFightTime <= 0.0f) return 0;
    return Millis(stage::FrameClock::GetInstance().RealtimeSinceStartup() - m_fStartFightTime);
}

std::int32_t FightVerifyMgr::GetFightTimeEx() const {
    return Millis(stage::FrameClock::GetInstance().Time() - m_fStartFightNorTime);
}

std::int32_t FightVerifyMgr::GetFightTime() const {
    const Fight* fight = GameState::GetInstance().RunningFight();
    // The time used up is the limit minus the fight's own FightTime(): 12.5 s below the limit
    // gives 12500. With no running fight the result is the whole limit, and a value above the
    // limit gives 0.
    return Millis(static_cast<float>(kFightTimeLimit) - (fight != nullptr ? fight->FightTime() : 0.0f));
}

void FightVerifyMgr::SetKey(std::int64_t lKey) { m_pFightData->lKey = lKey; }

std::int64_t FightVerifyMgr::GetKey() const { return m_pFightData->lKey; }

void FightVerifyMgr::SortList() {
    // A null entry sorts as position 0, ahead of the fighters; the stable sort keeps equal
    // positions in the order they were added.
    const auto byPos = [](const auto& a, const auto& b) {
        return (a != nullptr ? a->nPosition : 0) < (b != nullptr ? b->nPosition : 0);
    };
    std::stable_sort(m_pFightData->lstHero.begin(), m_pFightData->lstHero.end(), byPos);
    std::stable_sort(m_pFightData->lstMonster.begin(), m_pFightData->lstMonster.end(), byPos);
}

// Empties the log, start times, waiting skill and index, and with bReq the server fight's manager
// too. The stock of records and the monster teams stay.
void FightVerifyMgr::ClearData(bool bReq) {
    m_pFightData->Clear(true);
    m_fStartFightTime = m_fStartFightNorTime = 0.0f;
    ClearWaitConnectSkill();
    m_nFightIndex = -1;
    if (bReq) ServerFight().ClearData();
}

std::shared_ptr<SVersifyFightData> FightVerifyMgr::GetFightData() const {
    // The caller gets a record object of its own, never the log's pointer.
    auto copy = std::make_shared<SVersifyFightData>();
    copy->SetDataEx(m_pFightData);
    return copy;
}

void FightVerifyMgr::AckServerVersify(bool bSucc, bool /*bShowTip*/, bool bKill) {
    // Success drops the team of the point last passed to CanLoadMonster, so that point needs a new
    // team before its next fight. A failure without bKill has no effect here.
    if (bSucc) {
        DeleteServerFMonster(m_nFightPointID);
    } else if (bKill) {
        LogicCommonNet::GameError(false);
    }
}

// ---- the server's monster teams ---------------------------------------------------------------------

void FightVerifyMgr::AckServerFightMonster(const stage::OrderedMap<std::int32_t, SFightMonsterID>& dicFMonsterID) {
    // The message replaces the whole set: a point it does not name loses its team.
    m_dicFMonsterID.Clear();
    for (const auto& [point, team] : dicFMonsterID) m_dicFMonsterID.Set(point, team);
    if (m_bNeedLoadTeam && m_dicFMonsterID.Find(m_nFightPointID) != nullptr) {
        // Reset before the transition, so that code run by it no longer finds a pending request.
        m_bNeedLoadTeam = false;
        EnterTeamFightMap();
    }
}

void FightVerifyMgr::AckServerFightMonster_Single(const SFightMonsterID& pFMonsterID) {
    // A point already held is updated in place through SetServerData; a new one is inserted.
    if (SFightMonsterID* held = m_dicFMonsterID.Find(pFMonsterID.nElementID)) {
        held->SetServerData(&pFMonsterID);
    } else {
        m_dicFMonsterID.Set(pFMonsterID.nElementID, pFMonsterID);
    }
    // A team for any other point is only stored; the map is entered just for the point that is
    // waiting.
    if (!m_bNeedLoadTeam || m_nFightPointID != pFMonsterID.nElementID) return;
    // Only these two fight types depend on the distance. If the point's creature or the main role
    // does not exist, the map is entered without the check.
    if (pFMonsterID.nFightType == 0 || pFMonsterID.nFightType == 2) {
        // The main role's distance to the point's creature, when both exist.
        const auto point = GameMonsterMgr::GetInstance().FindMapPointMonster(pFMonsterID.nElementID);
        const auto role = GamePlayerMgr::GetInstance().GetMaster();
        if (point != nullptr && role != nullptr) {
            const float distance = stage::vec::Distance(point->GetPos(), role->GetPos());
            std::int32_t limit = CommonXML::Instance().m_nMonsterDistance;
            // A configured distance below 1 counts as not set.
            if (limit < 1) limit = kDefaultMonsterDistance;
            // The request stays pending when the role is too far away, so a later message for this
            // point can still enter the map.
            if (distance > static_cast<float>(limit)) return;
        }
    }
    m_bNeedLoadTeam = false;
    EnterTeamFightMap();
}

// Remembers the point whatever the answer, and replaces any earlier request. True means the team
// is at hand; false leaves a request that the next matching server message completes by entering
// the map.
bool FightVerifyMgr::CanLoadMonster(std::int32_t nPointID, std::int32_t nNpcID) {
    m_nFightPointID = nPointID;
    m_bNeedLoadTeam = false;
    const SFightMonsterID* team = m_dicFMonsterID.Find(nPointID);
    // A team held for another NPC counts as missing: with nNpcID 7 held, asking for 8 gives false.
    if (team != nullptr && team->nNpcID == nNpcID) return true;
    m_bNeedLoadTeam = true;
    return false;
}

// Null when the point has no team. The pointer leads into the held map, so do not keep it across a
// server message or a delete.
const SFightMonsterID* FightVerifyMgr::GetServerFMonster(std::int32_t nPointID) const {
    return m_dicFMonsterID.Find(nPointID);
}

void FightVerifyMgr::DeleteServerFMonster(std::int32_t nElementPointID) { m_dicFMonsterID.Remove(nElementPointID); }
