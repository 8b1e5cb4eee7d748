// The logic hub's part of the server's control texts: the two feature
// switch lists and the gyroscope's settings.
#include <array>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Flag = ServerSwitches::Flag;

struct SwitchRow {
    std::int32_t index;
    Flag target;
};

// The holders the first list sets, in its order; with index 0, which is the
// version number itself, these are its 36 switches. Indexes 1, 6, 8, 38 and
// those above 39 are kept in the map and set nothing.
constexpr std::array<SwitchRow, 35> kSwitchRows{{
    {2, Flag::IsCanShowForget},   {3, Flag::IsOpenBoss},          {4, Flag::IsOpenDuBoNPC},
    {5, Flag::IsOpenAltar},       {7, Flag::IsOpenAds},           {9, Flag::IsOpenAdventure},
    {10, Flag::IsOpenSpeWeapon},  {11, Flag::IsOpenCustomSkll},   {12, Flag::IsOpenPaTa},
    {13, Flag::IsOpenArena},      {14, Flag::IsOpenAdsBuff},      {15, Flag::IsOpenServerFight},
    {16, Flag::IsOpenRank},       {17, Flag::IsOpenRolePosLog},   {18, Flag::UseServerMonster},
    {19, Flag::IsOpenAreaSearch}, {20, Flag::OpenEquipGem},       {21, Flag::IsOpenBindAcc},
    {22, Flag::IsOpenSoloArena},  {23, Flag::IsOpenBowl},         {24, Flag::IsOpenBowlEventItem},
    {25, Flag::IsOpenFirstCh},    {26, Flag::IsOpenNpcVisit},     {27, Flag::IsOpenVisitItem},
    {28, Flag::IsOpenExportMap},  {29, Flag::IsOpenCart},         {30, Flag::IsOpenPeachMap},
    {31, Flag::IsOpenPL},         {32, Flag::OpenAdver},          {33, Flag::IsOpenSkillSecret},
    {34, Flag::IsOpenSeasonMap},  {35, Flag::IsOpenTHouse},       {36, Flag::IsOpenTourn},
    {37, Flag::IsOpenPet},        {39, Flag::IsOpenCDKeyReward},
}};

}  // namespace

void GameLogicManager::ParseVersionByServerContorl(std::string_view text) {
    if (text.empty()) return;
    ServerControlText::AddVersionPairs(text, m_dicVersionByServerContorl);
    // Kept as the server expects: without a valid pair every switch reads on.
    if (m_dicVersionByServerContorl.empty())
        DebugCustom::LogWarning("ParseVersionByServerContorl: no valid pair in the feature-switch text; every switch reads on");
    VersionByServerContorl(GetVersionInfo(0));
    ServerSwitches& switches = ServerSwitches::GetInstance();
    for (const SwitchRow& row : kSwitchRows) switches.Set(row.target, GetVersionInfo(row.index) != 0);
    // The heroes, the pet and the town's visitors are the main role's: the
    // switches that come before it show them when it is made.
    if (GamePlayerMgr::GetInstance().Master() != nullptr) GameHeroMgr::Instance().UpdateAll();
    RefreshShowOtherUI();
    if (CMainRole* role = GamePlayerMgr::GetInstance().Master()) {
        role->CheckShowPetModel();
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

void GameLogicManager::ParseVersionByServerContorlEx(std::string_view text) {
    if (text.empty()) return;
    ServerControlText::AddVersionPairs(text, m_dicVersionByServerContorl);
    ServerSwitches& switches = ServerSwitches::GetInstance();
    switches.Set(Flag::IsOpenFirst, GetVersionInfo(21) != 0);
    switches.Set(Flag::IsOpenSecond, GetVersionInfo(22) != 0);
    UIUpdate::Instance().NeedUpdateUI(true);
}

std::int32_t GameLogicManager::GetVersionInfo(std::int32_t index) const {
    if (m_dicVersionByServerContorl.empty()) return index == 0 ? 0 : 999;
    auto it = m_dicVersionByServerContorl.find(index);
    return it == m_dicVersionByServerContorl.end() ? 0 : it->second;
}

void GameLogicManager::RefreshShowOtherUI() {
    if (GamePlayerMgr::GetInstance().Master() != nullptr) {
        GameCustomSkillMgr& skills = GameCustomSkillMgr::GetInstance();
        const std::int64_t onlyId = skills.CheckCustomSkillReName();
        if (onlyId > 0 && CustomSkillLogic::CustomItemOf(onlyId) != nullptr) {
            if (CustomSkillLogic* screen = CustomSkillLogic::GetInstance()) screen->ShowSkillReName(onlyId);
        }
        // The manager marks the tricks; the answer is not needed here.
        skills.CheckCustomSkillTrickNeedActive();
    }
    if (ServerSwitches::GetInstance().Get(Flag::IsOpenDuBoNPC)) return;
    Logic* market = FindLogicModule(eUI_Market);
    if (market != nullptr && market->IsShow()) market->SetVisible(false);
}

void GameLogicManager::ParseGyroConfig(std::string_view text) { GameMain::GetInstance().Gyro().ParseGyroConfig(text); }
