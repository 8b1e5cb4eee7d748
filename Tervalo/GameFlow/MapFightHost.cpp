#include "Tervalo/GameFlow/MapFightHost.h"

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/scene/World.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Items/ePackType.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/GameMainNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/CTaskMonster.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CMonsterTable.h"

namespace {

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The obstacle layer's mask (render layer 13).
constexpr std::uint32_t kObstacleMask = 1u << 13;
constexpr std::int32_t kMaxDropQuality = 7;

}  // namespace

MapFightHost::~MapFightHost() = default;

// ---- the main role

bool MapFightHost::HasMainRole() { return Role() != nullptr; }

std::string MapFightHost::RoleName() {
    const auto role = Role();
    return role ? role->GetName() : std::string();
}

std::int32_t MapFightHost::GetTP() {
    const auto role = Role();
    return role ? role->GetTP() : 0;
}

std::int64_t MapFightHost::GetTime(std::int32_t nKind) {
    const auto role = Role();
    return role ? role->GetTime(nKind) : 0;
}

float MapFightHost::BufferExpMutChange() {
    const auto role = Role();
    return role ? role->GetBufferExpMutChange() : 0.0f;
}

float MapFightHost::BufferLiLianMutChange() {
    const auto role = Role();
    return role ? role->GetBufferLiLianMutChange() : 0.0f;
}

std::optional<float> MapFightHost::ViewAttr() {
    const auto role = Role();
    if (!role) return std::nullopt;
    return mainrole_slot::Float(role->GetCharAttr(eCharAttr_View));
}

stage::Vector3 MapFightHost::RolePos() {
    const auto role = Role();
    return role ? role->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
}

void MapFightHost::SetCharAttr(enumCharAttr eAttr, std::int64_t nValue) {
    if (const auto role = Role()) role->SetCharAttr(eAttr, nValue);
}

void MapFightHost::ReportMovePos(const std::string& strInfo) { GameMainNet::Instance().SendReqMovePos(false, strInfo); }

void MapFightHost::ClearAvatarBiology() {
    if (const auto role = Role()) role->AvatarBiology(nullptr);
}

bool MapFightHost::IsFirstGame() {
    const auto role = Role();
    return role && role->IsInFirstGame();
}

CMapInfo* MapFightHost::GetMapInfoByID(std::int32_t nMapID) {
    const auto role = Role();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

AutoSceneDataInfo* MapFightHost::AutoSceneInfo() {
    const auto role = Role();
    return role ? role->GetCharInfo().m_autoSceneinfo : nullptr;
}

bool MapFightHost::IsOpenBoss() {
    const auto role = Role();
    return role && role->IsOpenBoss();
}

bool MapFightHost::IsOpenDuBoNPC() {
    const auto role = Role();
    return role && role->IsOpenDuBoNPC();
}

bool MapFightHost::UseServerMonster() {
    const auto role = Role();
    return role && role->UseServerMonster();
}

bool MapFightHost::IsOpenAdventure() {
    const auto role = Role();
    return role && role->IsOpenAdventure();
}

bool MapFightHost::CanUseServerFight() {
    const auto role = Role();
    return role && role->CanUseServerFight();
}

std::optional<std::int32_t> MapFightHost::TaskMonsterDiff(std::int32_t nMapID, std::int64_t lOnlyID) {
    const auto role = Role();
    const MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (master == nullptr || !master->IsTaskMonster(nMapID, lOnlyID)) return std::nullopt;
    const CTaskMonster* task = master->GetTaskMonsterInfo(nMapID, lOnlyID);
    if (task == nullptr) return std::nullopt;
    return task->GetMonsterDiff();
}

bool MapFightHost::HaveNullBagCount(std::int32_t nCount) {
    const auto role = Role();
    return role && role->HaveNullBagCount(nCount);
}

std::int64_t MapFightHost::AddItemByID(std::int32_t nItemID, std::int32_t nCount, bool bShowTips) {
    const auto role = Role();
    if (!role) return 0;
    return role->AddItemByID(nItemID, nCount, eType_Pack, bShowTips, kMaxDropQuality, false, nullptr, false);
}

// ---- the scene

bool MapFightHost::HasMapGenerator() {
    return SceneManager::GetInstance().GenMap().m_AutoMapGenerator.Get() != nullptr;
}

std::shared_ptr<TileMeshData::TileInfo> MapFightHost::RandomGetWalkableTile(const std::vector<stage::Vector3>& taken) {
    return SceneManager::GetInstance().GenMap().RandomGetWalkableTile(taken);
}

void MapFightHost::SetReCoverMap(bool bRecover) { SceneManager::GetInstance().GenMap().m_bReCoverMap = bRecover; }

bool MapFightHost::IsAutoGenMap() {
    SceneManager& scenes = SceneManager::GetInstance();
    const auto row = scenes.GetMapData(scenes.GetCurSceneID());
    return row && GeneratedMapHost::IsAutoGenMap(row.get());
}

bool MapFightHost::HasCollision(const stage::Vector3& origin, const stage::Vector3& direction, float fDistance) {
    stage::RayQuery q;
    q.origin = origin;
    q.direction = direction;
    q.maxDistance = fDistance;
    q.layerMask = kObstacleMask;
    return stage::CollisionWorld::Of(stage::World::GetInstance()).Raycast(q).has_value();
}

stage::Vector3 MapFightHost::RandomPosInRange(const stage::Vector3& pos, float fRadius, float fMinRadius) {
    return SceneManager::RandomPosInRange(pos, fRadius, fMinRadius);
}

void MapFightHost::CheckHandPlacedMask(CMapInfo& record, const stage::Vector3& pos) {
    TableCommonWorld::CheckMapPointIsMask(&record, pos);
}

// ---- world creatures and items

std::uint64_t MapFightHost::CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle, bool bShowName,
                                          std::int32_t nPointIndex) {
    return GameMain::GetInstance().CreateMonster(nMonsterID, x, z, fAngle, tEntity_Class_Monster, bShowName,
                                                 nPointIndex);
}

