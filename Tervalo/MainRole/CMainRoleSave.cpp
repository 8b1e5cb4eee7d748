// The main role's side of the player data's life: the local save read at
// login and completed, everything cleared on a role change, the save written
// and a failed write reported, the map and position to resume from, the
// first-game values and the one entry into the world that hands the loaded
// data to the managers.

#include <chrono>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Fight/Calculate.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Returns the pointer by reference so that SetSaveFile can assign through it. While it is null,
// SaveFile falls back on the shared RWCharData instance.
RWCharData*& SaveFileSlot() {
    static RWCharData* file = nullptr;
    return file;
}

// Null stands both for a table that is not loaded and for an id without a row, and callers treat
// the two alike.
std::shared_ptr<const CWorldMapCfgPair> WorldMapRow(std::int32_t mapId) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(mapId) : nullptr;
}

// Meant for measuring durations: a monotonic clock is not moved by a change of the system time.
std::int64_t MonotonicMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stage::FrameClock::GetInstance().MonotonicNow())
        .count();
}

// The advert counter of the task counts (eResetTaskID_View_TouTiao).
constexpr std::int32_t kTaskViewTouTiao = 18;

// The alternate content's main hero: fighting, level 64, skill 1774 one
// level up, formation position 1.
constexpr std::int64_t kFakeSkill = 1774;
constexpr std::int32_t kFakeLevel = 64;

void SimFakeMainHero(CHero& hero) {
    hero.State(eHS_Fight);
    hero.SetLevel(kFakeLevel);
    // The level above is set outright, but the skill rises from where it stands, so a second call
    // adds another level: 3 becomes 4, then 5.
    if (CCharSkill* skill = hero.GetSkillByID(kFakeSkill)) skill->SetSkillLv(skill->GetSkillLv() + 1);
    hero.PosIndex(1);
}

}  // namespace

// Only the pointer is kept and nothing here deletes it, so the caller must keep the object alive
// until another file, or null, is set.
void CMainRole::SetSaveFile(RWCharData* file) { SaveFileSlot() = file; }

RWCharData& CMainRole::SaveFile() { return SaveFileSlot() ? *SaveFileSlot() : RWCharData::Instance(); }

// Base and Fog can be null, and their callers test for it; m_charinfo itself is used without a
// test.
BaseDataInfo* CMainRole::Base() const { return m_charinfo->m_baseinfo; }

WarOfFogDataInfo* CMainRole::Fog() const { return m_charinfo->m_waroffoginfo; }

// ---- login

bool CMainRole::Init() {
    LoadDataFile();
    return true;
}

bool CMainRole::LoadDataFile() {
    // A save that fails its checks is refused by the reader, which logs it
    // and leaves the file where it is; the blocks then stay as they were.
    SaveFile().ReadCharData(*m_charinfo);
    // Runs whether or not the save was accepted, and is skipped when the server selection screen
    // does not exist.
    if (SelectServerLogic* select = SelectServerLogic::GetInstance()) select->InitServerID();
    return true;
}

bool CMainRole::CheckData() {
    BaseDataInfo* base = Base();
    if (base == nullptr) return true;
    // The project name is written only while the first-game flag is up, so a played save keeps the
    // name it was given. The two device ids are filled only when empty, and an id found earlier is
    // never replaced.
    if (base->m_bFirstGame) base->m_strProjectName = GlobleConfig_IP::m_strProjectName;
    if (base->m_strDeviceID.empty()) base->m_strDeviceID = LogicCommon::GetDeviceID();
    if (base->m_strIDFA.empty()) base->m_strIDFA = CommonDefine::GetIDFA();
    return true;
}

// ---- clearing

void CMainRole::ClearCharData(bool bDeleteSaveFile) {
    m_charinfo->Clear();
    GameCustomSkillMgr::GetInstance().ClearAll();
    GameHeroMgr::Instance().ClearAll();
    ClearOtherData();
    // The memory side is always cleared, the file only on request. With false the save stays on
    // disk and LoadDataFile can read it again.
    if (bDeleteSaveFile) SaveFile().DeleteCharData();
}

