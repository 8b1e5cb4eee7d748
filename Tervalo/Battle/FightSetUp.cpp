// The battle on a loaded fight map (FightSetUp.h): the markers, both sides
// with their pets, the time line and the fight clock.

#include <algorithm>
#include <string>

#include "Fight/CFightingLV2.h"
#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "ImitatorLib/StateID.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Battle/FightPlacing.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "Tervalo/Records/SFightMonsterID.h"
#include "Tervalo/Records/SMonsterInfo.h"
#include "Tervalo/Records/SServerFightCharData.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/CGlobalVariables.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

// PlaceFighter appends the plan's shown index straight after "Index=", so a new text here should
// end the same way. Which one is logged depends on the loader that filled the plan.
constexpr const char* kOwnMissing = "未找到己方英雄的位置！Index=";
constexpr const char* kTournMissing = "未找到侠客的位置！Index=";
constexpr const char* kRivalMissing = "未找到敌方怪物的位置！Index=";
constexpr const char* kSoldierMissing = "未找到敌方士兵的位置！Index=";
constexpr const char* kNoTeam = "null == info.m_dicTeamInfo or info.m_dicTeamInfo.Count <= 0";
// A skill slot that has no usable skill waits this long.
constexpr float kEmptySlotCDTime = 7.0f;
// Rival markers carry the side's own position plus this: a rival at position 3 stands on marker
// 13, while an own fighter at 3 stands on marker 3.
constexpr std::int32_t kRivalOffset = 10;
// A fight that cannot go on ends at the first frame of its clock.
constexpr float kCannotGoOnSeconds = 0.001f;
// UpdateFightTitle moves the current marker only for keys from 1 to this number, and only while
// the map of markers holds no more entries than this.
constexpr std::int32_t kMaxFightTitles = 20;
// The hero attributes of the movement speed.
constexpr std::int32_t kSpeedAttr = 14;
constexpr std::int32_t kSpeedPerAttr = 25;

// The cast comes before the division, so the fraction survives. With a rate of 1000, a stored 1500
// becomes 1.5.
float PerMille(std::int32_t n) { return static_cast<float>(n) / GlobleConfig::RatePer_1000(); }

// The slot's flag from the skill's object kind: enemies 1 and 2 off, allies
// 3 and 4 on, any other kind leaves it.
void ApplyObjectType(CFightSkill& slot, std::int32_t nType) {
    if (nType == 1 || nType == 2) slot.m_bAvail = false;
    if (nType == 3 || nType == 4) slot.m_bAvail = true;
}

// The id is narrowed to 32 bits for the table. Null stands for a missing table as well as an
// unknown id, and callers treat both as "no such skill".
std::shared_ptr<const CSkillPair> SkillRow(std::int64_t lSkillID) {
    const std::shared_ptr<CSkillTable>& table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<std::int32_t>(lSkillID)) : nullptr;
}

// An empty result means that no row was found, which differs from a row with an unlisted kind.
// Callers then leave the slot's flag at its default.
std::optional<std::int32_t> RowObjectType(std::int64_t lSkillID) {
    const auto row = SkillRow(lSkillID);
    if (!row) return std::nullopt;
    return static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(row->m_strSkilObjectType));
}

// The object kind of a custom skill when the number is one, else of its row.
std::optional<std::int32_t> AnyObjectType(std::int64_t lSkillID) {
    // A number the custom manager claims is not looked up in the skill table, even when its record
    // is missing; the kind is then simply unknown.
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lSkillID);
        if (skill == nullptr) return std::nullopt;
        return skill->nSkillObjectType;
    }
    return RowObjectType(lSkillID);
}

// Callers skip a monster whose row is null, so it is neither placed on the grid nor counted when a
// side is judged.
std::shared_ptr<const CMonsterPair> MonsterRow(std::int32_t nMonsterID) {
    const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
    return table ? table->GetMonsterPair(nMonsterID) : nullptr;
}

// A fighter's own row, else its monster's.
std::shared_ptr<const CMonsterPair> MonsterRowOf(const CMonster& monster) {
    // The row the creature already holds wins over a table lookup by its monster id.
    if (monster.MonsterInfo()) return monster.MonsterInfo();
    return MonsterRow(monster.MonsterID());
}

// The four slots of a monster from its row.
void MonsterSkills(const CMonsterPair& row, std::array<std::optional<CFightSkill>, 4>& out) {
    // A row with fewer than four skills leaves the later slots empty. PlaceFighter passes over
    // those, so the time line member keeps its default slots there.
    for (std::size_t i = 0; i < out.size() && i < row.m_lstSkillID.size(); ++i) {
        CFightSkill slot;
        if (const auto type = RowObjectType(row.m_lstSkillID[i])) ApplyObjectType(slot, *type);
        slot.m_fCDTime = row.GetSkillCDTime();
        slot.m_nSkillID = row.m_lstSkillID[i];
        // The level list may be shorter than the skill list; such a slot keeps its default level
        // instead of reading past the end.
        if (i < row.m_lstSkillLv.size()) slot.m_nSkillLevel = row.m_lstSkillLv[i];
        out[i] = slot;
    }
}

// The four slots of an arena record: level 1, cool-down vAttr[0].
void ArenaSkills(const SArenaHeroInfo& info, std::array<std::optional<CFightSkill>, 4>& out) {
    // Unlike MonsterSkills, this fills all four slots whatever the skill id is, so an arena
    // fighter has a cool-down on each of them.
    for (std::size_t i = 0; i < out.size(); ++i) {
        CFightSkill slot;
        slot.m_nSkillID = info.vSkillID[i];
        slot.m_nSkillLevel = 1;
        if (const auto type = RowObjectType(slot.m_nSkillID)) ApplyObjectType(slot, *type);
        slot.m_fCDTime = PerMille(info.vAttr[0]);
        out[i] = slot;
    }
}

::Fight* RunningFight() { return GameState::GetInstance().RunningFight(); }

// May be null, so each user here tests it before use.
std::shared_ptr<CMainRole> MainPlayer() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The hub arms the fight's count-down end (none without the hub).
void ArmCountDown() {
    if (const auto& arm = GameTransitions::Get().armFightCountDown) arm();
}

