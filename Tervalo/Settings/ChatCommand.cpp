/*
 * Turns typed lines starting with '#' or '/' into game actions. CheckCommand is the gated entry:
 * it sends '#' lines to the server as chat text and hands '/' lines to GMCommand_Client, which
 * looks them up in kConsole. ClientCommand and ServerCommand form a second route through kClient,
 * where ServerCommand first turns '#' into '/'. On both routes the line is split, the first
 * matching row is found, the arguments are read by that row's rule, and only then does its handler
 * run. Handlers fetch the master character and the game's singletons when they run, so no state is
 * kept here between lines.
 */
#include "Tervalo/Settings/ChatCommand.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/HUD/HUDEnums.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ChatCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/SCharInfo.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Settings/CMsgTest.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/Verify/VerifyBoxLogic.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/RoleRecordNet.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/Tables/CSuitTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Text/StringHelper.h"

// Each file of this folder is compiled in one batch with its neighbours:
// the helpers keep a namespace of their own.
namespace chatconsole {
namespace {

// Null while there is no master character, so callers test it. Holding the returned pointer keeps
// the character alive for the length of the command.
std::shared_ptr<CMainRole> Master() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The bag comes back as a bare pointer and the hold on the character ends on return, so use it at
// once and do not store it.
CPack* MasterBag(std::int32_t type) {
    const std::shared_ptr<CMainRole> role = Master();
    return role != nullptr ? role->GetBagByType(type) : nullptr;
}

void NeedUpdateUI() { UIUpdate::Instance().NeedUpdateUI(true); }

// One addition to the bag with tips; the new item's only id, -1 for none.
std::int64_t AddBagItem(std::uint16_t nItemID, std::int32_t nCount) {
    const std::shared_ptr<CMainRole> role = Master();
    if (role == nullptr) return -1;
    return role->AddItemByID(nItemID, nCount, eType_Pack, true, 7, false, nullptr, false);
}

// Looks the item up again by its only id instead of relying on a pointer from the addition. With
// no character, no bag or no such item, nothing is changed.
void SetBagItemQuality(std::int64_t lOnlyID, std::int32_t nQuality) {
    CPack* bag = MasterBag(eType_Pack);
    if (CCharItem* item = bag != nullptr ? bag->GetItemByOnlyeID(lOnlyID) : nullptr) {
        LogicCommon::SetItemQuality(item, nQuality, true);
    }
}

void SetBoomStopMove() {
    if (const std::shared_ptr<CMainRole> role = Master()) role->StopForBurst();
}

// A command line's words and their arguments read by the command's rule.
struct Line {
    std::vector<std::string> words;

