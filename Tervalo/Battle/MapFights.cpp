// The map fights: the start from a map point or a scene row, the rivals,
// the end of a fight and its rewards.

#include "Tervalo/Battle/MapFights.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CDropItemElement.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The map fight's point, row and rivals, and the outbreak, are the shared
// state's.
GameState& Shared() { return GameState::GetInstance(); }

constexpr std::int32_t kFightMapType = 2;
// Drops enter the bag up to this quality, not as temporary items.
constexpr std::int32_t kMaxDropQuality = 7;

std::shared_ptr<const CSceneMapPointPair> SceneMapPointRow(std::int32_t nRowID) {
    const auto& table = CSceneMapPointTable::Instance();
    return table ? table->GetSceneMapPointPair(nRowID) : nullptr;
}

// Counts add up for an id that is already in the team: a boss entered 3 times and drawn twice more
// as an ordinary rival ends at 5.
void AddToTeam(MapFights::MonsterTeam& team, std::int32_t nID, std::int32_t nCount) {
    if (std::int32_t* have = team.Find(nID)) {
        *have += nCount;
    } else {
        team.Set(nID, nCount);
    }
}

std::shared_ptr<const CItemPair> DropItemRow(std::int32_t nItemID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

std::shared_ptr<const CWorldMapCfgPair> MapFightMapRow(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

std::shared_ptr<CMainRole> FightingRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

}  // namespace

// ---- the start

bool MapFights::CheckCanFight(std::int32_t nRowID) {
    // Tests the cost without taking it. A missing row or a cost of 0 or less passes, and a missing
    // role counts as having 0. With a cost of 5, a role holding 5 may fight and one holding 4 gets
    // the tip.
    const auto row = SceneMapPointRow(nRowID);
    const std::shared_ptr<CMainRole> role = FightingRole();
    const std::int32_t nTP = role ? role->GetTP() : 0;
    if (!row || row->m_nSubTP <= 0 || nTP >= row->m_nSubTP) return true;
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
    LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_TPNone));
    return false;
}

// Without verification nothing is sent and the fight may load. Otherwise the start request goes
// out in both cases, with the refusal as its last argument, so calling this is not a mere query.
bool MapFights::CanLoadFight(std::int32_t nPointID, std::int32_t nRowID, std::int32_t nMonsterID,
                             std::int32_t nNpcID, std::int32_t nNpcType) {
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    if (!verify.NeedFightVersify()) return true;
    const bool bOk = verify.CanLoadMonster(nPointID, nNpcID);
    FightStartNet::Instance().ReqStartFight(nPointID, nRowID, nMonsterID, nNpcID, nNpcType, !bOk);
    return bOk;
}

// Starts a fight from a touched map point. The number passed in is first the id under which the
// monster is found among the creatures. The shared point id is then replaced by the monster's own
// point index, and the table lookups below depend on that.
void MapFights::SetMapPointID(std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t, float, float) {
    Shared().CurMapPointID(nMapPointID);
    // The shared id is written before these checks, so it stays changed even when no fight starts.
    if (Shared().CurMapPointID() <= 0 || !GameHeroMgr::Instance().IsCanFight(true)) return;
    MapScenePoints::SetLastFlyMapID();
    if (nBossID < 1) return;
    const auto monster =
        std::dynamic_pointer_cast<CMonster>(CreatureWorld::FindBiology(static_cast<std::uint64_t>(nMapPointID)));
    // Nothing found under the id, or a creature that isn't a CMonster, ends the start here.
    if (!monster) return;
    // A monster restored from a saved point keeps the id it was found by.
    if (!monster->IsOldMapPoint()) Shared().CurMapPointID(monster->PointIndex());
    const std::shared_ptr<CMainRole> role = FightingRole();
    const auto mapRow = MapFightMapRow(Shared().CurMapID());
    if (!mapRow) return;
    const auto& points = CMapPointTable::Instance();
    const auto point = points ? points->GetMapPointPair(Shared().CurMapPointID()) : nullptr;
    // This default survives only in the eProbe state, when the map isn't an IsExploreMapEx one or
    // the point has no row. In the other states the point's row replaces it or the quest branch
    // returns.
    std::int32_t nRowID = mapRow->m_nRandMonsterMaxLevel;
    if (Shared().GetGameState() == GameState::eProbe) {
        if (mapRow->IsExploreMapEx() && point) nRowID = point->m_nNpcID;
    } else if (point) {
        nRowID = point->m_nNpcID;
    } else {
        // A quest's monster of this map fights on its own difficulty.
        const MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
        if (master == nullptr || !master->IsTaskMonster(Shared().CurMapID(), Shared().CurMapPointID())) return;
        const CTaskMonster* task = master->GetTaskMonsterInfo(Shared().CurMapID(), Shared().CurMapPointID());
        if (task != nullptr && task->GetMonsterDiff() > 0)
            SetRandMonsterID(task->GetMonsterDiff(), nBossID, false, false, 0, 0, true, Shared().CurMapPointID());
        // SetRandMonsterID has already run the whole start with the quest's difficulty as its row.
        // Going on would start a second fight on the map's default row.
        return;
    }
    const auto row = SceneMapPointRow(nRowID);
    if (!row || !CheckCanFight(row->m_nHardLevel)) return;
    // A server fight ends here with a request for its data, so the local check and UpdateFightInfo
    // are skipped.
    if (role && role->CanUseServerFight()) {
        FightStartNet::Instance().ReqServerFightData(Shared().CurMapPointID(), row->m_nID, nBossID, 0, 0);
        return;
    }
    // A refusal doesn't stop here: it travels on to UpdateFightInfo as bCanLoad.
    const bool bCanLoad = CanLoadFight(Shared().CurMapPointID(), row->m_nHardLevel, nBossID, 0, 0);
    FightStartNet::Instance().UpdateFightInfo(row.get(), nBossID, bCanLoad, false, false);
}