// A replay's attack order, or null when its manager holds no record.
CTimeManger::AttackQueue AttackQueueOf(bool (*fill)(std::list<CTimeManger::CAttackData>&)) {
    // The filler is a plain function pointer, so the lambdas passed in must capture nothing. The
    // null result on failure makes InstallArenaAttackQueue leave the time line as it was.
    auto queue = std::make_shared<std::list<CTimeManger::CAttackData>>();
    if (!fill(*queue)) return nullptr;
    return queue;
}

// A fighter of this point can stand on a grid of that size.
bool InGrid(const stage::Vector2& point, const stage::Vector2& grid) {
    // The point's x is compared with the number of rows and y with the number of columns, both
    // exclusive: on a grid of 3 by 3, (2,2) fits and (3,0) does not.
    return point.x >= 0.0f && point.y >= 0.0f && point.x < grid.x && point.y < grid.y;
}

// Whether any of the fighters of a list stands on the grid by its record
// position; none for a list without a fighter: a team not known yet is
// judged when it loads.
template <class List, class Position>
std::optional<bool> AnyStands(const List& list, const stage::Vector2& grid, Position position) {
    // Set once a fighter with a known position fails the test, which separates "somebody, but
    // nobody stands" (false) from "nobody to judge" (empty). On a grid of 1 by 1, a lone fighter
    // at position 4 maps to (1,0) and gives false.
    bool any = false;
    for (const auto& entry : list) {
        const std::optional<std::int32_t> p = position(entry);
        if (!p) continue;
        if (InGrid(FightSetUp::PhalanxPoint(*p), grid)) return true;
        any = true;
    }
    return any ? std::optional<bool>(false) : std::nullopt;
}

// The filter has to match the one in LoadBattleHero: no null heroes, no dead ones, none without a
// row. If the two drift apart, the verdict is about heroes that are not the ones placed.
std::optional<bool> OwnSideStands(const stage::Vector2& grid) {
    const GameHeroMgr::HeroList* team = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    if (team == nullptr) return std::nullopt;
    return AnyStands(*team, grid, [](const std::shared_ptr<CHero>& hero) {
        return hero && !hero->Die() && hero_rows::HeroRow(hero->ID()) ? std::optional{hero->PosIndex()}
                                                                        : std::nullopt;
    });
}

// The server's monsters of the fought point; the hub's own rivals draw their
// cells when they load, and are judged then.
std::optional<bool> RivalsStand(const stage::Vector2& grid) {
    // Empty means the rivals cannot be judged yet, and UnplacedSide lets such a fight pass.
    if (!FightVerifyMgr::UseServerMonster()) return std::nullopt;
    const FightVerifyMgr& verify = FightVerifyMgr::Instance();
    const SFightMonsterID* monsters = verify.GetServerFMonster(verify.FightPointID());
    if (monsters == nullptr) return std::nullopt;
    // The record position goes in without the marker offset, as in LoadServerMonsterRival, since
    // both sides are measured on their own grid of the same size.
    return AnyStands(monsters->lstMonster, grid, [](const SMonsterInfo& info) {
        return MonsterRow(info.nMonsterID) ? std::optional{info.nPos} : std::nullopt;
    });
}

// A side without a placed fighter, when the fight's clock starts: the fight
// ends as lost in the clock's first frame, as one whose time ran out (one
// warning).
void EndIfSideUnplaced() {
    ::Fight* fight = RunningFight();
    // A replay (a server, cart or tournament fight) ends with its record.
    if (fight == nullptr || fight->TimeManger().IsArenaFight()) return;
    // The own side is looked at first, so when both sides are empty the warning names the own
    // side.
    const bool bOwn = fight->Phalanx().Red().empty();
    if (!bOwn && !fight->Phalanx().Bule().empty()) return;
    // A side with nobody on the grid can neither strike nor fall, and an
    // empty rival side would read as won: the fight cannot go on, and ends
    // as one whose time ran out, in the first frame of its clock.
    DebugCustom::LogWarning(std::string("FightSetUp: the fight cannot go on: no fighter of the ") +
                            (bOwn ? "own side" : "rivals") + " stands on the formation grid; it ends as lost");
    // Replaces the limit set in LoadBattleTeam. The seconds are written before the count-down is
    // armed, the same order as in FightLimitTime.
    fight->SetCountDownTime(kCannotGoOnSeconds);
    ArmCountDown();
}

}  // namespace

// Judges the coming fight from the map row and the team records, before any fighter is created. It
// returns the name of the side with nobody on the grid, or an empty string when both pass or
// cannot be judged.
std::string fightplacing::UnplacedSide(const CWorldMapCfgPair& fightMap) {
    // Rows go into x and columns into y, to match the points of PhalanxPoint. A map row without
    // positive sizes is judged as one single cell, so only position 1 stands there.
    const stage::Vector2 grid = fightMap.m_fTitleRow > 0.0f && fightMap.m_fTitleCol > 0.0f
                                    ? stage::Vector2(fightMap.m_fTitleRow, fightMap.m_fTitleCol)
                                    : stage::Vector2(1.0f, 1.0f);
    const std::shared_ptr<CMainRole> role = MainPlayer();
    // A replay (a server, cart or tournament fight) plays its record's
    // attacks whoever stands where: only the fights the client plays out
    // itself are judged.
    if ((role && role->CanUseServerFight()) || TournData::Instance().IsTournFight() ||
        CartData::GetInstance().IsCartFight()) {
        return {};
    }
    // Comparing with an optional that holds false is deliberate: an empty result is not equal to
    // it, so a side not known yet is not reported. A plain "not" would treat both alike.
    if (OwnSideStands(grid) == std::optional<bool>(false)) return "own side";
    if (RivalsStand(grid) == std::optional<bool>(false)) return "rivals";
    return {};
}

