// How the roster's heroes grow on the client: experience and levels (capped
// by the quality and by the main hero's level), star experience, the queued
// level-up tips, the client-side fight rewards, genius levels with the draw
// of new geniuses, the re-roll of a hero's geniuses and the fetter bonuses.

#include "Tervalo/Heroes/GameHeroMgr.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

#include <algorithm>
#include <limits>

namespace {

using DW = DataWeight;

// Added to a hero's quality to get the colour index, so quality 3 reads colour 21.
constexpr int kQualityColour = 18;               // CC_CHATCHN_HYPER_QUALITY_0
constexpr int kEffectPlayerLevelUp = 0;          // e_effect_PlayerLevelUp
constexpr std::int32_t kSoundLevelUp = 21;
constexpr std::int32_t kSoundStarUp = 16;
constexpr std::int32_t kShowKindHeroExp = 4;
// Compared with a plain greater-than in AddGeniusExp: a list of nine ids still draws, a list of
// ten does not.
constexpr std::size_t kMaxGeniusSlotsForDraw = 9;

using hero_rows::ShowTip;
using hero_rows::TipText;

std::string QualityColour(std::int32_t q) { return CColor_Configure::Instance().getColorString(q + kQualityColour); }

void PlaySound(std::int32_t id) { GameSound::PlaySound(id, nullptr, false, 1.0f); }

// Zero and negative ids give null without a table lookup, so callers can pass the ids of a genius
// list straight in and skip those without a row.
std::shared_ptr<const CGeniusProPair> GeniusRow(std::int32_t id) {
    const std::shared_ptr<CGeniusProTable>& table = CGeniusProTable::Instance();
    return table && id > 0 ? table->GetGeniusProPair(id) : nullptr;
}

std::shared_ptr<const CGeniusPair> GeniusLevelRow(std::int32_t level) {
    const std::shared_ptr<CGeniusTable>& table = CGeniusTable::Instance();
    return table ? table->GetGeniusPair(level) : nullptr;
}

std::shared_ptr<const CExp_HeroPair> LevelRow(std::int32_t level) {
    const std::shared_ptr<CExp_HeroTable>& table = CExp_HeroTable::Instance();
    return table ? table->GetExp_HeroPair(level) : nullptr;
}

// The role's time stamps of the two multipliers.
constexpr std::int32_t eRT_GrowthMutExp = 26;
constexpr std::int32_t eRT_GrowthMutLiLianExp = 33;

// Turns a quest count into a multiplier that is never below 1. The count applies while the server
// time is before the role's stamp, or whenever nType is not 0. With a count of 3 and a running
// stamp the result is 3; once the stamp has passed and nType is 0 it is 1. bShow is only ever set
// to true here, so the caller must initialise it.
std::int32_t MutMultiplier(std::int32_t nType, std::int32_t nQuestID, std::int32_t nStampKind, bool& bShow,
                           bool bUseMut) {
    const std::int32_t nQuest = GameQuestMgr::GetInstance().GetQuestCount(nQuestID);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int64_t lStamp = role ? role->GetTime(nStampKind) : 0;
    const bool bActive = CServerTime::Instance().GetNowTime(false) < lStamp || nType != 0;
    std::int32_t m = std::max(bActive ? nQuest : 1, 1);
    if (m >= 2) {
        // Type 1 also needs a positive LastFlyMapID. Without one the multiplier falls back to 1
        // and bShow stays untouched, which is why m is tested again below.
        if (nType == 1 && GameState::GetInstance().LastFlyMapID() <= 0) m = 1;
        if (m >= 2) {
            bShow = true;
            // A caller that only wants to know whether a multiplier is running passes bUseMut as
            // false: bShow is still raised, but the value returned is 1.
            if (!bUseMut) m = 1;
        }
    }
    return m;
}

// Sum over the defeated monsters of a row value times their count.
template <class Field>
std::int64_t RivalSum(Field field) {
    // The column is chosen by a pointer to member, so experience, money and the other rewards
    // share this loop. Two monsters worth 30 and one worth 50 give 110. Ids without a table row
    // add nothing, and the sum is kept in 64 bits so callers can scale it before narrowing.
    const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
    std::int64_t sum = 0;
    if (!table) return sum;
    for (const auto& [id, count] : GameState::GetInstance().CurBattleRival()) {
        if (const std::shared_ptr<const CMonsterPair> row = table->GetMonsterPair(id)) {
            sum += static_cast<std::int64_t>((*row).*field) * count;
        }
    }
    return sum;
}

// Saturates instead of wrapping, so a huge reward ends at the 32-bit limit rather than turning
// negative.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// ---- experience and levels

bool GameHeroMgr::AddExp(std::int64_t lOnlyID, std::int32_t nAddValue, bool bShowMaxTips) {
    // The result tells whether the hero gained a level, not whether experience was stored: an
    // award that only fills the bar returns false, as do the early exits.
    if (nAddValue == 0) return false;
    const HeroPtr hero = FindHero(lOnlyID, true);
    if (!hero) return false;
    const std::int32_t q = hero->GetQuality();
    const std::shared_ptr<CQualityTable>& qualities = CQualityTable::Instance();
    const std::shared_ptr<const CQualityPair> quality = qualities ? qualities->GetQualityPair(q) : nullptr;
    if (!quality) return false;
    const std::int32_t maxLv = quality->m_nHeroMaxLv;
    std::int32_t level = hero->GetLevel();
    // A hero already at its quality's top level banks nothing; the tip names the present quality
    // and the next one.
    if (level >= maxLv) {
        if (bShowMaxTips) ShowTip(TipText(eEnumType_MaxHeroLevelOfQuality, QualityColour(q), LogicCommon::TableString(q + 1)));
        return false;
    }
    // A row holds the experience needed to reach its own level, so the row of level + 1 prices the
    // next step.
    std::shared_ptr<const CExp_HeroPair> row = LevelRow(level + 1);
    if (!row) return false;
    // Without a main hero nobody is held back by its level.
    const HeroPtr main = GetMainHero();
    const std::int32_t mainLv = main ? main->GetLevel() : std::numeric_limits<std::int32_t>::max();
    std::int64_t exp = hero->GetExp() + nAddValue;
    bool levelled = false;
    // One award can buy several levels. Take level 9 with 50 banked, a main hero at level 10, and
    // needs of 100 for level 10 and 120 for level 11. Adding 300 makes 350: level 10 is bought,
    // 250 remain, and the main hero's level then stops the climb with 120 stored.
    while (exp >= row->m_nNeedExp) {
        const std::int64_t need = row->m_nNeedExp;
        if (level >= mainLv && !hero->IsMainHero()) {
            // A hero held back by the main hero keeps a bar that is exactly full; the surplus is
            // lost. Once the main hero has risen, the next positive award takes it over the
            // threshold.
            exp = need;
            break;
        }
        if (level + 1 <= maxLv) {
            hero->SetLevel(level + 1);
            exp -= need;
            levelled = true;
            // level has not been advanced yet, so the step after the one just bought is level + 2.
            row = LevelRow(level + 2);
            if (row) {
                ++level;
                continue;
            }
        }
        // Reached when the table has no further row or the quality's top level is passed. The
        // first pass always buys a level, because level was below maxLv on entry, so returning
        // true is right here, and the leftover experience is dropped.
        hero->SetExp(0);
        UpdateLevelUpHeroData(hero);
        return true;
    }
    hero->SetExp(exp);
    if (!levelled) return false;
    UpdateLevelUpHeroData(hero);
    return true;
}

// Shared follow-up for a level gained in AddExp, which must have set level and experience before
// the call. The attributes are rebuilt first, so that the later steps, CheckHP among them, work on
// the new level's values.
void GameHeroMgr::UpdateLevelUpHeroData(const HeroPtr& pHero) {
    if (!pHero) return;
    pHero->ApplyBaseData(true);
    UpdateSinght(pHero->OnlyID());
    if (ServerFightMgrEx::Instance().GetFightServerVer() <= 2) CheckDelHeroLvUpHP(pHero->OnlyID());
    if (hero_rows::HeroRow(pHero->ID()) != nullptr) {
        m_lstLvUpWaitTips.push_back(TipText(eEnumType_HeroLevelUp, QualityColour(pHero->GetQuality()), pHero->TipName()));
    }
    // While neither world view is shown the text stays in m_lstLvUpWaitTips, and tips of several
    // heroes gather there until ShowHeroLevelUpTips is called again.
    if (IsWorldHudShown()) ShowHeroLevelUpTips();
    pHero->CheckHP(true);
    // Only the main hero's level feeds the level quests and asks for the monster names to be
    // refreshed.
    if (pHero->IsMainHero()) {
        GameQuestMgr::GetInstance().CheckQuest(eRequirement_Type::eType_Level, 0, pHero->GetLevel(), true, false, 0);
        GameMonsterMgr::GetInstance().m_bUpdateMonsterName = true;
    }
}

bool GameHeroMgr::IsWorldHudShown() {
    MainProbeLogic* probe = MainProbeLogic::GetInstance();
    GameMainLogic* town = GameMainLogic::GetInstance();
    return (probe != nullptr && probe->IsShow()) || (town != nullptr && town->IsShow());
}

// Plays one effect and one sound for the whole batch, however many heroes levelled, then shows a
// tip for each. An empty queue does nothing, so it can be called at any time.
void GameHeroMgr::ShowHeroLevelUpTips() {
    if (m_lstLvUpWaitTips.empty()) return;
    CenterEffectUI::ShowEffect(kEffectPlayerLevelUp);
    PlaySound(kSoundLevelUp);
    // The queue is emptied before the first tip appears, so a tip queued meanwhile waits for the
    // next call instead of changing the vector being walked.
    const std::vector<std::string> tips = std::move(m_lstLvUpWaitTips);
    m_lstLvUpWaitTips.clear();
    for (const std::string& text : tips) ShowTip(text);
}

void GameHeroMgr::AddExp_Quest(std::int32_t nValue) {
    const HeroList* formation = GetHeroListByState(eHS_Fight);
    if (formation == nullptr) return;
    // Works on a copy of the list, so a change to the formation while levels are applied cannot
    // invalidate the loop. Each hero receives the full nValue; it is not divided among them.
    const HeroList heroes = *formation;
    for (const HeroPtr& hero : heroes) {
        if (!hero) continue;
        AddExp(hero->OnlyID(), nValue, false);
        ItemLogicCommon::ShowGetItem(kShowKindHeroExp, nValue, true, hero->OnlyID(), -1);
    }
}

// Unlike AddExp, this returns true whenever star experience was stored, even if no star was
// gained; false means nothing changed.
bool GameHeroMgr::AddStarExp(std::int64_t lOnlyID, std::int32_t nAddValue) {
    if (nAddValue == 0) return false;
    const HeroPtr hero = FindHero(lOnlyID, true);
    const std::shared_ptr<CExp_HeroStarTable>& table = CExp_HeroStarTable::Instance();
    if (!hero || !table) return false;
    const std::int32_t q = hero->GetQuality();
    const std::int32_t star = hero->GetStarLevel();
    const std::int32_t maxStar = table->GetStarMax(q);
    if (star >= maxStar) return false;
    std::shared_ptr<const CExp_HeroStarPair> row = table->GetExp_HeroStarPair(q, star + 1);
    if (!row) return false;
    std::int64_t total = static_cast<std::int64_t>(hero->GetStarExp()) + nAddValue;
    std::int32_t next = star + 1;
    bool levelled = false;
    // Each pass either stores the rest or buys one star. With 30 banked, 200 added and needs of
    // 100 and 150, the total of 230 buys one star and the remaining 130 are stored.
    while (true) {
        const std::int32_t need = row->m_nNeedExp;
        if (total < need) {
            hero->SetStarExp(Clamp32(total));
            // Without a new star the attributes are unchanged, so the rebuild and the sound below
            // are skipped.
            if (!levelled) return true;
            break;
        }
        if (next <= maxStar) {
            hero->SetStarLevel(next);
            total -= need;
            levelled = true;
            // The row is fetched for next + 1 before next itself moves on, so row and next
            // describe the same star when the loop continues.
            row = table->GetExp_HeroStarPair(q, next + 1);
            ++next;
            if (row) continue;
        }
        // There is no further star to save for, so the surplus is cleared.
        hero->SetStarExp(0);
        break;
    }
    hero->ApplyBaseData(false);
    UpdateSinght(lOnlyID);
    PlaySound(kSoundStarUp);
    return true;
}

// ---- client-side fight rewards

std::int32_t GameHeroMgr::CalculateExp(LevelUps& dicAddExp) {
    // Splits the monsters' experience over the formation by level. With 300 experience and heroes
    // at levels 10 and 20, the shares are 100 and 200. Both the total and the level sum are raised
    // to at least 1, which also keeps the division below from dividing by zero.
    const std::int64_t monsters = std::max<std::int64_t>(1, RivalSum(&CMonsterPair::m_nExp));
    const HeroList* formation = GetHeroListByState(eHS_Fight);
    const HeroList heroes = formation ? *formation : HeroList{};
    std::int64_t levels = 0;
    for (const HeroPtr& hero : heroes) {
        if (hero) levels += hero->GetLevel();
    }
    levels = std::max<std::int64_t>(1, levels);
    // Drops tips left over from earlier, so the queue afterwards holds only level-ups from this
    // fight.
    m_lstLvUpWaitTips.clear();
    bool shown = false;
    const std::int32_t mut = GetMutExp(shown, true);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    for (const HeroPtr& hero : heroes) {
        if (!hero) continue;
        // Multiplying before dividing keeps the precision of the integer share; a share that
        // rounds down to 0 is raised to 1.
        const std::int64_t share = std::max<std::int64_t>(1, hero->GetLevel() * monsters / levels);
        // The multiplier scales the share only, and the hero's own bonus is added afterwards: a
        // share of 100, a multiplier of 2 and a bonus of 15 give 215.
        const std::int32_t amount = Clamp32(share * mut + hero->GetAttribute(eFightingLV2_AddExpEx));
        const bool levelled = AddExp(hero->OnlyID(), amount, false);
        CDoneBattleHeroLevelUp reward;
        reward.m_lOnlyID = hero->OnlyID();
        // Records the computed award, which can exceed what AddExp kept when a level cap cut it
        // off.
        reward.m_nAddExpValue = amount;
        reward.m_bLevelUpSucc = levelled;
        dicAddExp.Set(hero->OnlyID(), reward);
        const std::int32_t money = hero->GetAttribute(eFightingLV2_AddMoneyEx);
        if (money >= 1 && role) role->SetMoney(money, SKW_SETADD, true);
        // A hero that levelled has already been through CheckHP in UpdateLevelUpHeroData, so the
        // HP it had in the fight is not written over that.
        if (levelled) continue;
        // The fight creature is found under the hero's own id. Its remaining HP plus the
        // after-battle recovery goes back to the hero, capped at the maximum: 480 left and 50
        // restored with a maximum of 500 gives 500.
        if (const GameMonsterMgr::MonsterPtr creature = GameMonsterMgr::GetInstance().Get(static_cast<std::uint64_t>(hero->OnlyID()))) {
            const std::int32_t max = stage::FloatToInt32(hero->GetFloatAttr(eFightingLV2_HPMax));
            hero->SetHP(std::min(max, creature->GetHp() + hero->GetAttribute(eFightingLV2_RestoreHPAfterBattle)));
        }
    }
    // Returns the monsters' total before the split, without multiplier or hero bonuses.
    return Clamp32(monsters);
}

std::int32_t GameHeroMgr::CalculatePlayerExp() {
    const std::int64_t sum = std::max<std::int64_t>(0, RivalSum(&CMonsterPair::m_nLiLianValue));
    bool shown = false;
    // The role's buffer change can pull the multiplier below 1, so it is raised to 1 again here.
    const std::int32_t mut = std::max(1, GetMutLiLianExp(shown));
    // At least 1 point is granted, even when the defeated monsters are worth nothing. The amount
    // is returned whether or not there is a role to receive it.
    const std::int32_t amount = Clamp32(std::max<std::int64_t>(1, sum * mut));
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->AddLiLianExp(amount);
    return amount;
}

// The heroes' money bonuses are fractions that add up before they are applied once: bonuses of
// 0.25 and 0.5 on 200 money give 350. The quest multipliers play no part.
std::int32_t GameHeroMgr::CalculatePlayerMoney() {
    const std::int64_t money = std::max<std::int64_t>(0, RivalSum(&CMonsterPair::m_nMoney));
    float per = 0.0f;
    if (const HeroList* formation = GetHeroListByState(eHS_Fight)) {
        for (const HeroPtr& hero : *formation) {
            if (hero) per += hero->GetGeniusMoneyPer();
        }
    }
    const std::int32_t value = stage::FloatToInt32((per + 1.0f) * static_cast<float>(money));
    if (value > 0) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->SetMoney(value, SKW_SETADD, true);
    }
    return value;
}