    std::size_t Count() const { return words.size(); }
    // Hands out a reference even past the end of the line, which is why the empty string is
    // static. Callers can ask for word 0 of an empty line without a count check.
    const std::string& Word(std::size_t i) const {
        static const std::string empty;
        return i < words.size() ? words[i] : empty;
    }
    // A missing word and one that does not parse give the same false, so a rule cannot tell them
    // apart.
    bool Int(std::size_t i, std::int32_t& out) const { return i < words.size() && stage::TryParseInt32(words[i], out); }
    bool Id(std::size_t i, std::uint16_t& out) const { return i < words.size() && stage::TryParseUInt16(words[i], out); }
    // Only the exact lower-case words count: "True" or "1" makes the argument malformed rather
    // than false.
    bool Bool(std::size_t i, bool& out) const {
        if (i >= words.size()) return false;
        if (words[i] == "true") {
            out = true;
        } else if (words[i] == "false") {
            out = false;
        } else {
            return false;
        }
        return true;
    }
};

// The empty word is refused before the comparison, so a line without a first word cannot pick a
// row.
bool Matches(std::string_view name, const std::string& word) {
    return !word.empty() && StringHelper::EngineFunc_Strncmp(std::string(name), word) == 0;
}

// What a command needs of its words before it runs.
enum class Args : std::uint8_t {
    None,
    Int,         // word 2 a number
    IntInt,      // words 2 and 3 numbers
    IntOptInt,   // word 2 a number, word 3 one when present
    SkipInt,     // word 3 a number, word 2 not read
    Text,        // word 2 as it stands
    BoolBool,    // words 2 and 3 flags
    ItemCount,   // word 2 an item id, word 3 a number
    ItemCountQ,  // word 2 an item id, words 3 and 4 numbers
    Suit,        // word 2 a suit id; word 3 a number when the line has exactly three words
};

// A fresh one is made for each matched command, so whatever its rule does not fill stays 0, false
// or empty. A handler should read only the fields its row's rule fills: ItemCountQ, for example,
// puts the item id in id, the count in n[0] and the quality in n[1].
struct Read {
    std::int32_t n[3] = {0, 0, 0};
    std::uint16_t id = 0;
    bool b[2] = {false, false};
    std::string text;
};

// The rules count words from one and Line from zero, so "word 2" is index 1 here. False means the
// handler must not run, even though some fields may already have been filled.
bool ReadArgs(const Line& line, Args rule, Read& r) {
    switch (rule) {
        case Args::None: return true;
        case Args::Int: return line.Int(1, r.n[0]);
        case Args::IntInt: return line.Int(1, r.n[0]) && line.Int(2, r.n[1]);
        // Leaving the word out is fine, but a bad one is not: "/tmpth 5" gives 5 and 0, while
        // "/tmpth 5 x" fails the whole rule.
        case Args::IntOptInt: return line.Int(1, r.n[0]) && (line.Count() < 3 || line.Int(2, r.n[1]));
        // The number lands in n[0] although it is the third word: "/AddExp 0 500" gives n[0] =
        // 500, and the 0 could be any word.
        case Args::SkipInt: return line.Int(2, r.n[0]);
        case Args::Text:
            if (line.Count() < 2) return false;
            r.text = line.Word(1);
            return true;
        case Args::BoolBool: return line.Bool(1, r.b[0]) && line.Bool(2, r.b[1]);
        case Args::ItemCount: return line.Id(1, r.id) && line.Int(2, r.n[0]);
        case Args::ItemCountQ: return line.Id(1, r.id) && line.Int(2, r.n[0]) && line.Int(3, r.n[1]);
        case Args::Suit:
            // 4 is the quality used when the line gives none. "/addsuit 1 6" has three words and
            // gives 6; "/addsuit 1" keeps 4, and so does "/addsuit 1 6 9", because with four words
            // the third is not read.
            r.n[0] = 4;
            return line.Id(1, r.id) && (line.Count() != 3 || line.Int(2, r.n[0]));
    }
    return false;
}

using Run = bool (*)(const Line&, const Read&);

// One row of a command table. The array sizes are written by hand: a row too many does not
// compile, but a size larger than the list leaves rows with an empty name and a null run, so
// change the number along with the rows.
struct Command {
    std::string_view name;
    Args args;
    Run run;
    bool bClientOnly = false;
};

// Runs the first command of the table whose name matches word 1; a missing
// or malformed argument runs nothing. nullopt when none matched.
template <std::size_t N>
std::optional<bool> RunTable(const std::array<Command, N>& table, const Line& line, bool bOnlyClient) {
    for (const Command& c : table) {
        // A skipped row counts as no match, so the search goes on and may end in nullopt, which
        // the callers turn into true.
        if (c.bClientOnly && !bOnlyClient) continue;
        if (!Matches(c.name, line.Word(0))) continue;
        Read r;
        if (!ReadArgs(line, c.args, r)) {
            DebugCustom::LogWarning("ChatCommand: " + std::string(c.name) + " lacks an argument of its kind");
            // The line counts as handled: later rows are not tried, and the caller sees the same
            // true as for a command that ran.
            return true;
        }
        // The first match ends the search, so where two rows would accept the same word, the order
        // in the table decides.
        return c.run(line, r);
    }
    return std::nullopt;
}

// Gives a command a row without an effect. The word is still recognised, and its arguments are not
// checked.
bool Nothing(const Line&, const Read&) { return true; }
bool ShowFight(const Line&, const Read& r) {
    const std::shared_ptr<CMainRole> role = Master();
    GameHUDMgr* hud = GameHUDMgr::getSingleton();
    if (role != nullptr && hud != nullptr) {
        hud->ShowFightNumber(role->GetUid(), 0, FNT_NormalAttack, r.n[0],
                             CColor_Configure::Instance().getColorex(CC_PIAOZI_PLAYER));
    }
    return true;
}
bool ClearMap(const Line&, const Read& r) {
    if (const std::shared_ptr<CMainRole> role = Master()) role->ClearMapPointInfo(r.n[0]);
    return true;
}
bool ShowDialog(const Line&, const Read& r) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(r.n[0], r.n[1], false, false);
    return true;
}
bool MapPlot(const Line&, const Read& r) {
    MapPlotMgr::GetInstance().ShowInPlot(r.n[0], 1);
    return true;
}
bool Story(const Line&, const Read& r) {
    GameSceneAnimationMgr::GetInstance().Play(r.text);
    return true;
}
// A command of exactly two words, else false; a word 2 that is no number
// runs nothing.
bool TwoWordsNumber(const Line& line, void (*run)(std::int32_t)) {
    // The only source of a false result among the handlers. "/PlayEffect 7" runs and gives true,
    // "/PlayEffect x" gives true without running, and "/PlayEffect" or "/PlayEffect 7 8" gives
    // false. Since run is a plain function pointer, the lambdas passed in cannot capture anything.
    if (line.Count() != 2) return false;
    std::int32_t n = 0;
    if (line.Int(1, n)) run(n);
    return true;
}
bool PlayEffect(const Line& line, const Read&) {
    return TwoWordsNumber(line, [](std::int32_t n) { CenterEffectUI::ShowEffect(n); });
}
// The console's "/boom": it starts the burst and then stops the character. The client set maps the
// same word to BoomStop, which only does the stopping.
bool BoomAll(const Line&, const Read&) {
    GameState::GetInstance().StartBoom(true);
    SetBoomStopMove();
    return true;
}
bool BoomStop(const Line&, const Read&) {
    SetBoomStopMove();
    return true;
}
bool AddBuffer(const Line&, const Read& r) {
    if (const std::shared_ptr<CMainRole> role = Master()) role->AddBuffer(r.n[0]);
    return true;
}
bool TestMsg(const Line&, const Read& r) {
    // Any number above 0 asks the builders for filler values; 0 and negative numbers send the
    // requests without them.
    CMsgTest::Instance().MsgTest(r.n[0] > 0);
    return true;
}
bool TestFile(const Line&, const Read&) {
    // The result is dropped: a file that cannot be applied shows only in the log, and the command
    // still counts as handled.
    ChatCommand::ApplyTestFile(DeveloperTools::TestFile());
    return true;
}
bool BattleTest(const Line&, const Read&) {
    // Every field is a fixed value, so the request does not depend on where the character stands
    // or what it is fighting.
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqBattleResult>(Msg_C_S_ReqBattleResult::kMsgType);
    if (!msg) return true;
    msg->bStartBoom = true;
    msg->bCityFight = false;
    msg->lstMonsterIDs.push_back(1001);
    msg->nElementPointID = -1;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
    return true;
}
bool FlyToMap(const Line&, const Read& r) {
    WorldMapNet::ReqFlyToMap(r.n[0], true);
    return true;
}
bool ReName(const Line&, const Read& r) {
    RoleRecordNet::ReqReName(r.text);
    return true;
}
bool Steps(const Line&, const Read&) {
    CMsgTest::Instance().TM_ComCore_Steps(true);
    return true;
}
bool LogOut(const Line&, const Read&) {
    if (LoginLogic* login = LoginLogic::GetInstance()) login->LogOut();
    return true;
}
bool DuBoAnim(const Line&, const Read& r) {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->TestDuBoAnim(r.b[0], r.b[1]);
    return true;
}
bool TestAd(const Line&, const Read&) {
    CMsgTest::Instance().TestAsa();
    return true;
}
bool AddTime(const Line&, const Read& r) {
    GameTime::Instance().AddTime(static_cast<float>(r.n[0]), true);
    return true;
}
bool SetTime(const Line&, const Read& r) {
    GameTime::Instance().SetTime(static_cast<float>(r.n[0]));
    return true;
}
bool SynHP(const Line&, const Read&) {
    ServerFightMgrEx::Instance().CheckFightAttackQueueEx();
    return true;
}
bool TestBox(const Line&, const Read&) {
    if (VerifyBoxLogic* box = VerifyBoxLogic::GetInstance()) box->TestVerifyBox();
    return true;
}
bool TapCert(const Line&, const Read&) {
    LoginNet::GetInstance().ReqTapCert(DeveloperTools::TapCertText());
    return true;
}
bool SetSpeed(const Line&, const Read& r) {
    // The speed is written in two places: the shared setting, and the speed field of the
    // character's own path follower. Setting only the first would leave an existing follower at
    // its old value. Without a character or a follower the shared setting is still changed.
    CommonXML::Instance().m_fRoleMoveSpeed = static_cast<float>(r.n[0]);
    const std::shared_ptr<CMainRole> role = Master();
    if (stage::PathFollower* nav = role != nullptr ? role->GetNav() : nullptr) nav->speed = static_cast<float>(r.n[0]);
    return true;
}
bool SetMD(const Line&, const Read& r) {
    CommonXML::Instance().m_nMonsterRadius = r.n[0];
    return true;
}
bool THouse(const Line&, const Read& r) {
    // The second number is optional in this command's rule and arrives as 0 when left out.
    MainTreasureNet::Instance().ReqTHouseOpe(r.n[0], r.n[1]);
    return true;
}
bool Tower(const Line&, const Read&) {
    if (PaTaLogic* tower = PaTaLogic::GetInstance()) tower->Button_ChallengeOnButtonClick(nullptr);
    return true;
}

// The console's commands, in the order they are tried.
constexpr std::array<Command, 29> kConsole{{
    {"/ShowFight", Args::Int, &ShowFight},
    {"/ClearMap", Args::Int, &ClearMap},
    {"/ShowDialog", Args::IntInt, &ShowDialog},
    {"/MapPlot", Args::Int, &MapPlot},
    {"/story", Args::Text, &Story},
    {"/PlayEffect", Args::None, &PlayEffect},
    {"/SetTaskCount", Args::None, &Nothing},
    {"/SetQuestCount", Args::None, &Nothing},
    {"/boom", Args::None, &BoomAll},
    {"/addbuffer", Args::Int, &AddBuffer},
    {"/testmsg", Args::Int, &TestMsg},
    {"/testfile", Args::None, &TestFile},
    {"/test", Args::None, &BattleTest},
    {"/flytomap", Args::Int, &FlyToMap},
    {"/rename", Args::Text, &ReName},
    {"/steps", Args::None, &Steps},
    {"/logout", Args::None, &LogOut},
    {"/top", Args::None, &Nothing},
    {"/testDuBoAnim", Args::BoolBool, &DuBoAnim},
    {"/testad", Args::None, &TestAd},
    {"/AddTime", Args::Int, &AddTime},
    {"/SetTime", Args::Int, &SetTime},
    {"/synhp", Args::None, &SynHP},
    {"/TestBox", Args::None, &TestBox},
    {"/reqtapcert", Args::None, &TapCert},
    {"/setspeed", Args::Int, &SetSpeed},
    {"/setmd", Args::Int, &SetMD},
    {"/tmpth", Args::IntOptInt, &THouse},
    {"/tmppt", Args::None, &Tower},
}};

bool AddMoney(const Line&, const Read& r) {
    if (const std::shared_ptr<CMainRole> role = Master()) role->SetMoney(r.n[0], SKW_SETADD, true);
    return true;
}
bool AddSilver(const Line&, const Read& r) {
    if (const std::shared_ptr<CMainRole> role = Master()) role->SetSliver(r.n[0], SKW_SETADD, true);
    return true;
}
bool AddItem(const Line&, const Read& r) {
    AddBagItem(r.id, r.n[0]);
    return true;
}
bool AddItemEx(const Line&, const Read& r) {
    const std::int64_t only = AddBagItem(r.id, r.n[0]);
    // AddBagItem gives -1 when there is no character, and that must not be looked up as an item
    // id. The quality is set after the addition because the item has no id before it.
    if (only >= 0) SetBagItemQuality(only, r.n[1]);
    return true;
}
bool AddSuit(const Line&, const Read& r) {
    const std::shared_ptr<CSuitTable>& table = CSuitTable::Instance();
    const std::shared_ptr<const CSuitPair> row = table ? table->GetSuitPair(r.id) : nullptr;
    // An unknown suit, or a table that is not loaded, adds nothing and still counts as handled.
    if (row == nullptr) return true;
    for (const std::int32_t piece : {row->m_nEquipID1, row->m_nEquipID2, row->m_nEquipID3, row->m_nEquipID4,
                                     row->m_nEquipID5, row->m_nEquipID6}) {
        // Marks a place in the suit without a piece. A row holding 10, 11, 0, 12, 65535 and 0 adds
        // three items, each with the quality read from the line.
        if (piece <= 0 || piece == 65535) continue;
        const std::int64_t only = AddBagItem(static_cast<std::uint16_t>(piece), 1);
        if (only >= 0) SetBagItemQuality(only, r.n[0]);
    }
    return true;
}
bool UnLockMap(const Line&, const Read& r) {
    if (const std::shared_ptr<CMainRole> role = Master()) role->UnLockMap(r.n[0]);
    return true;
}
bool UnLockMapEx(const Line&, const Read& r) {
    const std::shared_ptr<CMainRole> role = Master();
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    // The id must have a row in the world map table before a record is made for it, so a mistyped
    // number cannot put an unknown map into the character's data. UnLockMap passes its number on
    // without this check.
    if (role == nullptr || table == nullptr || table->GetWorldMapCfgPair(r.n[0]) == nullptr) return true;
    // The record is filled completely before the character gets it, because the move leaves this
    // pointer empty. "/UnLockMapEx 5 30" hands over map 5, unlocked, with 30 as its explore value.
    auto record = std::make_shared<CMapInfo>();
    record->UnLock(true);
    record->MapID(static_cast<std::uint16_t>(r.n[0]));
    record->SetExplore(r.n[1]);
    role->UpdateMapInfo(r.n[0], std::move(record), true);
    return true;
}
bool AddExp(const Line&, const Read& r) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // The experience goes to the main hero alone; without one the command does nothing.
    if (const GameHeroMgr::HeroPtr hero = roster.GetMainHero()) roster.AddExp(hero->OnlyID(), r.n[0], false);
    return true;
}
bool AddSpeHero(const Line& line, const Read&) {
    return TwoWordsNumber(line, [](std::int32_t n) {
        // The roster takes owned heroes only from the server's records, so a
        // made specific hero is not added; the detail screen then opens on it
        // only when the roster already holds that only id (it logs the miss).
        const GameHeroMgr::HeroPtr hero = GameHeroMgr::GetSpecificHero(n);
        HeroDetailLogic* detail = hero != nullptr ? HeroDetailLogic::GetInstance() : nullptr;
        if (detail != nullptr) detail->ShowHeroInfo(hero->OnlyID(), true, true, false);
    });
}
bool AddHero(const Line& line, const Read&) {
    // The roster makes no hero of a table id alone: the line only has its
    // word count checked.
    return TwoWordsNumber(line, [](std::int32_t) {});
}
bool DeleteHero(const Line& line, const Read&) {
    return TwoWordsNumber(line, [](std::int32_t n) {
        GameHeroMgr::Instance().DeleteHeroByID(n);
        // The selected hero is dropped whichever hero was deleted, so the screens do not go on
        // showing one that has left the roster. GMCommand reads this same pointer and sends 0 as
        // the hero id until another is set. The refresh comes last so that it sees both changes.
        HeroData::GetInstance().m_pHero = nullptr;
        NeedUpdateUI();
    });
}
bool ClearBag(const Line&, const Read&) {
    if (CPack* bag = MasterBag(eType_Pack)) bag->Clear();
    NeedUpdateUI();
    return true;
}
bool ClearStoreBag(const Line&, const Read&) {
    // The warehouse is the pack of kind 1 (the warehouse screen's).
    if (CPack* bag = MasterBag(eType_Spoil)) bag->Clear();
    NeedUpdateUI();
    return true;
}
bool ClearHero(const Line&, const Read&) {
    GameHeroMgr::Instance().ClearAll();
    NeedUpdateUI();
    return true;
}
bool RandTask(const Line&, const Read&) {
    GameTaskMgr::GetInstance().ResetAll();
    NeedUpdateUI();
    return true;
}
bool ReLiveHero(const Line&, const Read&) {
    GameHeroMgr::Instance().SetFullHP();
    return true;
}
bool AddSkill(const Line&, const Read& r) {
    // The line gives only the skill id; the other two values are fixed for every call.
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero()) hero->AddSkill(r.n[0], 1, 100);
    return true;
}
bool OpenModel(const Line&, const Read& r) {
    // Any number but 0 switches on: "/OpenModel 10 1" and "/OpenModel 10 5" do the same, and
    // "/OpenModel 10 0" switches off.
    const bool on = r.n[1] != 0;
    // Handled ahead of the character check because this switch lives in HeroData and works without
    // a character. 9 to 11 are switches of the character itself, and other numbers change nothing.
    if (r.n[0] == 8) {
        HeroData::GetInstance().IsCanShowForget(on);
        NeedUpdateUI();
        return true;
    }
    const std::shared_ptr<CMainRole> role = Master();
    if (role == nullptr) return true;
    if (r.n[0] == 9) role->IsOpenBoss(on);
    if (r.n[0] == 10) role->IsOpenDuBoNPC(on);
    if (r.n[0] == 11) role->IsOpenAltar(on);
    return true;
}
bool SetQuestState(const Line&, const Read& r) {
    GameQuestMgr::GetInstance().SetQuestState(r.n[0], r.n[1]);
    return true;
}