// What one loader asks of the placing of one fighter.
struct FightSetUp::FighterPlan {
    // The key that ties the fighter's creature, formation member, time line member and load list
    // entry together, so it must be unique within the fight.
    std::uint64_t uOnlyID = 0;
    // Heroes from the team list and from a server record use 1 here and are told apart by
    // lHeroMonsterID; the arena loaders put the record's hero id here.
    std::int32_t nMonsterID = 0;
    // Zero means "not set", and PlaceFighter then leaves the creature's own value alone.
    std::int64_t lHeroMonsterID = 0;
    std::optional<std::int32_t> nPosition;
    // Key into g_VecFightTitle for the place in the world, and also the slot under which a replay
    // manager stores the fighter. Rivals have the offset of ten added.
    std::int32_t nMarker = 0;
    // The loaders number this differently. For position 3, a hero from the team or a server record
    // gets 2, a tournament hero 3, a server record's rival 3, an arena rival 13 and a server
    // monster 12.
    std::int32_t nPosIndex = 0;
    // Row and column on the fighter's own side, without the marker offset. The camp flag is what
    // tells two fighters on the same point apart.
    stage::Vector2 point{0.0f, 0.0f};
    eCampFlag eFlag = eCamp_Red;
    bool bStand = false;
    const char* strMissing = "";
    std::int32_t nShownIndex = 0;
    // Picks the manager that learns which id stands on which marker; None registers with neither.
    enum class Replay { None, Server, Arena } eReplay = Replay::None;
    // Maximum first, current second. Only server records fill it; other fighters keep the hit
    // points the creature has.
    std::optional<std::pair<std::int32_t, std::int32_t>> hp;
    std::array<std::optional<CFightSkill>, 4> skills;
    float fCDTime = 0.0f;
    std::shared_ptr<SArenaHeroInfo> arena;
    bool bArenaMonster = false;
    // A fighter whose creature is missing still joins the sides.
    bool bRegisterWithoutCreature = false;
};

// Positions count from 1 along the columns: 5 is cell 4, the point (1,1). Position 0 gives (0,-1),
// which InGrid rejects. Loaders pass the side's own position here, before the marker offset is
// added.
stage::Vector2 FightSetUp::PhalanxPoint(std::int32_t nPosition) {
    std::int32_t cell = nPosition - 1;
    if (cell > 8) cell = nPosition - kRivalOffset;
    return {static_cast<float>(cell / 3), static_cast<float>(cell % 3)};
}

// Takes an index from 0, unlike PhalanxPoint. Indices above 8 fall back onto the same nine cells:
// 13 becomes cell 4, so x and y are both 1.
void FightSetUp::GetNineGrid(std::int32_t& x, std::int32_t& y, std::int32_t nIndex) {
    const std::int32_t cell = nIndex > 8 ? nIndex - 9 : nIndex;
    x = cell / 3;
    y = cell % 3;
}

// On failure x and z keep what the caller put in, so callers must set them beforehand. The
// marker's height is not handed out.
bool FightSetUp::GetFightTitle(std::int32_t nIndex, float& x, float& z) const {
    const auto it = g_VecFightTitle.find(nIndex);
    if (it == g_VecFightTitle.end()) return false;
    x = it->second.x;
    z = it->second.z;
    return true;
}

// Refuses the first game, before anything is touched. Otherwise it resets the fight, sets the time
// limit, reads the markers and then places both sides.
bool FightSetUp::LoadBattleTeam() {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    const BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    if (base != nullptr && base->m_bFirstGame) return false;
    MainBattleLogic::PlayCut(true);
    // The reset must come first, because the limit, the grid size and the members that follow are
    // all written to this same fight.
    if (::Fight* fight = RunningFight()) fight->Reset();
    PaTaLogic* tower = PaTaLogic::GetInstance();
    if (tower != nullptr && tower->InPaTaFight()) {
        // When the tower gives no limit, none is set and the count-down is not armed here.
        if (const std::optional<float> seconds = tower->FightLimitTime()) FightLimitTime(*seconds);
    } else if (TournData::Instance().IsTournFight()) {
        FightLimitTime(static_cast<float>(TournData::Instance().FightLimitTime()));
    } else {
        FightLimitTime(kFightLimitSeconds);
    }
    // Markers go before members: PlaceFighter looks up its place in g_VecFightTitle, and the
    // fighters turn towards the main role, which LoadTeamFlag moves to the middle.
    LoadTeamFlag(false);
    LoadTeamMember();
    return true;
}

void FightSetUp::LoadTeamFlag(bool /*bReset*/) {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (!role) return;
    const BaseDataInfo* base = role->GetCharInfo().m_baseinfo;
    const bool bFirstGame = base != nullptr && base->m_bFirstGame;
    // Needed on a second load, since try_emplace below keeps an existing entry and the fighters
    // would stand on the last map's markers.
    g_VecFightTitle.clear();
    for (stage::SceneNode* node : stage::World::GetInstance().FindAllWithTag(kFightTitleTag)) {
        if (node->Name() == kCurFightTitleName) {
            node->SetActive(false);
            // The current marker is hidden but remembered, and UpdateFightTitle shows it again
            // under the acting fighter. In the first game it is not stored.
            if (!bFirstGame) g_goCurFightTitle = stage::NodeRef(node);
            continue;
        }
        std::int32_t number = 0;
        // A marker whose name is no number is scene data made by mistake.
        if (!stage::TryParseInt32(node->Name(), number)) continue;
        // Markers 10 and 20 are hidden, yet their positions still enter the map below.
        if (number == kRivalOffset || number == 2 * kRivalOffset) node->SetActive(false);
        // If two markers share a number, the first one found counts.
        g_VecFightTitle.try_emplace(number, node->GetPlacement().WorldPosition());
    }
    // A scene without markers ends here: the grid size and the main role's position stay as they
    // are.
    if (g_VecFightTitle.empty()) return;

    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    if (const auto row = maps ? maps->GetWorldMapCfgPair(GameState::GetInstance().CurMapID()) : nullptr) {
        // Set from the map row even when no fight is running, unlike the grid size below.
        CGlobalVariables::g_fFightTitleSize = row->m_fFightTitleSize;
        if (::Fight* fight = RunningFight()) {
            if (row->m_fTitleRow > 0.0f && row->m_fTitleCol > 0.0f) {
                fight->Phalanx().SetTitle({row->m_fTitleRow, row->m_fTitleCol});
            } else {
                DebugCustom::LogError(
                    stage::Format("加载战斗地图格子行列数错误!row={0},col={1}", row->m_fTitleRow, row->m_fTitleCol));
            }
        } else {
            DebugCustom::LogError("加载战斗阵型错误!");
        }
    }
    // Position 2 is the middle cell of the first row, so 2 and 12 are the facing middle markers of
    // both sides. Without either one the main role is not moved.
    const auto p2 = g_VecFightTitle.find(2);
    const auto p12 = g_VecFightTitle.find(12);
    if (p2 == g_VecFightTitle.end() || p12 == g_VecFightTitle.end()) return;
    // Halfway between the sides: markers at x = -2 and x = 4 put the main role at x = 1.
    const stage::Vector3 middle = (p2->second + p12->second) / 2.0f;
    // The qualified name calls the base class's version directly, without virtual dispatch. The
    // same point is then sent over the network, so both places should keep using one value.
    role->CBiology::SetPos(middle);
    LogicCommonNet::ReqChangeMainRolePos("LoadTeamFlag", middle);
    role->FaceToLockTarget(p12->second);
}