// Starts a fight from a scene row instead of a map point. The row id is remembered and the shared
// point replaced before the checks, so both change even if the row is 0 or the cost can't be paid.
void MapFights::SetRandMonsterID(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss,
                                 std::int32_t nNpcID, std::int32_t nNpcType, bool bTaskMonster,
                                 std::int32_t nMapPointID) {
    // Has to be read before the next line overwrites the shared point. Fights that aren't a
    // quest's report point 0.
    const std::int32_t nElementPoint = bTaskMonster ? Shared().CurMapPointID() : 0;
    Shared().CurMapPointID(nMapPointID);
    m_nCurRandMonsterID = nRowID;
    if (nRowID <= 0 || !CheckCanFight(nRowID)) return;
    MapScenePoints::SetLastFlyMapID();
    const std::shared_ptr<CMainRole> role = FightingRole();
    if (role && role->CanUseServerFight()) {
        FightStartNet::Instance().ReqServerFightData(nElementPoint, nRowID, nMonsterID, nNpcID, nNpcType);
        return;
    }
    const bool bCanLoad = CanLoadFight(nElementPoint, nRowID, nMonsterID, nNpcID, nNpcType);
    const auto row = SceneMapPointRow(nRowID);
    FightStartNet::Instance().UpdateFightInfo(row.get(), nMonsterID, bCanLoad, bBoss, bPaTaBoss);
}

void MapFights::StartChangMap(const CSceneMapPointPair* row, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                              bool bPaTaBoss) {
    // The rivals are loaded first, whatever bCanLoad says, so a refused start still leaves the
    // shared row and rivals changed. The fight map is entered when the team isn't empty and
    // loading is allowed.
    if (LoadCurRivalInfo(row, nBossID, bBoss, bPaTaBoss) && bCanLoad) {
        if (const auto& enter = GameTransitions::Get().enterFightMap) enter(kFightMapType);
    }
}

bool MapFights::LoadCurRivalInfo(const CSceneMapPointPair* row, std::int32_t nMonsterID, bool bBoss,
                                 bool bPaTaBoss) {
    if (row == nullptr) {
        DebugCustom::LogError("错误的MapPoint信息!ID=" + std::to_string(Shared().CurMapPointID()));
        return false;
    }
    Shared().CurSceneMapPointID(row->m_nID);
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    // The scenes for before and after the fight are both loaded now, ahead of the map change.
    if (!row->m_strCutBeforeFight.empty()) cuts.LoadCut(row->m_strCutBeforeFight, false);
    if (!row->m_strCutAfterFight.empty()) cuts.LoadCut(row->m_strCutAfterFight, false);
    Shared().SetCurBattleRival(row->GetCurMonsterTeam(nMonsterID, bBoss, bPaTaBoss));
    // A row that yields no monsters counts as a failure, which keeps StartChangMap from entering a
    // fight without rivals.
    return !Shared().CurBattleRival().Empty();
}