// ---- genius levels and fetters

bool GameHeroMgr::AddGeniusExp(std::int64_t lOnlyID, std::int32_t nAddValue, bool bShowMaxTips) {
    if (nAddValue == 0) return false;
    const HeroPtr hero = FindHero(lOnlyID, true);
    const std::shared_ptr<CGeniusTable>& table = CGeniusTable::Instance();
    if (!hero || !table) return false;
    const std::int32_t level = hero->GetGeniusLv();
    // The number of table rows serves as the highest genius level.
    if (level >= static_cast<std::int32_t>(table->m_lst.size())) return false;
    std::shared_ptr<const CGeniusPair> row = GeniusLevelRow(level + 1);
    if (!row) return false;
    std::int64_t total = static_cast<std::int64_t>(hero->GetGeniusExp()) + nAddValue;
    std::int32_t gained = 0;
    // level stays at its starting value and gained counts upward, so the row in hand is always
    // that of level + gained + 1. From level 3 with a total of 110 and needs of 40, 60 and 80, the
    // hero reaches level 5, keeps 10, and gained is 2.
    while (true) {
        const std::int32_t need = row->m_nNeedExp;
        if (total < need) {
            hero->SetGeniusExp(Clamp32(total));
            if (gained == 0) return false;
            break;
        }
        hero->SetGeniusLv(level + gained + 1);
        total -= need;
        ++gained;
        row = GeniusLevelRow(level + gained + 1);
        if (!row) {
            // Past the last row nothing is left to save for, so the remainder is dropped.
            hero->SetGeniusExp(0);
            break;
        }
    }
    HeroInfo& info = hero->GetHeroInfo();
    if (info.m_lstGeniusID.size() > kMaxGeniusSlotsForDraw) return true;
    // One genius is asked for per level gained, from the range of the level just reached rather
    // than of each level passed.
    const std::optional<std::vector<std::int32_t>> drawn = RandGenius(info.GetGeniusIDList(), gained, level + gained);
    if (!bShowMaxTips || !drawn) return true;
    for (const std::int32_t id : *drawn) {
        const std::shared_ptr<const CGeniusProPair> genius = GeniusRow(id);
        if (!genius) continue;
        info.AddGeniusID(genius->m_nID);
        ShowTip(TipText(eEnumType_ActiveGenius, genius->m_strName));
    }
    return true;
}