// The client set, in the order tried; the cheats marked client-only match
// only when the caller asks for them.
constexpr std::array<Command, 33> kClient{{
    {"/addmoney", Args::Int, &AddMoney, true},
    {"/addsliver", Args::Int, &AddSilver, true},
    {"/additem", Args::ItemCount, &AddItem, true},
    {"/additemEx", Args::ItemCountQ, &AddItemEx, true},
    {"/addsuit", Args::Suit, &AddSuit, true},
    {"/ShowFight", Args::Int, &ShowFight},
    {"/UnLockMap", Args::Int, &UnLockMap},
    {"/UnLockMapEx", Args::IntInt, &UnLockMapEx},
    {"/ClearMap", Args::Int, &ClearMap},
    {"/ShowDialog", Args::IntInt, &ShowDialog},
    {"/MapPlot", Args::Int, &MapPlot},
    {"/story", Args::Text, &Story},
    {"/AddExp", Args::SkipInt, &AddExp},
    {"/PlayEffect", Args::None, &PlayEffect},
    {"/addspehero", Args::None, &AddSpeHero},
    {"/addhero", Args::None, &AddHero},
    {"/deletehero", Args::None, &DeleteHero},
    {"/SetTaskCount", Args::None, &Nothing},
    {"/SetQuestCount", Args::None, &Nothing},
    {"/ClearBag", Args::None, &ClearBag},
    {"/ClearStoreBag", Args::None, &ClearStoreBag},
    {"/ClearHero", Args::None, &ClearHero},
    {"/RandTask", Args::None, &RandTask},
    {"/ReLiveHero", Args::None, &ReLiveHero},
    {"/boom", Args::None, &BoomStop},
    {"/addskill", Args::Int, &AddSkill},
    {"/addbuffer", Args::Int, &AddBuffer},
    {"/OpenModel", Args::IntInt, &OpenModel, true},
    {"/AddTime", Args::Int, &AddTime},
    {"/SetTime", Args::Int, &SetTime},
    {"/SetQuestState", Args::IntInt, &SetQuestState},
    {"/top", Args::None, &Nothing},
    {"/testDuBoAnim", Args::BoolBool, &DuBoAnim},
}};

