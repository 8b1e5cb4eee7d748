/*
 * Builds a world for one test on top of the battle fixture and takes it down again afterwards.
 * SetUp runs the base setup first, then fills the text and config tables with a few linked rows,
 * gives the role its starting state, and loads the screens from their documents. The screens are
 * members of the fixture, and logic->registry holds their addresses, which is how code under test
 * finds them by screen id. The helpers then either write state that the screens read (bait slots,
 * map records, an NPC) or read back what they show. TearDown removes the registry entries and
 * clears the shared instances before the base teardown runs.
 */
#pragma once
// The hero search tests share: the formation fixture's world and roster,
// the search screen and the material picker on their generated documents,
// the message box and the tips screen, the event tables (foods, wines,
// qualities, events, NPCs, world and exploration maps), a bag of event
// items, and a recorder of what the screens ask of the NPC dialogue and
// the item tips.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Heroes/HeroSearchLogic.h"
#include "Tervalo/Heroes/HeroSearchNet.h"
#include "Tervalo/Heroes/SelMaterialLogic.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CEventFoodTable.h"
#include "TervaloUtil/Tables/CEventFoodTableFixture.h"
#include "TervaloUtil/Tables/CEventJiuTable.h"
#include "TervaloUtil/Tables/CEventJiuTableFixture.h"
#include "TervaloUtil/Tables/CEventQualityTable.h"
#include "TervaloUtil/Tables/CEventQualityTableFixture.h"
#include "TervaloUtil/Tables/CEventTable.h"
#include "TervaloUtil/Tables/CEventTableFixture.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTableFixture.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "Utilites/Core/HostSlot.h"