void CMainRole::ClearOtherData() {
    m_bIsFristMoveing = false;
    m_bOpenFirst = false;
    m_bOpenSecond = false;
    m_bEnterFightMap = false;
    m_nAchPoint = 0;
    m_nCommandPoint = 0;
    m_nUseCommand = 0;
    m_nJwewl = 0;
    m_fTotalDistance = 0.0f;
    m_bForceMove = false;
    m_bColliderStopMove = false;
    m_bBoomStopMove = false;
    m_pAvatarBiology = nullptr;
    m_nLastX = 0;
    m_nLastY = 0;
    m_bOpenDuBoNPC = false;
    m_bOpenBoss = false;
    m_bOpenAltar = false;
    m_bOpenAdventure = false;
    m_bOpenSpeWeapn = false;
    m_bOpenCustomSkill = false;
    m_bOpenPaTa = false;
    m_bIsOpenRolePosLog = false;
    m_CurItemNoPush = nullptr;
    // This has to become null: ApplyDataFile fetches the main hero only when the pointer is empty,
    // and would otherwise go on with the hero of the role before.
    m_pMainHero = nullptr;
    m_nVIPAddFightSpeed = 0;
    m_cMainRoleStatus->ClearAllStatus();
    ClearEventInfo();
}

void CMainRole::ClearEventInfo() {
    // The event data lives in the master block and not in the role's own fields, so without that
    // block there is nothing to clear.
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->ClearEventInfo();
}

// ---- saving

void CMainRole::SaveData() {
    // Before the login data is in, the blocks do not yet hold the player's state, and writing them
    // would put that over the good save.
    if (!LoginNet::GetInstance().m_bDataLoaded) return;
    s_lLastTime = MonotonicMilliseconds();
    DebugCustom::Log("SaveData Start");
    GameState& state = GameState::GetInstance();
    // The explored area goes into the fog block before the write below, so that it is part of the
    // same save. The flag is then lowered, and later saves skip this step until it is raised
    // again.
    if (state.ExitGameAutoSave()) {
        SaveExploredMapData(false, state.CurMapID());
        state.ExitGameAutoSave(false);
    }
    CheckWriteSaveFileResult(SaveFile().WriteCharData(*m_charinfo, false));
    // s_lLastTime holds the start of this save: begun at 5000 and finished at 5040, it logs 40ms.
    DebugCustom::Log(stage::Format("SaveDataEnd,Time = {0}ms", MonotonicMilliseconds() - s_lLastTime));
}

void CMainRole::CheckWriteSaveFileResult(std::int32_t result) {
    std::int32_t detailText = 0;
    // The result and the number in the text's name do not match up: 3 shows SaveFileErrorCode2, 5
    // shows SaveFileErrorCode1, and 1, 2 and 4 share SaveFileErrorCode3. Any other result, 0
    // included, shows nothing.
    switch (result) {
        case 3:
            detailText = eEnumType_SaveFileErrorCode2;
            break;
        case 5:
            detailText = eEnumType_SaveFileErrorCode1;
            break;
        case 1:
        case 2:
        case 4:
            detailText = eEnumType_SaveFileErrorCode3;
            break;
        default:
            return;
    }
    const std::string detail = LogicCommon::TableString(detailText);
    // Without a detail text no box is shown at all, since its message is built around that text.
    if (detail.empty()) return;
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm),
                                 LogicCommon::TableFormat(eEnumType_SaveFileError, result, detail), false);
}