// Draws up to nCount different entries that the hero does not hold. From a pool of 4, 7 and 9 with
// 7 held, asking for five yields 4 and 9 in random order. No value means that nothing was asked
// for or that everything in the pool is already held; an empty list means that the level offers no
// range at all.
std::optional<std::vector<std::int32_t>> GameHeroMgr::RandGenius(const std::vector<std::int32_t>& lstHeroGennius,
                                                                 std::int32_t nCount, std::int32_t nLevel) {
    if (nCount < 1) return std::nullopt;
    const std::shared_ptr<const CGeniusPair> row = GeniusLevelRow(nLevel);
    std::vector<std::int32_t> pool = row ? row->m_lstGeniusRange : std::vector<std::int32_t>{};
    std::vector<std::int32_t> result;
    if (pool.empty()) return result;
    for (const std::int32_t id : lstHeroGennius) {
        // Slots without a genius hold no positive id and take nothing out of the pool.
        if (id <= 0) continue;
        const auto at = std::find(pool.begin(), pool.end(), id);
        if (at != pool.end()) pool.erase(at);
    }
    if (pool.empty()) return std::nullopt;
    // More asked than the pool holds: the whole pool is drawn.
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    for (std::int32_t i = 0; i < nCount && !pool.empty(); ++i) {
        // The clamp keeps the index inside the pool whatever Range returns at its upper end.
        const int index = std::clamp(chance.Range(0, static_cast<int>(pool.size())), 0, static_cast<int>(pool.size()) - 1);
        result.push_back(pool[static_cast<std::size_t>(index)]);
        // Removing the drawn entry is what stops it from being drawn twice.
        pool.erase(pool.begin() + index);
    }
    return result;
}