namespace searchtest {

using Log = std::vector<std::string>;

// Bag items: event food 801 (with an event row) and 807 (without), wine 802,
// event items 803 and 804, the gift 805, the exploration ticket 806.
constexpr std::int32_t kFood = 801, kWine = 802, kJade = 803, kBell = 804, kTea = 805, kTicket = 806, kBareFood = 807;
// The event map of food 801 (needs 30 TP) and the exploration maps 60 after 61.
constexpr std::int32_t kEventMap = 50, kExploreMap = 60, kPreMap = 61;
// A hero event (hero 2, wants three teas) and an item event (one tea).
constexpr std::int32_t kHeroEvent = 900, kItemEvent = 901;
// Must match the one row that SetUp installs in CNpcTable, since PlaceNpc gives this id to the
// NPCs it creates.
constexpr std::int32_t kNpcRow = 70;


// The role, logic and host used here come from the base fixture, so they are usable only after its
// SetUp and before its TearDown. GoogleTest builds a new fixture object for each test, so the
// screens below start fresh each time, while the tables and net instances are shared between tests
// and have to be cleared by hand.
class SearchFixture : public battletest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The keys are text ids and the values are short and all different, so an assertion on a
        // shown text also tells which id was used. Placeholders such as {0} are kept where a test
        // should see the filled-in value; "need {0}*{1}" with Tea and 3 would read "need Tea*3".
        Strings({{"12", "lacking "},       {"54", "need {0}*{1}"},    {"57", "warm"},
                 {"289", "no material"},   {"292", "no item"},        {"300", "no money"},
                 {"11", "no silver"},      {"591", "not needed"},     {"675", "closed"},
                 {"844", "food"},          {"845", "wine"},           {"846", "item"},
                 {"847", "quality {0}"},   {"851", "no food"},        {"853", "give"},
                 {"854", "choose"},        {"856", "not friends"},    {"857", "hero gone"},
                 {"858", "by friend"},     {"859", "reward"},         {"860", "pick a {0}"},
                 {"943", "add food"},      {"944", "add wine"},       {"945", "wine hint"},
                 {"946", "item hint"},     {"965", "gift hint"},      {"966", "{0} likes you +{1}"},
                 {"994", "likes fights"},  {"995", "likes items"},    {"1014", "help"},
                 {"1015", "how"},          {"1026", "locked {0}"},    {"1027", "done {0}"},
                 {"1029", "first {0}"},    {"1030", "use a {0}?"},    {"1091", "tired"}});
        // 801 and 807 are both of child type EventFood, but only 801 gets a row in CEventFoodTable
        // below, which gives tests a food whose event lookup finds nothing. Tea and Pass have no
        // child type, so they are not bait by type; Tea instead carries a friendship value of 5.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "801"}, {"m_strName", "Bun"}, {"m_strType", "Material"}, {"m_strChildType", "EventFood"}},
            {{"m_nID", "802"}, {"m_strName", "Wine"}, {"m_strType", "Material"}, {"m_strChildType", "EventJiu"}},
            {{"m_nID", "803"}, {"m_strName", "Jade"}, {"m_strType", "Material"}, {"m_strChildType", "EventItem"},
             {"m_strShow", "a jade"}, {"m_strDesc", "green"}},
            {{"m_nID", "804"}, {"m_strName", "Bell"}, {"m_strType", "Material"}, {"m_strChildType", "EventItem"}},
            {{"m_nID", "805"}, {"m_strName", "Tea"}, {"m_strType", "Material"}, {"m_nAddFriend", "5"}},
            {{"m_nID", "806"}, {"m_strName", "Pass"}, {"m_strType", "Material"}},
            {{"m_nID", "807"}, {"m_strName", "Rice"}, {"m_strType", "Material"}, {"m_strChildType", "EventFood"}},
        });
        // Only hero 2 is given a friendship maximum (100). Hero 3 leaves the cell out, and event
        // 902 below refers to that hero.
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Main"}, {"m_nResID", "100"}},
             {{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_nResID", "200"}, {"m_nFriendMax", "100"}},
             {{"m_nID", "3"}, {"m_strName", "Bai"}, {"m_nResID", "200"}}});
        // The ids chain across tables: food 801 leads to map 50, whose CWorldMapCfgTable row asks
        // for 30 TP. The role gets 100 TP further down, so a test for too little TP has to lower
        // it first.
        tablefixture::Install<CEventFoodTable, CEventFoodTableFixture>({{{"m_nID", "801"}, {"m_nMapID", "50"}}});
        tablefixture::Install<CEventJiuTable, CEventJiuTableFixture>({{{"m_nID", "802"}, {"m_nEventLike", "2"}}});
        tablefixture::Install<CEventQualityTable, CEventQualityTableFixture>(
            {{{"m_nID", "2"}, {"m_strEventRateDesc", "rare"}}});
        // m_strNeedItem is written as item id, star, count, so "805*3" asks for three teas. Event
        // 902 has no constant above; it is the same kind of event as 900 but for hero 3 and with
        // one tea.
        tablefixture::Install<CEventTable, CEventTableFixture>(
            {{{"m_nID", "900"}, {"m_strEventType", "Hero"}, {"m_nHeroID", "2"}, {"m_strNeedItem", "805*3"}},
             {{"m_nID", "901"}, {"m_strEventType", "Item"}, {"m_strNeedItem", "805*1"}},
             {{"m_nID", "902"}, {"m_strEventType", "Hero"}, {"m_nHeroID", "3"}, {"m_strNeedItem", "805*1"}}});
        // The two leave ids are plot ids, not row ids: they match m_nPlotID in the CTaskTable rows
        // installed below, so a change here needs the same change there.
        tablefixture::Install<CNpcTable, CNpcTableFixture>({{{"m_nID", "70"},
                                                             {"m_strName", "Old Li"},
                                                             {"m_nLeaveTaskID", "5001"},
                                                             {"m_nZhaoMuLeaveTaskID", "5002"}}});
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>(
            {{{"m_nMapId", "50"}, {"m_strMapName", "Vale"}, {"m_nNeedTP", "30"}},
             {{"m_nMapId", "60"}, {"m_strMapName", "Peak"}, {"m_strDesc", "high up"}},
             {{"m_nMapId", "61"}, {"m_strMapName", "Foot"}}});
        // Map 60 names 61 as its predecessor and 61 names none, so the chain is one step long. The
        // reward cell lists jade 803 and tea 805, separated by a bar. Map 50 has no row here
        // because it belongs to the food event.
        tablefixture::Install<CWorldMapExporeCfgTable, CWorldMapExporeCfgTableFixture>(
            {{{"m_nMapID", "60"}, {"m_strMapType", "ExportMap"}, {"m_nPreMapID", "61"}, {"m_strRewardItem", "803|805"}},
             {{"m_nMapID", "61"}, {"m_strMapType", "ExportMap"}}});
        CColor_Configure::Instance().m_color_configure.Set(15, stage::Colour{0.0f, 1.0f, 0.0f, 1.0f});
        CColor_Configure::Instance().m_color_configure.Set(58, stage::Colour{0.5f, 0.5f, 0.5f, 1.0f});
        role->IsOpenExportMap(true);
        role->SetTP(100, 0);
        // This flag lives in a shared instance that is not reset here, so it is put back both
        // before and after a test; otherwise a value left by one test would reach the next.
        NpcAskNet::Instance().IsFinishDuBo(false);
        // The NPC's leave talks 5001 and 5002, one line each.
        tablefixture::Install<CTaskTable, CTaskTableFixture>(
            {{{"m_nID", "1"}, {"m_nPlotID", "5001"}, {"m_nIndex", "1"}, {"m_strQuest", "farewell"}},
             {{"m_nID", "2"}, {"m_nPlotID", "5002"}, {"m_nIndex", "1"}, {"m_strQuest", "welcome aboard"}}});

        // A document that fails to load is a fatal failure, which leaves SetUp at once: the
        // screens below are not initialised and GoogleTest skips the test body, but TearDown still
        // runs.
        for (const char* name : {"HeroSearch", "SelMaterial", "MessageBox", "ItemCommonTips"})
            ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        itemTips.InitLogic("ItemCommonTips");
        // The registry gets the plain address of a member and does not keep it alive, so each
        // entry added here has to be erased in TearDown before the fixture is destroyed.
        logic->registry[eUI_ItemCommonTips] = &itemTips;
        logic->registry[eUI_NpcChatDialog] = &dialog;
        logic->registry[eUI_NpcAsk] = &ask;
        screen.InitLogic("HeroSearch");
        picker.InitLogic("SelMaterial");
        box.InitLogic("MessageBox");
        logic->registry[eUI_HeroSearch] = &screen;
        logic->registry[eUI_SelMaterial] = &picker;
        logic->registry[eUI_MessageBox] = &box;
        // The screens start hidden, so one that is visible later was opened by the code under
        // test. The dialogue and the ask screen are left out, as InitLogic was never called on
        // them. The list type is spelled out because four different pointer types give the loop no
        // common type to deduce.
        for (Logic* shown : std::initializer_list<Logic*>{&screen, &picker, &box, &itemTips}) shown->SetVisible(false);
        HeroSearchNet::Install();
    }
    void TearDown() override {
        // Entries go first, while the screens they point to still exist. A screen newly registered
        // in SetUp has to be added to this list as well.
        for (eAllUIs n : {eUI_HeroSearch, eUI_SelMaterial, eUI_MessageBox, eUI_MessageTips, eUI_ItemCommonTips,
                          eUI_NpcChatDialog, eUI_NpcAsk})
            logic->registry.erase(n);
        HeroSearchNet::ResetInstance();
        HeroSearchData::ResetInstance();
        NpcAskNet::Instance().IsFinishDuBo(false);
        // Clearing the static pointers keeps this test's rows from being found by the next one, so
        // a further table installed above needs its own line here.
        CTaskTable::m_instance = nullptr;
        CEventFoodTable::m_instance = nullptr;
        CEventJiuTable::m_instance = nullptr;
        CEventQualityTable::m_instance = nullptr;
        CEventTable::m_instance = nullptr;
        CNpcTable::m_instance = nullptr;
        CWorldMapCfgTable::m_instance = nullptr;
        CWorldMapExporeCfgTable::m_instance = nullptr;
        // The lock is static state; a test that ends while it is set would otherwise leave it set
        // for the next test.
        LogicCommonNet::IsLock(false);
        BattleFixture::TearDown();
    }

    static HeroSearchData& Data() { return HeroSearchData::GetInstance(); }
    // The five bait slots as the player's data holds them.
    void SavedSlots(const std::array<std::int64_t, 5>& slots) { role->GetCharInfo().m_iteminfo->m_lstSearchItem = slots; }
    // Every tip shown on the tips screen, in order.
    Log Tips() const { return host->tips; }
    // A map record of the fog-of-war block.
    void Record(std::int32_t nMap, bool bUnLock, bool bPassed, std::int32_t nDone = 0, std::int32_t nMax = 0) {
        // Record(kPreMap, true, true) stores map 61 as unlocked and passed with both counts at 0.
        // The record is filled in completely before it is put into the map data.
        auto record = std::make_shared<CMapInfo>();
        record->UnLock(bUnLock);
        record->bDoneFirstFullExplore(bPassed);
        record->m_nDoneCount = nDone;
        record->m_nMaxCount = nMax;
        role->GetCharInfo().m_waroffoginfo->m_MapData.Set(nMap, record);
    }
    // An event NPC of row 70 standing on map point 4, in the NPC manager.
    std::shared_ptr<CNpc> PlaceNpc(std::uint64_t uId) {
        // The row and the map point are set before the NPC is handed to the manager. A refused
        // registration fails the test but does not stop it, and the NPC is still returned.
        auto npc = std::make_shared<CNpc>(uId, false);
        npc->NpcID(kNpcRow);
        npc->PointIndex(4);
        EXPECT_TRUE(GameNpcMgr::GetInstance().Register(npc));
        return npc;
    }
    // A label of the message box.
    std::string BoxText(const char* name) {
        stage::SceneNode* node = box.GetRootObj() ? box.GetRootObj()->FindChild(name) : nullptr;
        auto* label = node ? node->GetComponent<stage::TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Null, a component without a node and an inactive node all count as not shown, so a false
    // result does not prove that the widget exists. Only the node itself is asked, not its
    // parents.
    bool Shown(const stage::NodeComponent* c) const { return c && c->Node() && c->Node()->ActiveSelf(); }
    bool Shown(const stage::SceneNode* n) const { return n && n->ActiveSelf(); }
    std::string TextOf(const stage::TextLabel* label) const { return label ? label->Text() : "<none>"; }

    HeroSearchLogic screen;
    SelMaterialLogic picker;
    MessageBoxLogic box;
    // The NPC screens and the item tips the replies and the reward cells reach
    // (the dialogue and the ask screen without their documents).
    NpcChatDialogLogic dialog;
    NpcAskLogic ask;
    // Unlike the two screens above, this one is loaded from its own document in SetUp.
    ItemCommonTipsLogic itemTips;
};

}  // namespace searchtest