void CMainRole::SaveExploredMapData(bool bClear, std::int32_t mapId) {
    const std::shared_ptr<const CWorldMapCfgPair> row = WorldMapRow(mapId);
    WarOfFogDataInfo* fog = Fog();
    // Unknown maps, fight maps and adventures keep no explored area. IsAdventureMap takes no id:
    // it asks about the role's present state, not about mapId.
    if (!row || fog == nullptr || row->IsFightMap() || IsAdventureMap()) return;
    CMapInfo* record = fog->GetMapInfoPair(row->m_nMapId);
    FogOfWar3D* fogOfWar = GameData::GetInstance().GetFogOfWar();
    if (record == nullptr || fogOfWar == nullptr) return;
    // The fog is saved into the map's record first; ClearRTT works on the same fog object, so
    // swapping the two would clear what is to be saved.
    fogOfWar->Save(record->m_byte, false);
    if (bClear) fogOfWar->ClearRTT();
}

void CMainRole::ChangeMapIDAndPos(std::int32_t mapId, float x, float y, float z) {
    BaseDataInfo* base = Base();
    // During the first game no resume point is stored; FirstGame has to lower the flag before
    // positions are taken.
    if (base == nullptr || base->m_bFirstGame) return;
    const std::shared_ptr<const CWorldMapCfgPair> row = WorldMapRow(mapId);
    const GameState& state = GameState::GetInstance();
    stage::Vector3 pos{x, y, z};
    if ((row && row->IsFightMap()) || IsAdventureMap()) {
        // A fight or an adventure is no place to resume from: the map flown
        // from and its position are.
        SetCharAttr(eCharAttr_LastMapID, mainrole_slot::WithInt32(GetCharAttr(eCharAttr_LastMapID), state.LastFlyMapID()));
        pos = state.LastFlyPos();
    } else {
        SetCharAttr(eCharAttr_CurMapID, mainrole_slot::WithInt32(GetCharAttr(eCharAttr_CurMapID), mapId));
    }
    // Example: the role flies from map 12 at (5, 0, 9) into a fight at (100, 0, 40). LastMapID
    // gets 12, the saved position is (5, 0, 9) and CurMapID is not touched.
    base->SetSavePos(pos.x, pos.y, pos.z);
}

// ---- entering the world

void CMainRole::CheckEnterWorld(bool bEnter) {
    // The world is entered once. With split character data the entry waits for a call with bEnter
    // true, and earlier calls with false do not use it up.
    if (m_bEnterWorld || (m_bUseSplitCharData && !bEnter)) return;
    // Raised before EnterWorld runs, so a call that comes back here during the entry returns at
    // once.
    m_bEnterWorld = true;
    EnterWorld(false);
}

void CMainRole::EnterWorld(bool /*bReload*/) {
    // Both first-game steps come before ApplyDataFile, so the managers start with the values
    // filled in. FirstGame writes BoomRate itself, which means the test below sees the configured
    // value on a new game.
    if (const BaseDataInfo* base = Base(); base && base->m_bFirstGame) FirstGame(false);
    // A save without the first-game values is given them.
    if (mainrole_slot::Int32(GetCharAttr(eCharAttr_BoomRate)) < 1) FirstGame(true);
    ApplyDataFile();
    // Everything in this block, the user id for the adverts and the analytics included, depends on
    // the purchase object being there.
    if (Purchase* purchase = Purchase::GetPurchaseObject()) {
        purchase->OnWorldEntry();
        // The settings screen's advert record, when it has one, counts the
        // adverts played today; the attribution and the analytics SDKs are
        // told the player.
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance(); settings && settings->AdsInfoData)
            settings->AdsInfoData->CurByteDancePlayedCount = GameTaskCountMgr::GetInstance().GetTaskCount(kTaskViewTouTiao);
        const std::string userId = std::to_string(OnlyID());
        if (TouTiaoAds* ads = TouTiaoAds::Instance()) ads->TTADS_SetUserID(stage::NullableString(userId));
        if (AnalyticsApp* analytics = AnalyticsApp::Instance()) analytics->ProfileSignIn(userId);
    }
}

bool CMainRole::IsInFirstGame() const {
    const BaseDataInfo* base = Base();
    return base != nullptr && base->m_bFirstGame;
}