// Picks one loader for each side. A server record goes before a tournament, and a cart fight uses
// the player's own heroes against recorded rivals. Rivals come from the server's monster list or
// the game state when no record applies.
void FightSetUp::LoadTeamMember() {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (role) role->CheckFightSpeedScale();
    ServerFightMgr& replay = ServerFightMgr::Instance();
    const bool bServer = role && role->CanUseServerFight();
    if (bServer) {
        // Without a record yet, the manager is marked as still needing the team and nothing else
        // happens: the lists are not cleared, nobody is placed and the verify start is not set.
        if (!replay.HasData()) {
            replay.NeedLoadTeam(true);
            return;
        }
        replay.NeedLoadTeam(false);
    }
    // Both lists must be empty before the loaders run. PlaceFighter appends to the first, and ids
    // left from an earlier load would keep the two counts in CheckStartFightTime from matching.
    m_lstNeedLoadFightModel.clear();
    m_lstFightModelInited.clear();

    const bool bTourn = TournData::Instance().IsTournFight();
    const bool bCart = CartData::GetInstance().IsCartFight();
    if (bServer) {
        LoadServerFightHero();
    } else if (bTourn) {
        LoadTournHero();
    } else {
        LoadBattleHero();
    }
    if (::Fight* fight = RunningFight()) {
        // EndIfSideUnplaced reads this mark later to leave replays alone, so it has to be set
        // before the last model reports in.
        fight->TimeManger().SetArenaFight(bCart || bTourn || bServer);
        if (bTourn) fight->TimeManger().SetTournFight(true);
    }
    if (bServer) {
        LoadServerFightRival();
    } else if (bCart || bTourn) {
        LoadArenaRival();
    } else if (FightVerifyMgr::UseServerMonster()) {
        LoadServerMonsterRival();
    } else {
        LoadBattleRival(GameState::GetInstance().CurBattleRival());
    }
    if (bServer) {
        // Only the server replay fetches its attack order here; LoadArenaRival has installed its
        // own for cart and tournament fights.
        CheckFightAttackQueue();
    } else {
        // ApplyPhalanx only tests these two for null and reads nothing from them, so bare objects
        // are enough.
        const CFightingLV2 attacker("", -1, nullptr);
        const CFightingLV2 target("", -1, nullptr);
        ApplyPhalanx(&attacker, &target);
    }
    FightVerifyMgr::Instance().SetStartFightTime(true);
}

// The common last step of the loaders: creates the creature, registers it with a replay manager,
// puts it into the scene and adds it to the formation and the time line. Null means no creature,
// but with bRegisterWithoutCreature the id has still joined the sides.
std::shared_ptr<CMonster> FightSetUp::PlaceFighter(const FighterPlan& plan) {
    const std::shared_ptr<CBiology> made =
        GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, plan.uOnlyID, true);
    // Create returns the base type, so the monster is fetched again from the manager by its id.
    std::shared_ptr<CMonster> fighter = made ? GameMonsterMgr::GetInstance().Get(plan.uOnlyID) : nullptr;
    if (!fighter && !plan.bRegisterWithoutCreature) return nullptr;
    if (fighter) {
        if (plan.bStand) fighter->PushCommand(StateID_Stand);
        fighter->MonsterID(plan.nMonsterID);
        if (plan.lHeroMonsterID != 0) fighter->HeroMonsterID(plan.lHeroMonsterID);
        if (plan.arena) fighter->SetArenaHero(plan.bArenaMonster, plan.arena);
        if (plan.nPosition) fighter->Position(*plan.nPosition);
    }
    if (plan.eReplay == FighterPlan::Replay::Server) {
        // Done even if the creature is missing, so that the record's attacks can find the id by
        // its marker.
        ServerFightMgr::Instance().AddTeamMember(plan.nMarker, plan.uOnlyID);
    }
    if (plan.eReplay == FighterPlan::Replay::Arena) ArenaFightMgr::Instance().AddTeamMember(plan.nMarker, plan.uOnlyID);
    if (fighter) {
        float x = 0.0f;
        float z = 0.0f;
        // A missing marker is logged but does not stop the placing: x and z stay 0 and the fighter
        // enters at the origin.
        if (!GetFightTitle(plan.nMarker, x, z)) {
            DebugCustom::LogError(std::string(plan.strMissing) + std::to_string(plan.nShownIndex));
        }
        CreatureWorld::EnterScene(fighter, x, z, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        // LoadBattlePet reads this position to put the pet beside its owner, so it must be set
        // before a pet is loaded.
        fighter->SetBornPos(x, z);
        if (const std::shared_ptr<CMainRole> role = MainPlayer()) fighter->FaceToLockTarget(role);
        // Taken after the turn towards the main role, so the stored direction is the one the
        // fighter faces at the start.
        fighter->BornDir(fighter->GetRotate());
        if (plan.hp) {
            fighter->SetMaxHp(plan.hp->first);
            fighter->SetHp(plan.hp->second);
        }
    }
    ::Fight* fight = RunningFight();
    // Without a running fight the creature stays in the scene but belongs to no side, and the
    // clock does not wait for it.
    if (fight != nullptr) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->m_eFlag = plan.eFlag;
        member->m_nOnlyID = plan.uOnlyID;
        member->m_nCount = 1;
        member->m_vecPhalanxPoint = plan.point;
        fight->Phalanx().AddMember(member);
        if (fighter) fighter->ChangeHPSilder();

        auto timed = std::make_shared<CTimeMember>();
        timed->m_nOnlyID = plan.uOnlyID;
        timed->m_nPosIndex = plan.nPosIndex;
        // One entry per fighter on the time line. CheckStartFightTime starts the clock once as
        // many models have reported in as there are entries here.
        m_lstNeedLoadFightModel.push_back(plan.uOnlyID);
        for (std::size_t i = 0; i < plan.skills.size(); ++i) {
            if (!plan.skills[i]) continue;
            timed->m_lstFightSkill[i] = *plan.skills[i];
            // Set after the copy, so the slot begins at zero whatever the plan held.
            timed->m_lstFightSkill[i].m_fTime = 0.0f;
        }
        timed->m_bWaitUseSkill = false;
        timed->m_fCDTime = plan.fCDTime;
        // Called once the slots and the fighter's own cool-down are in place. The creature's copy
        // below is read afterwards, so it takes any change made here.
        timed->FinalCDTime();
        fight->TimeManger().AddMember(timed);
        if (fighter) fighter->m_fSkillCDTime = timed->m_fCDTime;
    }
    return fighter;
}