// The "#testgame" preset, run in this order through the client set.
constexpr std::array<std::string_view, 25> kTestGame{{
    "/additem 330 65534", "/additem 331 500", "/UnLockMap 4",   "/UnLockMap 5",   "/UnLockMap 6",
    "/UnLockMap 7",       "/UnLockMap 8",     "/UnLockMap 30",  "/UnLockMap 31",  "/UnlockArms",
    "/addspehero 48",     "/addspehero 49",   "/addspehero 50", "/addspehero 51", "/addspehero 52",
    "/addspehero 53",     "/addsuit 1 6",     "/addsuit 2 6",   "/addsuit 3 6",   "/addsuit 4 6",
    "/addsuit 4 6",       "/addsuit 5 6",     "/addsuit 5 6",   "/addsuit 6 6",   "/addsuit 6 6",
}};

// Both tables and the special words below use this one split, so a command reads its words the
// same way on either route.
Line Split(const std::string& text) { return Line{stage::Split(text, ' ')}; }

}  // namespace
}  // namespace chatconsole


// The developer switch is asked first, so without it no line is sent or run from here. False
// otherwise means an empty line, a line with neither prefix, or a handler that refused its word
// count. An unknown '/' command gives true, so use IsKnownCommand to tell whether a command
// exists.
bool ChatCommand::CheckCommand(const std::string& strCommand) {
    if (!DeveloperTools::Allow("ChatCommand")) return false;
    if (strCommand.empty()) return false;
    if (strCommand[0] == '#') {
        GMCommand(strCommand);
        return true;
    }
    if (strCommand[0] == '/') return GMCommand_Client(strCommand);
    return false;
}