void CMainRole::FirstGame(bool bReset) {
    BaseDataInfo* base = Base();
    // bReset lets a save that is past its first game through, which is how EnterWorld fills in
    // missing values.
    if (base == nullptr || (!base->m_bFirstGame && !bReset)) return;
    base->m_bFirstGame = false;
    const CommonXML& common = CommonXML::Instance();
    // Each attribute is built from 0 and its configured value, so nothing of the number it held
    // before carries over.
    const auto fromConfig = [&](enumCharAttr kind) {
        SetCharAttr(kind, mainrole_slot::WithFloat(0, common.GetCharAttrValue1(kind)));
    };
    fromConfig(eCharAttr_RandEventRate);
    // On a reset the map may be open already; UnLockMap then does nothing and the existing record
    // stays.
    UnLockMap(common.m_nFirstUnlockMap);
    fromConfig(eCharAttr_HeroMaxCount);
    fromConfig(eCharAttr_View);
    fromConfig(eCharAttr_BoomRate);
}

void CMainRole::ApplyDataFile() {
    GameHeroMgr& heroes = GameHeroMgr::Instance();
    GameCustomSkillMgr& customSkills = GameCustomSkillMgr::GetInstance();
    // Custom skills are set up in two steps around the heroes: the skills before InitHeroMgr,
    // their levels after it. Keep the three calls in this order.
    customSkills.InitCustomSkill();
    heroes.InitHeroMgr();
    customSkills.InitCustomSkillLv();
    GameTime::Instance().InitGameTime();
    if (m_pMainHero == nullptr) {
        m_pMainHero = heroes.GetMainHero();
        // A missing main hero is logged and the entry goes on, so later code has to test
        // m_pMainHero, as SimFakeData does.
        if (m_pMainHero == nullptr) DebugCustom::LogError("mainhero is null");
    }
    GameQuestMgr::GetInstance().InitQuestByType();
    GameState::GetInstance().IsAutoUseHeroSkill(false);
    UpdateSoundswitch();
    UIUpdate::Instance().NeedUpdateUI(true);
    InitKeZhiData();
    const std::int32_t firstMap = CommonXML::Instance().m_nFirstUnlockMap;
    // Covers saves that did not pass through FirstGame in this entry and still have the first map
    // locked.
    if (const WarOfFogDataInfo* fog = Fog(); fog && !fog->IsUnLock(firstMap)) UnLockMap(firstMap);
    CheckVIPFightSpeed();
    if (const MasterDataInfo* master = m_charinfo->m_masterinfo) {
        // The saved statuses are loaded before the icons are refreshed, because the icon call is
        // given the list of status ids.
        m_cMainRoleStatus->InitStatus(master->m_dicMainRoleStatus);
        UpdateStatusIcon(StatusIdList(), 0);
    }
}

void CMainRole::InitKeZhiData() {
    Calculate& calculate = Calculate::Instance();
    if (const std::shared_ptr<CSkillTable>& skills = CSkillTable::Instance()) {
        for (const std::shared_ptr<CSkillPair>& row : skills->m_lst) {
            // Rows without restraint data are skipped, so Calculate is told only of skills that
            // restrain something.
            if (row && !row->m_dicKeZhiSkill.Empty()) calculate.InitSkillKeZhi(row->m_nID, row->m_dicKeZhiSkill);
        }
    }
    // Weapon class and faction: the key restrains its value.
    static constexpr std::pair<std::int32_t, std::int32_t> kGongFa[] = {{1, 2}, {10, 9}, {11, 4}, {2, 11},
                                                                        {4, 10}, {9, 7},  {3, 1},  {7, 3}};
    static constexpr std::pair<std::int32_t, std::int32_t> kShiLi[] = {{1, 2}, {2, 3}, {3, 1}};
    Calculate::ClassMap gongFa;
    // The eight pairs close into one ring: 1, 2, 11, 4, 10, 9, 7, 3 and back to 1. Each class
    // restrains one other and is restrained by one, so changing a single pair breaks the ring.
    for (const auto& [key, value] : kGongFa) gongFa.Add(key, value);
    calculate.InitGongFaKeZhi(gongFa);
    Calculate::ClassMap shiLi;
    // The factions form a ring of three in the same way: 1 restrains 2, 2 restrains 3 and 3
    // restrains 1.
    for (const auto& [key, value] : kShiLi) shiLi.Add(key, value);
    calculate.InitShiLiKeZhi(shiLi);
}