// Rebuilds the own side from the server's record: ids, positions, hit points and skills come from
// there, not from the local heroes.
void FightSetUp::LoadServerFightHero() {
    ServerFightMgr::Rivals heroes;
    ServerFightMgr::Instance().GetHeroRival(heroes);
    if (heroes.empty()) return;
    GameHeroMgr::HeroList* team = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    // The local team serves only as a check that one exists; none of its heroes is read below.
    if (team == nullptr || team->empty()) {
        DebugCustom::LogError(kNoTeam);
        return;
    }
    for (const SServerFightCharData& info : heroes) {
        if (hero_rows::HeroRow(info.nID) == nullptr) continue;
        FighterPlan plan;
        plan.uOnlyID = static_cast<std::uint64_t>(info.lOnlyID);
        plan.nMonsterID = 1;
        plan.lHeroMonsterID = info.lOnlyID;
        plan.nPosition = info.nPosition;
        plan.nMarker = info.nPosition;
        plan.nPosIndex = info.nPosition - 1;
        plan.point = PhalanxPoint(info.nPosition);
        plan.strMissing = kOwnMissing;
        plan.nShownIndex = info.nPosition;
        plan.eReplay = FighterPlan::Replay::Server;
        plan.hp = std::pair{info.nMaxHP, info.nHP};
        plan.bRegisterWithoutCreature = true;
        for (std::size_t i = 0; i < plan.skills.size(); ++i) {
            CFightSkill slot;
            // Short lists are padded with zeros, so a hero has four filled slots.
            // LoadServerFightRival leaves such slots out instead.
            slot.m_nSkillID = i < info.lstSkillID.size() ? info.lstSkillID[i] : 0;
            slot.m_nSkillLevel = i < info.lstSkillLv.size() ? info.lstSkillLv[i] : 0;
            slot.m_fCDTime = PerMille(info.nCDTime);
            if (const auto type = AnyObjectType(slot.m_nSkillID)) ApplyObjectType(slot, *type);
            plan.skills[i] = slot;
        }
        plan.fCDTime = PerMille(info.nCDTime);
        PlaceFighter(plan);
    }
}

// Places the own side of a tournament from the arena record. A fresh id or the recorded one is
// chosen by whether the player was the one attacked.
void FightSetUp::LoadTournHero() {
    std::vector<std::shared_ptr<SArenaHeroInfo>> heroes;
    ArenaFightMgr::Instance().GetArenaHeroRival(heroes);
    if (heroes.empty()) return;
    const bool bDefend = ArenaFightMgr::Instance().IsBeFight();
    for (const std::shared_ptr<SArenaHeroInfo>& info : heroes) {
        if (!info) continue;
        FighterPlan plan;
        // When defending, this side gets new ids and LoadArenaRival keeps the recorded ones; when
        // attacking it is the other way round. Change the two together, or both sides may draw on
        // the record's ids.
        plan.uOnlyID = bDefend ? CTervaloCommon::CreateOnlyID(
                                     tEntity_Class_Monster, true, static_cast<std::uint64_t>(info->nHeroID))
                               : static_cast<std::uint64_t>(info->nOnlyID);
        plan.nMonsterID = info->nHeroID;
        // The link to a real hero is set only on the side that keeps the recorded ids.
        if (!bDefend) plan.lHeroMonsterID = info->nOnlyID;
        plan.arena = info;
        plan.bArenaMonster = false;
        plan.nPosition = info->nPosition;
        plan.nMarker = info->nPosition;
        plan.nPosIndex = info->nPosition;
        plan.point = PhalanxPoint(info->nPosition);
        plan.strMissing = kTournMissing;
        plan.nShownIndex = info->nPosition;
        PlaceArenaFighter(plan, *info, true);
    }
}

// Completes the plan in place, which is why it is not const: the caller fills identity and
// position, this adds the replay kind, skills and cool-down.
void FightSetUp::PlaceArenaFighter(FighterPlan& plan, const SArenaHeroInfo& info, bool bRed) {
    plan.eReplay = FighterPlan::Replay::Arena;
    ArenaSkills(info, plan.skills);
    plan.fCDTime = PerMille(info.vAttr[0]);
    const std::shared_ptr<CMonster> fighter = PlaceFighter(plan);
    // The pet comes after its owner because it needs the owner's born position. An only id of 0
    // makes LoadBattlePet create one.
    if (fighter && info.nPetID > 0) LoadBattlePet(*fighter, info.nPetID, 0, bRed);
}