bool GameHeroMgr::ResetGenius(const HeroPtr& pHero) {
    if (!pHero || hero_rows::HeroRow(pHero->ID()) == nullptr) return false;
    HeroInfo& info = pHero->GetHeroInfo();
    const std::vector<std::int32_t> slots = info.GetGeniusIDList();
    if (slots.empty()) return false;
    // The locks come from the shared HeroData, not from the hero passed in; they are copied so
    // that the count and the loop below see the same set.
    const std::vector<std::int32_t> locks = HeroData::GetInstance().m_lstLock;
    const std::int32_t level = pHero->GetGeniusLv();
    // One is taken off for the first slot, which the re-roll leaves alone, and one for each lock:
    // level 6 with two locks asks for three. A count below 1 makes RandGenius return no value, and
    // the reset fails without changing anything.
    const auto count = level - static_cast<std::int32_t>(locks.size()) - 1;
    // All present ids are passed as held, so a genius that is about to be replaced cannot come
    // straight back.
    const std::optional<std::vector<std::int32_t>> drawn = RandGenius(slots, count, level);
    if (!drawn) return false;
    stage::OrderedMap<std::int32_t, std::int32_t> changed;
    std::size_t next = 0;
    // Starts at slot 1 to spare the first genius. If fewer ids were drawn than there are open
    // slots, the later slots keep what they had.
    for (std::size_t slot = 1; slot < slots.size() && next < drawn->size(); ++slot) {
        // Locks are matched by genius id, not by slot position.
        if (std::find(locks.begin(), locks.end(), slots[slot]) != locks.end()) continue;
        const std::int32_t id = (*drawn)[next++];
        const auto index = static_cast<std::int32_t>(slot);
        if (const std::shared_ptr<const CGeniusProPair> genius = GeniusRow(id)) {
            info.SetGeniusID(index, id);
            ShowTip(TipText(eEnumType_ActiveGenius, genius->m_strName));
            changed.Set(index, id);
        } else {
            changed.Set(index, 0);
        }
    }
    pHero->Update();
    pHero->ApplyBaseData(false);
    // A draw that came back empty still counts as a completed reset; there is just nothing to
    // animate.
    if (changed.Empty()) return true;
    if (auto page = HeroDetailSkillPage::OfScreen()) page->PlayGeniusSkillEffect(*pHero, changed);
    return true;
}