std::uint64_t MapFightHost::CreateNpc(std::int32_t nNpcID, float x, float z, float fAngle, bool bTransport,
                                      bool bShowName, std::int32_t nPointIndex, std::int32_t nHideMapEnterID) {
    return GameMain::GetInstance().CreateNpc(nNpcID, x, z, fAngle, bTransport, bShowName, nPointIndex, false,
                                             nHideMapEnterID);
}

std::uint64_t MapFightHost::CreateItem(std::int32_t nItemID, std::int32_t nCount, float x, float z, float fAngle,
                                       std::int32_t nPointIndex, bool bBox, float fProtectTime, bool bBossDropBox) {
    return GameMain::GetInstance().CreateItem(static_cast<std::uint16_t>(nItemID), static_cast<std::uint16_t>(nCount),
                                              x, z, fAngle, nPointIndex, bBox, fProtectTime, bBossDropBox, false);
}

bool MapFightHost::HasMonsterRow(std::int32_t nMonsterID) {
    const auto& table = CMonsterTable::Instance();
    return table && table->GetMonsterPair(nMonsterID) != nullptr;
}

void MapFightHost::ShowBiologyName(std::uint64_t uOnlyID) {
    if (const auto creature = GameMain::GetInstance().FindBiology(uOnlyID)) creature->ShowName(true);
}

std::optional<MapFightHost::MapMonster> MapFightHost::FindMapMonster(std::uint64_t uOnlyID) {
    const auto monster = std::dynamic_pointer_cast<CMonster>(GameMain::GetInstance().FindBiology(uOnlyID));
    if (!monster) return std::nullopt;
    return MapMonster{monster->IsOldMapPoint(), monster->PointIndex()};
}

void MapFightHost::ClearID() { GameMain::ClearID(); }

// ---- boss drop boxes

std::shared_ptr<CItem> MapFightHost::ItemOnPoint(std::int32_t nTileIndex) {
    return GameItemMgr::GetInstance().GetByPointIndex(nTileIndex);
}

void MapFightHost::ClearBossDropBox() { GameItemMgr::GetInstance().ClearBossDropBox(); }

void MapFightHost::CheckBossDropItem() { GameItemMgr::GetInstance().CheckBossDropItem(); }

void MapFightHost::CreateEffect(std::uint32_t uEffectID, const stage::Vector3& pos) {
    GameEffectMgr::GetInstance().CreateEffect(uEffectID, pos, stage::Rotation(), 0.0f);
}

float MapFightHost::AutoPickDis() { return static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis); }

// ---- the fight side

void MapFightHost::EnterFightMap(std::int32_t nType) { GameMain::GetInstance().EnterFightMap(nType); }

void MapFightHost::LoadCut(const std::string& strName) { CutSceneMgr::GetInstance().LoadCut(strName, false); }

std::int32_t MapFightHost::GetQuestCount(std::int32_t nQuestID) { return GameQuestMgr::GetInstance().GetQuestCount(nQuestID); }

void MapFightHost::ShowTips(const std::string& strText) { LogicCommon::ShowTips(strText); }

// ---- the battle result: the result screen keeps the fight's end and booty

namespace {
DoneBattleLogic* ResultScreen() { return DoneBattleLogic::GetInstance(); }
}  // namespace

void MapFightHost::ClearBattleDrops() {
    if (DoneBattleLogic* screen = ResultScreen()) {
        screen->ClearDropEquip();
        screen->ClearDropItem();
    }
}
void MapFightHost::MarkBoomFight() {
    if (DoneBattleLogic* screen = ResultScreen()) screen->m_bBoomFight = true;
}
void MapFightHost::SetDoneBattleType(std::int32_t nType) {
    if (DoneBattleLogic* screen = ResultScreen()) screen->DoneBattleType(nType);
}
void MapFightHost::SetBeatenElement(std::uint64_t uOnlyID, std::int32_t nPointID) {
    if (DoneBattleLogic* screen = ResultScreen()) {
        screen->m_lElementOnlyID = uOnlyID;
        screen->m_nElementPointID = nPointID;
    }
}
std::int32_t MapFightHost::RewardHero() {
    const DoneBattleLogic* screen = ResultScreen();
    return screen ? screen->m_TestFieldRewardHero : 0;
}
void MapFightHost::CreateRewardHero(std::int32_t nHeroID) {
    if (DoneBattleLogic* screen = ResultScreen()) {
        screen->m_TestFieldRewardHero = nHeroID;
        screen->CerateRewardHero();
    }
}
void MapFightHost::AddDropEquip(std::int64_t lOnlyID) {
    if (DoneBattleLogic* screen = ResultScreen()) screen->AddDropEquip(lOnlyID);
}
void MapFightHost::AddDropItem(std::int32_t nItemID, std::int32_t nCount) {
    if (DoneBattleLogic* screen = ResultScreen()) screen->AddDropItem(nItemID, nCount);
}

void MapFightHost::AddDropFish(std::int32_t nItemID, std::int32_t /*nCount*/) {
    LiveSkillLogic::AddDropFishOf(nItemID);
}