void FightSetUp::LoadBattleHero() {
    GameHeroMgr::HeroList* team = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    if (team == nullptr || team->empty()) {
        DebugCustom::LogError(kNoTeam);
        return;
    }
    // A copy, so that sorting by position does not reorder the hero manager's own list.
    GameHeroMgr::HeroList heroes = *team;
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        return a && b && a->PosIndex() < b->PosIndex();
    });
    const std::shared_ptr<CMainRole> role = MainPlayer();
    // A relative change applied to the skill cool-downs: with -0.25, a skill speed of 4 gives 4 *
    // 0.75 = 3. Without a main role it is 0 and changes nothing.
    const float fBuffCD = role ? role->GetBufferCDTimeChange() : 0.0f;
    const bool bServer = role && role->CanUseServerFight();
    const bool bArena = CMonster::IsArenaFight();
    for (const std::shared_ptr<CHero>& hero : heroes) {
        // Keep this test and the row test below in step with OwnSideStands, which predicts who
        // will be placed here.
        if (!hero || hero->Die()) continue;
        const CHeroPair* row = hero_rows::HeroRow(hero->ID());
        if (row == nullptr) continue;
        FighterPlan plan;
        plan.uOnlyID = static_cast<std::uint64_t>(hero->OnlyID());
        plan.nMonsterID = 1;
        plan.lHeroMonsterID = hero->OnlyID();
        // Every fight's heroes stand on their formation positions: a fighter
        // without one never reports its model loaded, and the clock would wait.
        plan.nPosition = hero->PosIndex();
        plan.nMarker = hero->PosIndex();
        plan.nPosIndex = hero->PosIndex() - 1;
        plan.point = PhalanxPoint(hero->PosIndex());
        plan.bStand = true;
        plan.strMissing = kOwnMissing;
        plan.nShownIndex = hero->PosIndex();
        if (bServer) plan.eReplay = FighterPlan::Replay::Server;
        else if (bArena) plan.eReplay = FighterPlan::Replay::Arena;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(plan.skills.size()); ++i) {
            CFightSkill slot;
            const std::int64_t lSkill = hero->GetSelSkill(i);
            GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
            if (custom.IsCustomSkill(lSkill)) {
                if (const CCustomSkill* skill = custom.GetCustomSkill(lSkill)) {
                    slot.m_fCDTime = skill->fSpeed * (1.0f + fBuffCD);
                    ApplyObjectType(slot, skill->nSkillObjectType);
                } else {
                    // A custom number without a record waits the empty slot time but keeps its id
                    // and level, unlike the table skills below.
                    slot.m_fCDTime = kEmptySlotCDTime;
                }
                slot.m_nSkillID = lSkill;
                slot.m_nSkillLevel = hero->GetSelectSkillLevel(i);
            } else {
                const auto skillRow = SkillRow(lSkill);
                const std::int32_t child =
                    skillRow ? static_cast<std::int32_t>(CSkillTable::GetChildType(skillRow->m_strChildType)) : 0;
                // A missing row and child types 5 and 6 are treated as an empty slot: it gets the
                // waiting time but no skill id, level or flag.
                if (!skillRow || child == 5 || child == 6) {
                    slot.m_fCDTime = kEmptySlotCDTime;
                } else {
                    slot.m_fCDTime = skillRow->m_fSpeed * (1.0f + fBuffCD);
                    ApplyObjectType(slot, static_cast<std::int32_t>(
                                              CSkillTable::GetSkilObjectType(skillRow->m_strSkilObjectType)));
                    slot.m_nSkillID = lSkill;
                    slot.m_nSkillLevel = hero->GetSelectSkillLevel(i);
                }
            }
            plan.skills[static_cast<std::size_t>(i)] = slot;
        }
        // Both stay 0 without a main role, and the speed is then worked out with no secret.
        std::int32_t nSecretID = 0;
        std::int32_t nSecretLv = 0;
        if (role) role->GetSelSecretActiveInfo(hero.get(), eSel_ShenFa, nSecretID, nSecretLv);
        // The fighter's own cool-down between turns, kept apart from the cool-downs of its skills.
        // It joins the row's base speed, two attributes and the chosen secret.
        plan.fCDTime = LogicCommon::GetHeroSpeed(row->m_fSpeed, hero->GetAttribute(kSpeedAttr),
                                                 hero->GetFloatAttr(kSpeedPerAttr), nSecretID, nSecretLv);
        const std::shared_ptr<CMonster> fighter = PlaceFighter(plan);
        if (fighter && hero->HasPet()) {
            // HasPet is tested first, as the pet item is used without a null check.
            const CPetInfo* pet = hero->GetPetItem();
            LoadBattlePet(*fighter, pet->GetPetID(), pet->GetOnlyID(), true);
        }
    }
}

void FightSetUp::LoadServerFightRival() {
    ServerFightMgr::Rivals rivals;
    ServerFightMgr::Instance().GetMonsterRival(rivals);
    for (const SServerFightCharData& info : rivals) {
        // Drops entries without a positive id before the cast to unsigned, where a negative number
        // would turn into a huge one.
        if (info.lOnlyID <= 0) continue;
        FighterPlan plan;
        plan.uOnlyID = static_cast<std::uint64_t>(info.lOnlyID);
        plan.nMonsterID = info.nID;
        // Marker and creature position carry the offset, while the time line index and the
        // formation point use the bare position: for position 3 that is 13, 13, 3 and (0,2).
        plan.nPosition = info.nPosition + kRivalOffset;
        plan.nMarker = info.nPosition + kRivalOffset;
        plan.nPosIndex = info.nPosition;
        plan.point = PhalanxPoint(info.nPosition);
        plan.eFlag = eCamp_Bule;
        plan.strMissing = kRivalMissing;
        plan.nShownIndex = info.nPosition;
        plan.eReplay = FighterPlan::Replay::Server;
        plan.hp = std::pair{info.nMaxHP, info.nHP};
        for (std::size_t i = 0; i < plan.skills.size(); ++i) {
            const std::int64_t id = i < info.lstSkillID.size() ? info.lstSkillID[i] : 0;
            // A slot needs both a skill id and a level of at least 1; otherwise it stays empty and
            // the time line keeps its default.
            if (i >= info.lstSkillLv.size() || id < 1 || info.lstSkillLv[i] < 1) continue;
            CFightSkill slot;
            slot.m_nSkillID = id;
            slot.m_nSkillLevel = info.lstSkillLv[i];
            slot.m_fCDTime = PerMille(info.nCDTime);
            if (const auto type = AnyObjectType(id)) ApplyObjectType(slot, *type);
            plan.skills[i] = slot;
        }
        plan.fCDTime = PerMille(info.nCDTime);
        PlaceFighter(plan);
    }
}