// Builds a team as counts by monster id. With a limit of 10 the boss id gets 3 and the others
// share 7. Each share is at least 1, so a limit of 1 with a boss gives 2 monsters in all.
MapFights::MonsterTeam MapFights::GetCurMonsterTeam(const std::vector<std::int32_t>& lstID,
                                                    std::int32_t nTypeCount, std::int32_t nMin,
                                                    std::int32_t nMax, std::int32_t nBossID,
                                                    std::int32_t nLimitCount) {
    MonsterTeam team;
    // The shares are double products, truncated (10 x 0.7 is exactly 7).
    if (nBossID > 0) AddToTeam(team, nBossID, std::max(1, static_cast<std::int32_t>(nLimitCount * 0.3)));
    // Unusable bounds leave just the boss, or an empty team if there is none.
    if (nMax < nMin || nMin <= 0 || nTypeCount <= 0 || nMax <= 0) return team;
    std::vector<std::int32_t> left = lstID;
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    // Range leaves out its upper bound, as the index draw below also relies on, so the + 1 lets
    // nMax itself come up.
    std::int32_t nNumber = random.Range(nMin, nMax + 1);
    // A limit replaces the number just drawn, so nMin and nMax then no longer set the size.
    if (nLimitCount >= 1) nNumber = std::max(1, static_cast<std::int32_t>(nLimitCount * 0.7));
    while (nNumber >= 1 && nTypeCount >= 1 && !left.empty()) {
        // There can't be more kinds than ids left to draw from.
        nTypeCount = std::min(nTypeCount, static_cast<std::int32_t>(left.size()));
        // The last kind takes all that remains, which makes the counts add up to nNumber. If one
        // kind is asked for from the start, it is the first id of the list.
        if (nTypeCount == 1) {
            AddToTeam(team, left.front(), nNumber);
            break;
        }
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())));
        // Capped at an even share so the later kinds get some too. With 7 monsters of 3 kinds the
        // first draw is 1 or 2. After a 2, 5 remain for 2 kinds, again 1 or 2. After a 1, the last
        // kind gets 4.
        const std::int32_t nCount = random.Range(1, nNumber / nTypeCount + 1);
        AddToTeam(team, left[index], nCount);
        // Taken out so the same entry can't be drawn twice.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        --nTypeCount;
        nNumber -= nCount;
    }
    return team;
}

// ---- the end

void MapFights::CallBackByCountDown() {
    // Acts on a decided fight. Without a running fight the flag is eWinOrLos_None, and as with an
    // undecided one nothing happens.
    DoneBattleLogic* result = DoneBattleLogic::GetInstance();
    const ::Fight* fight = GameState::GetInstance().RunningFight();
    const std::int32_t flag = fight != nullptr ? static_cast<std::int32_t>(fight->EndFlag()) : eWinOrLos_None;
    if (flag == eWinOrLos_Win) {
        // Comes before DoneBattleType because it empties the old drop lists and fills in the
        // result's fields for this fight.
        EndTurnBasedFight(eWinOrLos_Win);
        if (result != nullptr) result->DoneBattleType(0);
        GameSound::PlaySound(kWinSound, nullptr, false, 1.0f);
    } else if (flag == eWinOrLos_Los) {
        EndTurnBasedFight(eWinOrLos_Los);
        if (result != nullptr) result->DoneBattleType(1);
        GameSound::PlaySound(kLoseSound, nullptr, false, 1.0f);
    }
}

// Settles a finished fight. The verification result and the cleared drops come first and don't
// need a role; the rest does. A loss drops the map point and saves, while a win keeps the point
// and notes on the result screen which element was fought.
void MapFights::EndTurnBasedFight(eWinOrLosFlag flag) {
    const bool bWin = flag == eWinOrLos_Win;
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    if (verify.NeedFightVersify()) verify.SetWin(bWin);
    // The result screen keeps the fight's end and booty.
    DoneBattleLogic* result = DoneBattleLogic::GetInstance();
    if (result != nullptr) {
        result->ClearDropEquip();
        result->ClearDropItem();
    }
    const std::shared_ptr<CMainRole> role = FightingRole();
    if (!role) return;
    // An outbreak is ended by a win; after a loss it is left as it is.
    if (bWin && Shared().StartBoom()) {
        DoneBattleLogic::EndStartBoom();
        if (result != nullptr) result->m_bBoomFight = true;
    }
    role->AvatarBiology(nullptr);
    if (!bWin) {
        MapPlotMgr::GetInstance().FightEnded(false);
        LogicCommon::GetInstance().FightCallBack(false);
        // The value -1 stands for no point. A win skips this because the point is still needed
        // below to find the scene item.
        Shared().CurMapPointID(-1);
        if (!role->IsInFirstGame()) UIUpdate::Instance().NowSaveData(true);
        return;
    }
    // A won speed fight stops here, so the result's element fields aren't written.
    if (LogicCommon::GetInstance().IsSpeedFight()) return;
    std::uint64_t uOnlyID = 0;
    // A story fight's figure goes before the item on the map point. If neither is found the id
    // stays 0 and is still written, which replaces the one from the fight before.
    if (const std::optional<std::uint64_t> plot = MapPlotMgr::GetInstance().FightNpcOnlyID()) {
        uOnlyID = *plot;
    } else if (const SceneItemPoint* point = MapScenePoints::GetScenePoint(Shared().CurMapPointID())) {
        uOnlyID = point->m_uOnlyID;
    }
    if (result != nullptr) {
        result->m_lElementOnlyID = uOnlyID;
        result->m_nElementPointID = Shared().CurMapPointID();
    }
}