// Only recognises the line: it runs nothing, reads no arguments and does not ask the developer
// switch. Any '#' line counts as known, since the server is the one to judge it. "/changeland" is
// named separately because it has no row in kConsole; another command handled outside the table
// would need the same here.
bool ChatCommand::IsKnownCommand(const std::string& strCommand) {
    if (strCommand.starts_with('#')) return true;
    if (!strCommand.starts_with('/')) return false;
    const chatconsole::Line line = chatconsole::Split(strCommand);
    if (chatconsole::Matches("/changeland", line.Word(0))) return true;
    return std::any_of(chatconsole::kConsole.begin(), chatconsole::kConsole.end(),
                       [&line](const chatconsole::Command& c) { return chatconsole::Matches(c.name, line.Word(0)); });
}

// Sends the line as typed, with its '#', and interprets nothing locally. So "#testgame" typed in
// the console goes to the server, while the preset runs only through ServerCommand. The result is
// true even when no message could be made.
bool ChatCommand::GMCommand(const std::string& strCommand) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ChatCommon>(Msg_C_S_ChatCommon::kMsgType);
    if (!msg) return true;
    msg->strChatCommon = strCommand;
    const std::shared_ptr<CHero>& hero = HeroData::GetInstance().m_pHero;
    // The server gets the hero currently selected in HeroData as the command's subject, or 0 when
    // none is.
    msg->lOnlyID = hero != nullptr ? hero->OnlyID() : 0;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
    return true;
}