void CMainRole::UnLockMap(std::int32_t mapId) {
    WarOfFogDataInfo* fog = Fog();
    // A map without a row in the world map table is never unlocked, and one that is open is left
    // alone, so repeated calls are harmless.
    if (fog == nullptr || !WorldMapRow(mapId) || fog->IsUnLock(mapId)) return;
    fog->UnLock(mapId);
}

// The bought speed is copied into the role, so a later purchase shows only after this has run
// again.
void CMainRole::CheckVIPFightSpeed() { m_nVIPAddFightSpeed = VPRcLogic::GetBuyFightSpeed(); }

void CMainRole::InitStatusTime() { m_cMainRoleStatus->InitStatusRunTime(); }

void CMainRole::SimFakeData() {
    // ComCore is asked only once the login answer has arrived; bAlwaysSkin applies without either.
    const bool comCore = LogicCommon::m_bRecvedLoginInfo && CommonDefine::ComCore();
    if (!comCore && !LogicCommon::bAlwaysSkin) return;
    if (m_pMainHero != nullptr) SimFakeMainHero(*m_pMainHero);
}

// ---- the per-map records

CMapInfo* CMainRole::GetMapInfoByID(std::int32_t mapId) const {
    const WarOfFogDataInfo* fog = Fog();
    return fog ? fog->GetMapInfoPair(mapId) : nullptr;
}

void CMainRole::ClearMapPointInfo(std::int32_t nMapID) const {
    if (CMapInfo* info = GetMapInfoByID(nMapID)) info->ClearResetMapPointInfo();
}

void CMainRole::CheckClearAutoGenMapByte() const {
    SceneManager& scenes = SceneManager::GetInstance();
    // The test looks at the scene manager's current scene, while the record to clear is found by
    // the game state's current map id.
    if (GeneratedMapHost::IsAutoGenMap(scenes.GetMapData(scenes.GetCurSceneID()).get()))
        ClearMapPointInfo(GameState::GetInstance().CurMapID());
}

CMapInfo* CMainRole::GetMapInfoByIndex(std::int32_t index) const {
    const WarOfFogDataInfo* fog = Fog();
    if (fog == nullptr || index < 0) return nullptr;
    std::int32_t at = 0;
    for (const auto& entry : fog->m_MapData) {
        // The index is a place in the map's own order, not a map id: index 2 gives the third
        // entry. The record still belongs to the fog block, so the pointer must not be kept past a
        // replacement in UpdateMapInfo.
        if (at++ == index) return entry.second.get();
    }
    return nullptr;
}

std::int32_t CMainRole::GetMapInfoCount() const {
    const WarOfFogDataInfo* fog = Fog();
    return fog ? fog->m_MapData.Count() : 0;
}

void CMainRole::UpdateMapInfo(std::int32_t mapId, std::shared_ptr<CMapInfo> record, bool bReplace) {
    WarOfFogDataInfo* fog = Fog();
    if (fog == nullptr) return;
    // This comes before the arguments are checked, so even a call with map 0 or no record opens
    // the table's first map when there are no records yet.
    if (fog->m_MapData.Empty()) {
        const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
        if (const auto first = table ? table->GetFirstWorldMapCfgPair() : nullptr) fog->UnLock(first->m_nMapId);
    }
    if (mapId <= 0 || !record) return;
    if (!fog->m_MapData.ContainsKey(mapId)) {
        fog->m_MapData.Add(mapId, std::move(record));
    } else if (bReplace) {
        fog->m_MapData.Set(mapId, std::move(record));
    }
}