// ---- the rewards

void MapFights::SetInjury() {
    ::Fight* fight = GameState::GetInstance().RunningFight();
    // Turns the hit points that Red's members lost into injury for the heroes among them. It reads
    // the running fight and its creatures, so it has to run while both still exist.
    if (fight == nullptr) return;
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    for (const CPhalanx::Member& member : fight->Phalanx().Red()) {
        if (!member) continue;
        const std::uint64_t uOnlyID = member->m_nOnlyID;
        const std::shared_ptr<CBiology> creature = CreatureWorld::FindBiology(uOnlyID);
        std::int32_t nInjury = 0;
        // A member without hit points to speak of is not hurt: the ratio
        // would divide by its maximum.
        if (creature && creature->GetMaxHp() > 0) {
            const float fRatio = static_cast<float>(creature->GetHp()) / static_cast<float>(creature->GetMaxHp());
            // Above 80 percent an injury is a matter of chance, about as likely as the share of
            // hit points lost. At 90 percent a draw of up to 10 hurts. At full health the right
            // side is 0 and the smallest draw gives 0.01, so nothing happens.
            if (fRatio * 100.0f > 80.0f) {
                const std::int32_t e = random.Range(1, 100);
                if (static_cast<float>(e) / 100.0f <= 1.0f - fRatio) nInjury = CommonXML::Instance().m_nInjuryValue;
            } else {
                // At 80 percent or less the injury is certain and grows by one for each further 20
                // percent lost: 80 of 100 gives 1, 20 of 100 gives 4 and 0 gives 5.
                nInjury = outside::ToInt32((100.0f - fRatio * 100.0f) / 20.0f, "injury of a fight member");
            }
        }
        // The new injury is added to what the hero already has. Members who aren't in the hero
        // roster are passed over.
        const auto lOnlyID = static_cast<std::int64_t>(uOnlyID);
        if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lOnlyID, false))
            hero->SetInjury(hero->GetInjury() + nInjury);
    }
}

// Puts drops into the bag and, unless they were picked up, lists them for the result screen. What
// m_nItemID means depends on the type: an item id, a hero id or an amount.
void MapFights::AddItemByDropItem(const std::vector<const CDropItemElement*>& drops, bool bPickUp) {
    const std::shared_ptr<CMainRole> role = FightingRole();
    DoneBattleLogic* result = DoneBattleLogic::GetInstance();
    for (const CDropItemElement* drop : drops) {
        // Types outside 1 to 6 are skipped without ending the walk.
        if (drop == nullptr || drop->m_nType < 1 || drop->m_nType > 6) continue;
        const std::int32_t nID = drop->m_nItemID;
        if (drop->m_nType == 2) {
            // One reward hero per result: once the field is set, later drops of this type are
            // ignored. A hero takes no bag slot, so this comes before the bag check.
            if (result != nullptr && result->m_TestFieldRewardHero <= 0 && nID >= 1) {
                result->m_TestFieldRewardHero = nID;
                result->CerateRewardHero();
            }
            continue;
        }
        std::shared_ptr<const CItemPair> row;
        std::int32_t nCount = 1;
        // Types 1, 3 and 4 name an item, and an id of 0 or less asks for a random market item
        // instead. Types 5 and 6 have a fixed item and use the id as the amount: type 5 with 200
        // gives 200 of item 1, type 6 the same of item 3.
        switch (drop->m_nType) {
            case 1:
            case 4: row = nID > 0 ? DropItemRow(nID) : TableCommon::Instance().RandMarketItem(1, false); break;
            case 3: row = nID > 0 ? DropItemRow(nID) : TableCommon::Instance().RandMarketItem(2, false); break;
            case 5:
                row = DropItemRow(1);
                nCount = nID;
                break;
            default:
                row = DropItemRow(3);
                nCount = nID;
                break;
        }
        if (!row) continue;
        // Asked again for each drop because the ones before may have filled the bag. No free slot,
        // or no role, ends the whole walk, so the drops after this one aren't handled either.
        if (!role || !role->HaveNullBagCount(1)) return;
        const std::int64_t lOnlyID =
            role->AddItemByID(row->m_nID, nCount, eType_Pack, bPickUp, kMaxDropQuality, false, nullptr, false);
        // Fish are reported whether they were picked up or won in a fight, so this stands before
        // the early continue.
        if (row->IsFish()) LiveSkillLogic::AddDropFishOf(row->m_nID);
        if (bPickUp || result == nullptr) continue;
        // Equipment is listed by the id AddItemByID returned for that one piece, other items by
        // table id and amount. An amount of 0 or less isn't listed.
        if (row->IsEquip()) {
            result->AddDropEquip(lOnlyID);
        } else if (nCount > 0) {
            result->AddDropItem(row->m_nID, nCount);
        }
    }
}