bool ChatCommand::GMCommand_Client(const std::string& strCommand) {
    const chatconsole::Line line = chatconsole::Split(strCommand);
    if (chatconsole::Matches("/changeland", line.Word(0))) {
        std::int32_t map = 0;
        if (line.Int(1, map)) {
            // The map has to be selected before the battle is tried. With a missing or malformed
            // number neither step happens.
            BigMapData::GetInstance().CurSelWorldMapID(map);
            if (HeroBattleLogic* battle = HeroBattleLogic::GetInstance()) battle->TryBattle();
        }
    }
    // Also reached after "/changeland". No match becomes true, so false comes only from a handler
    // that refused the line.
    return chatconsole::RunTable(chatconsole::kConsole, line, true).value_or(true);
}

// With bOnlyClient false, the rows marked client-only are passed over, so "/additem 330 5" adds
// nothing and still returns true.
bool ChatCommand::ClientCommand(const std::string& strCommand, bool bOnlyClient) {
    const chatconsole::Line line = chatconsole::Split(strCommand);
    const bool result = chatconsole::RunTable(chatconsole::kClient, line, bOnlyClient).value_or(true);
    // Checked after the table and outside the client-only marking, so it works for either value of
    // bOnlyClient and does not alter the result.
    if (chatconsole::Matches("/setdie", line.Word(0))) {
        if (const std::shared_ptr<CMainRole> role = chatconsole::Master()) role->SetHp(0);
    }
    return result;
}