// Places the recorded rivals of a cart or tournament fight and then installs the attack order. An
// empty rival list returns early, without a queue.
void FightSetUp::LoadArenaRival() {
    ArenaFightMgr& arena = ArenaFightMgr::Instance();
    std::vector<std::shared_ptr<SArenaHeroInfo>> rivals;
    arena.GetArenaRival(rivals);
    if (rivals.empty()) return;
    const bool bDefend = arena.IsBeFight();
    const bool bMonster = arena.IsMonster();
    for (const std::shared_ptr<SArenaHeroInfo>& info : rivals) {
        if (!info) continue;
        FighterPlan plan;
        // The mirror of LoadTournHero: the recorded id when defending, a new one when attacking.
        plan.uOnlyID = bDefend ? static_cast<std::uint64_t>(info->nOnlyID)
                               : CTervaloCommon::CreateOnlyID(
                                     tEntity_Class_Monster, true, static_cast<std::uint64_t>(info->nHeroID));
        plan.nMonsterID = info->nHeroID;
        if (bDefend) plan.lHeroMonsterID = info->nOnlyID;
        plan.arena = info;
        plan.bArenaMonster = bMonster;
        plan.nPosition = info->nPosition + kRivalOffset;
        plan.nMarker = info->nPosition + kRivalOffset;
        plan.nPosIndex = info->nPosition + kRivalOffset;
        plan.point = PhalanxPoint(info->nPosition);
        plan.eFlag = eCamp_Bule;
        plan.strMissing = kRivalMissing;
        plan.nShownIndex = info->nPosition;
        PlaceArenaFighter(plan, *info, false);
    }
    // The rivals may have been created without a fight, but the attack order has no time line to
    // go to.
    if (RunningFight() == nullptr) return;
    InstallArenaAttackQueue(AttackQueueOf([](std::list<CTimeManger::CAttackData>& queue) {
        return ArenaFightMgr::Instance().GetAttackQueue(queue);
    }));
}

void FightSetUp::LoadServerMonsterRival() {
    GameState& shared = GameState::GetInstance();
    const FightVerifyMgr& verify = FightVerifyMgr::Instance();
    const SFightMonsterID* monsters = verify.GetServerFMonster(verify.FightPointID());
    if (monsters == nullptr || monsters->lstMonster.empty()) return;
    RivalTeam team;
    for (const SMonsterInfo& info : monsters->lstMonster) {
        const auto row = MonsterRow(info.nMonsterID);
        if (!row) continue;
        // Counts monsters by kind while they are placed: ids 5, 5 and 8 give two of 5 and one of
        // 8. Those without a row are not counted.
        if (std::int32_t* count = team.Find(info.nMonsterID)) {
            ++*count;
        } else {
            team.Add(std::int32_t{info.nMonsterID}, 1);
        }
        FighterPlan plan;
        plan.uOnlyID = static_cast<std::uint64_t>(info.nOnlyID);
        plan.nMonsterID = info.nMonsterID;
        plan.nPosition = info.nPos + kRivalOffset;
        plan.nMarker = info.nPos + kRivalOffset;
        // Equals cell plus 10, the numbering of LoadBattleRival: position 1 is cell 0 and gives 10
        // in both.
        plan.nPosIndex = info.nPos + 9;
        plan.point = PhalanxPoint(info.nPos);
        plan.eFlag = eCamp_Bule;
        plan.bStand = true;
        plan.strMissing = kSoldierMissing;
        plan.nShownIndex = info.nPos;
        MonsterSkills(*row, plan.skills);
        plan.fCDTime = row->m_fSpeed;
        PlaceFighter(plan);
    }
    // The shared rival team is replaced once the count is complete. When the server list is
    // missing or empty, the old team stays.
    shared.SetCurBattleRival(std::move(team));
}

// Places the hub's own rivals, which have kinds and counts but no positions, so the cells are
// drawn here.
void FightSetUp::LoadBattleRival(const RivalTeam& rivals) {
    if (rivals.Empty()) return;
    std::int32_t nTotal = 0;
    // A negative count adds nothing to the total, so it cannot eat into the cells of the other
    // kinds.
    for (const auto& [id, count] : rivals) nTotal += std::max(0, count);
    CRandom deck(9);
    std::vector<std::int32_t> cells;
    for (std::int32_t i = 0; i < nTotal; ++i) cells.push_back(deck.GetRandom());
    // Sorted, so the kinds take the drawn cells from low to high in the order of the team.
    std::sort(cells.begin(), cells.end());
    std::size_t next = 0;
    for (const auto& [id, count] : rivals) {
        const auto row = MonsterRow(id);
        for (std::int32_t n = 0; n < count && next < cells.size(); ++n) {
            const std::int32_t cell = cells[next++];
            // The cell is used up before this test, so a kind without a row leaves its cells free
            // and the kinds after it stay where they would have been.
            if (!row) continue;
            FighterPlan plan;
            plan.uOnlyID = CTervaloCommon::CreateOnlyID(tEntity_Class_Monster, true,
                                                                        static_cast<std::uint64_t>(row->m_nID));
            plan.nMonsterID = id;
            // Cells count from 0 and rival markers from 11: cell 4 gives marker 15, time line
            // index 14, point (1,1) and shown index 5.
            plan.nPosition = cell + 11;
            plan.nMarker = cell + 11;
            plan.nPosIndex = cell + kRivalOffset;
            plan.point = {static_cast<float>(cell / 3), static_cast<float>(cell % 3)};
            plan.eFlag = eCamp_Bule;
            plan.bStand = true;
            plan.strMissing = kSoldierMissing;
            plan.nShownIndex = cell + 1;
            MonsterSkills(*row, plan.skills);
            plan.fCDTime = row->m_fSpeed;
            PlaceFighter(plan);
        }
    }
}