// A genius counts as active only for a hero in the formation, and only when its row exists and its
// fetter condition is met.
bool GameHeroMgr::IsActive(const CHero* pHero, std::int32_t nGeniusID) const {
    if (pHero == nullptr || pHero->State() != eHS_Fight) return false;
    const std::shared_ptr<const CGeniusProPair> genius = GeniusRow(nGeniusID);
    return genius && CHero::IsFetterMet(genius->m_lstFetters);
}

void GameHeroMgr::ApplyFetters(CHero& hero) const {
    HeroInfo& info = hero.GetHeroInfo();
    for (const std::int32_t id : info.GetGeniusIDList()) {
        const std::shared_ptr<const CGeniusProPair> genius = GeniusRow(id);
        if (!genius) continue;
        if (!CHero::IsFetterMet(genius->m_lstFetters)) return;
        for (const auto& [attr, value] : genius->m_dicFightLv1) {
            info.m_cFightLV1->UpdateSingleData(attr, DW::SingleUnion::FromInt(value), DW::DataFlag_auras, false);
        }
        // Both second-level maps go into the same data block under the skill flag, whereas the
        // first-level values above use the auras flag.
        for (const auto* map : {&genius->m_dicFightLv2, &genius->m_dicFightLv2Per}) {
            for (const auto& [attr, value] : *map) {
                info.m_cFightLV2->UpdateSingleData(attr, DW::SingleUnion::FromInt(value), DW::DataFlag_skill, false);
            }
        }
    }
}

std::int32_t GameHeroMgr::GetGeniusBagCount() const {
    const HeroPtr main = GetMainHero();
    return main ? main->GetGeniusBagCount() : 0;
}

// Adds the role's buffer change to the quest multiplier. The change is cut to a whole number
// first, so 2 with a change of 1.9 gives 3. It is added even when bUseMut is false.
std::int32_t GameHeroMgr::GetMutExp(bool& bShow, bool bUseMut) {
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t m = MutMultiplier(xml.m_nMutExpType, xml.m_nMutExpID, eRT_GrowthMutExp, bShow, bUseMut);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return m + static_cast<std::int32_t>(role ? role->GetBufferExpMutChange() : 0.0f);
}

// Works like GetMutExp with its own quest and time stamp, but always applies the multiplier. A
// negative buffer change can bring the result below 1, so a caller that needs a minimum must
// enforce it.
std::int32_t GameHeroMgr::GetMutLiLianExp(bool& bShow) {
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t m =
        MutMultiplier(xml.m_nMutLiLianType, xml.m_nMutLiLianQuestID, eRT_GrowthMutLiLianExp, bShow, true);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return m + static_cast<std::int32_t>(role ? role->GetBufferLiLianMutChange() : 0.0f);
}