// Needs a character before anything else, unlike CheckCommand, and does not ask the developer
// switch itself. Once past that check the result is true whatever the command did.
bool ChatCommand::ServerCommand(const std::string& strCommand) {
    if (strCommand.empty() || chatconsole::Master() == nullptr) return false;
    const chatconsole::Line line = chatconsole::Split(strCommand);
    if (chatconsole::Matches("#addvip", line.Word(0))) {
        std::int32_t vip = 0;
        (void)line.Int(1, vip);
        return true;
    }
    if (chatconsole::Matches("#testgame", line.Word(0))) {
        // The preset needs the client-only rows, hence true: "/additem 330 65534" and the suits
        // would otherwise be passed over. Each entry is a separate command, so one that does
        // nothing does not stop the rest, and a suit listed twice is added twice.
        for (const std::string_view preset : chatconsole::kTestGame) ClientCommand(std::string(preset), true);
        return true;
    }
    std::string client = strCommand;
    // Every '#' is replaced, not just the first, so one inside an argument changes too. "#additem
    // 330 5" becomes "/additem 330 5" and runs as the client command.
    for (char& c : client) {
        if (c == '#') c = '/';
    }
    ClientCommand(client, true);
    return true;
}

// Works in stages, and the character is touched only in the last one: read the file, check its
// size, parse the record, find the character. A failure at any stage returns false with the
// character's data as it was.
bool ChatCommand::ApplyTestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        DebugCustom::LogError("ChatCommand: /testfile cannot read " + path + "; nothing changes");
        return false;
    }
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        // Checked after each block, so an oversized file is given up at most one 64 KiB block past
        // the limit instead of being read whole. The size in the log text is written by hand and
        // has to follow kMaxTestFileBytes.
        if (bytes.size() > kMaxTestFileBytes) {
            DebugCustom::LogError("ChatCommand: /testfile " + path + " is larger than 4 MiB; nothing changes");
            return false;
        }
    }
    // The record reader logs its own line when the text is no record.
    std::optional<SCharInfo> record = CompressedBlock::ParseRecord<SCharInfo>(bytes, "ChatCommand /testfile");
    if (!record) return false;
    const std::shared_ptr<CMainRole> role = chatconsole::Master();
    if (role == nullptr) {
        DebugCustom::LogError("ChatCommand: /testfile has no character to apply the record to");
        return false;
    }
    role->GetCharInfo().SetServerCharData(*record);
    return true;
}