// Creates the pet and stands it beside its owner. It joins neither the formation nor the time line
// here; the link is the id stored on the fighter.
void FightSetUp::LoadBattlePet(CMonster& fighter, std::int32_t nPetID, std::int64_t lPetOnlyID, bool bRed) {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (!role) return;
    // Recorded fighters pass 0 and get a new id, while the player's own pets keep theirs.
    const std::uint64_t uOnlyID = lPetOnlyID < 1 ? static_cast<std::uint64_t>(UnManagedHelper::CreateOnlyID())
                                                 : static_cast<std::uint64_t>(lPetOnlyID);
    const std::shared_ptr<CPet> pet = std::dynamic_pointer_cast<CPet>(GamePetMgr::GetInstance().Create(uOnlyID));
    // Leaves before the owner is linked, so no fighter points to a pet that was not made.
    if (!pet) return;
    fighter.PetOnlyID(static_cast<std::int64_t>(uOnlyID));
    pet->PetID(nPetID);
    pet->PushCommand(StateID_Stand);
    pet->InBattle = true;
    const stage::Vector2 born = fighter.BornPos();
    // The born position is a flat vector whose y is the world's z. A rival born at (5,2) has its
    // pet at x = 4 and z = 3; own pets shift along x only.
    const float x = bRed ? born.x + kOwnPetOffsetX1 + kOwnPetOffsetX2 : born.x - 1.0f;
    const float z = bRed ? born.y : born.y + 1.0f;
    CreatureWorld::EnterScene(pet, x, z, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    pet->SetBornPos(x, z);
    pet->FaceToLockTarget(std::static_pointer_cast<CBiology>(role));
    pet->BornDir(pet->GetRotate());
    pet->SetRed(bRed);
}

// Moves the single current marker under the fighter whose turn it is. An attacker outside the
// formation or without a marker leaves it where it was.
void FightSetUp::UpdateFightTitle(const CTurnBased::CElement& element) {
    ::Fight* fight = RunningFight();
    if (fight == nullptr) return;
    const CPhalanx::Member member = fight->Phalanx().GetMember(element.m_nAttackerID);
    stage::SceneNode* marker = g_goCurFightTitle.Get();
    if (!member || marker == nullptr || g_VecFightTitle.empty()) return;
    // Turns the point back into a marker number: row * 3 + column, plus 1 for the own side or 11
    // for rivals. A rival at (1,2) gives 11 + 5 = 16.
    const std::int32_t key = (member->m_eFlag == eCamp_Bule ? 11 : 1) +
                             static_cast<std::int32_t>(member->m_vecPhalanxPoint.x * 3.0f + member->m_vecPhalanxPoint.y);
    const auto it = g_VecFightTitle.find(key);
    if (key < 1 || key > kMaxFightTitles || g_VecFightTitle.size() > static_cast<std::size_t>(kMaxFightTitles) ||
        it == g_VecFightTitle.end()) {
        return;
    }
    stage::Placement& place = marker->GetPlacement();
    place.SetWorldPosition(it->second + stage::Vector3{0.0f, kCurTitleRaise, 0.0f});
    // The local position is read after the world position has been set, and only its z is
    // replaced. In the other order, setting the world position would overwrite that z.
    stage::Vector3 local = place.LocalPosition();
    local.z = kCurTitleLocalZ;
    place.SetLocalPosition(local);
    if (!marker->ActiveSelf()) marker->SetActive(true);
}

// Called with the id of a fighter whose model is ready; the last report starts the fight. Only the
// counts are compared, so a model must report once.
void FightSetUp::CheckStartFightTime(std::uint64_t uId) {
    // Empty before a load and again after the start, so later reports do nothing.
    if (m_lstNeedLoadFightModel.empty()) return;
    m_lstFightModelInited.push_back(uId);
    if (m_lstFightModelInited.size() != m_lstNeedLoadFightModel.size()) return;
    if (::Fight* fight = RunningFight()) {
        CTimeManger& line = fight->TimeManger();
        // A positive start time that is already set is kept. The negated test also sends a value
        // that is not a number to the default.
        if (!(line.StartTime() > 0.0f)) line.SetStartTime(kDefaultFightStartTime);
        line.SortList();
        // Comes last on the time line, as both sides are complete by now, and may cut the
        // count-down to its first frame.
        EndIfSideUnplaced();
    }
    // Clearing the first list closes the gate at the top, so the start steps run once per load.
    m_lstNeedLoadFightModel.clear();
    m_lstFightModelInited.clear();
    FightVerifyMgr::Instance().SortList();
    ServerFightMgrEx::Instance().SetStartFight();
    DoneBattleNet::Instance().IsReqBattle(false);
}

// Gives the time line the recorded attacks together with the command for the end of the fight.
// Without a queue neither is set, and the fight keeps its normal course.
void FightSetUp::InstallArenaAttackQueue(const CTimeManger::AttackQueue& queue) {
    ::Fight* fight = RunningFight();
    if (fight == nullptr || !queue) return;
    fight->TimeManger().SetArenaAttackQueue(queue);
    fight->TimeManger().SetOverFightCommandFun([] { ServerFightOverCommand(); });
}

void FightSetUp::CheckFightAttackQueue() {
    InstallArenaAttackQueue(AttackQueueOf([](std::list<CTimeManger::CAttackData>& queue) {
        return ServerFightMgr::Instance().GetAttackQueue(queue);
    }));
}

// Tells the manager that owns the replay that it is over. The first match wins, so a server fight
// is not also closed as an arena one.
void FightSetUp::ServerFightOverCommand() {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (role && role->CanUseServerFight()) {
        DebugCustom::Log("SetOver fight");
        ServerFightMgr::Instance().SetOver(false);
    } else if (CMonster::IsArenaFight()) {
        ArenaFightMgr::Instance().SetOverEx();
    } else if (ServerFightMgrEx::Instance().IsCanServerFight()) {
        DebugCustom::Log("SetOver Ex fight");
        ServerFightMgrEx::Instance().SetOverEx();
    }
}

// Sets the skill cool-downs of the rivals from their monster rows. It needs members already in the
// formation and on the time line, so it runs after the loaders; arena fights keep the recorded
// values.
void FightSetUp::ApplyPhalanx(const CFightingLV2* pAttacker, const CFightingLV2* pTarget) {
    ::Fight* fight = RunningFight();
    if (pAttacker == nullptr || pTarget == nullptr || fight == nullptr) return;
    if (CMonster::IsArenaFight()) return;
    for (const CPhalanx::Member& member : fight->Phalanx().Bule()) {
        if (!member) continue;
        const std::shared_ptr<CMonster> monster = GameMonsterMgr::GetInstance().Get(member->m_nOnlyID);
        const CTimeManger::Member timed = fight->TimeManger().GetMember(member->m_nOnlyID, true);
        if (!monster || !timed) continue;
        const std::shared_ptr<const CMonsterPair> row = MonsterRowOf(*monster);
        if (!row) continue;
        // Covers all four slots, including those the row gave no skill, which had a default
        // cool-down until now.
        for (CFightSkill& slot : timed->m_lstFightSkill) slot.m_fCDTime = row->GetSkillCDTime();
        // Run again because the slot times it was first called with in PlaceFighter have been
        // replaced.
        timed->FinalCDTime();
    }
}

// Sets the seconds first and arms the count-down after. Without a running fight the hub is still
// asked to arm.
void FightSetUp::FightLimitTime(float fSeconds) {
    if (::Fight* fight = RunningFight()) fight->SetCountDownTime(fSeconds);
    ArmCountDown();
}

