// The making state: the slots and the offer they make, which recipe an
// offer makes, the checks of the start button, the one-making request and
// the making timer, the learnt recipes by level and the make-all list with
// its spoken-for materials.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "TervaloUtil/Screens/LiveSkillExUI.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PushButton.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeLiveItem.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"
#include "TervaloUtil/Tables/CLiveSkillExTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"
#include "TervaloUtil/Tables/CLiveSkillMatTableFixture.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace {

using logiccommontest::Install;
using Tips = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Materials: A, B, C usable; D and E cannot be made with; F is needed by no recipe.
constexpr std::int32_t A = 101, B = 102, C = 103, D = 104, E = 105, F = 106;

// Copies the map in its own iteration order, so an EXPECT_EQ on the result checks the order of the
// materials as well as their counts: the slots {B, A, A} must come out as {B, 1}, {A, 2} and not
// with A first.
Pairs Entries(const LiveSkillExData::ItemCounts& map) {
    Pairs out;
    for (const auto& [k, v] : map) out.emplace_back(k, v);
    return out;
}

// The state under test is a singleton, so a test works on the shared LiveSkillExData while the
// fixture supplies what it reads: the role, bag and request queue of world, small tables with
// known rows, and a real making screen whose start button shows what the state does to it.
class LiveSkillExDataTest : public logiccommontest::LogicCommonFixture {
protected:
    // The base fixture comes first, then world, whose role is copied here. If the document fails
    // to load, the ASSERT leaves SetUp at once with the tables below not installed; gtest then
    // skips the test body but still runs TearDown.
    void SetUp() override {
        LogicCommonFixture::SetUp();
        world.SetUp();
        role = world.role;
        // The making screen, its start button hidden as while a making runs.
        ASSERT_NE(screendoc::LoadScreen("LiveSkillEx"), nullptr);
        making.InitLogic("LiveSkillEx");
        // The state reaches the start button through this registered screen, and StartShown reads
        // the same object, so a test can see whether a making hid the button or brought it back.
        host->screens->registry[eUI_LiveSkillEx] = &making;
        LogicInstanceCaches::ResetCaches();
        HideStart();
        // Each row has a text of its own, so a recorded tip tells which row was chosen. The
        // placeholders show the arguments too: "short {0} {1}" becomes "short Root 1" and "pill lv
        // {0}" becomes "pill lv 4".
        Strings({{"54", "short {0} {1}"}, {"123", "bag full"}, {"289", "no material"}, {"471", "no mat pill"},
                 {"472", "no mat brew"}, {"473", "no mat cook"}, {"805", "mat max"}, {"824", "cook lv {0}"},
                 {"825", "pill lv {0}"}, {"826", "carve lv {0}"}, {"827", "grow lv {0}"}, {"828", "brew lv {0}"},
                 {"898", "unusable cook"}, {"899", "unusable pill"}, {"900", "unusable brew"},
                 {"904", "few cook"}, {"905", "few pill"}, {"906", "few brew"}});
        // A recipe's item decides through m_strChildType whether the recipe can be answered by
        // GetCurRecipeID. 2000 has a row without that field, while 2004 and -2 have no item row at
        // all. Herb, Root and Ore carry names because the shortage tip prints them.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "101"}, {"m_strName", "Herb"}},
            {{"m_nID", "102"}, {"m_strName", "Root"}},
            {{"m_nID", "103"}, {"m_strName", "Ore"}},
            {{"m_nID", "2000"}, {"m_strType", "Prop"}},
            {{"m_nID", "2001"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "2002"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "2003"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "2005"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "3001"}, {"m_strChildType", "CaiPu"}},
            {{"m_nID", "3002"}, {"m_strChildType", "CaiPu"}},
            {{"m_nID", "3005"}, {"m_strChildType", "CaiPu"}},
            {{"m_nID", "5001"}, {"m_strChildType", "JiuPu"}},
        });
        // Pills: 2000 (its item is no recipe item) and 2001 to 2003 at level
        // 1, 2004 at 3 with a count of 0 per making, 2005 at 4 and the
        // failure product -2. Cooking: levels 1, 2 and 5. Brewing: one
        // recipe above every level and no failure row.
        Install<CLiveSkillExTable, CLiveSkillExTableFixture>({
            {{"m_nID", "2000"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "105*1"}, {"m_nLevel", "1"}},
            {{"m_nID", "2001"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*1|102*2"}, {"m_nLevel", "1"}},
            {{"m_nID", "2002"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*1|103*1"}, {"m_nLevel", "1"},
             {"m_bIsCaiPu", "True"}},
            {{"m_nID", "2003"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*3"}, {"m_nLevel", "1"}},
            {{"m_nID", "2004"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*0|102*2"}, {"m_nLevel", "3"}},
            {{"m_nID", "2005"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*1|102*1|103*1"}, {"m_nLevel", "4"}},
            {{"m_nID", "-2"}, {"m_strType", "DanYao"}, {"m_nLevel", "1"}},
            {{"m_nID", "3001"}, {"m_strType", "PengRen"}, {"m_strNeedMat", "101*1"}, {"m_nLevel", "1"}},
            {{"m_nID", "3002"}, {"m_strType", "PengRen"}, {"m_strNeedMat", "101*1"}, {"m_nLevel", "2"}},
            {{"m_nID", "3005"}, {"m_strType", "PengRen"}, {"m_strNeedMat", "101*1"}, {"m_nLevel", "5"}},
            {{"m_nID", "5001"}, {"m_strType", "NiangJiu"}, {"m_strNeedMat", "101*1"}, {"m_nLevel", "9"}},
        });
        // A has a row that allows making, D and E have rows that forbid it, and B, C and F have no
        // row. The last two groups must stay apart: {D, E, D} is refused as unusable while {D, D,
        // F} starts.
        Install<CLiveSkillMatTable, CLiveSkillMatTableFixture>({
            {{"m_nItemID", "101"}, {"m_bIsMake", "True"}},
            {{"m_nItemID", "104"}, {"m_bIsMake", "False"}},
            {{"m_nItemID", "105"}, {"m_bIsMake", "False"}},
        });
    }
    // The two tables are dropped so that the next test cannot read these rows, and the fixture's
    // own hold on the role is released before world is torn down. The base fixture goes last, the
    // reverse of SetUp.
    void TearDown() override {
        CLiveSkillExTable::m_instance = nullptr;
        CLiveSkillMatTable::m_instance = nullptr;
        role.reset();
        world.TearDown();
        LogicCommonFixture::TearDown();
    }
    static std::vector<Msg_C_S_ReqMakeLiveItem*> Sent() { return makingtest::MakingWorld::Sent<Msg_C_S_ReqMakeLiveItem>(); }
    MasterDataInfo& Master() { return world.Master(); }
    void Hold(std::int32_t id, std::int32_t count) { world.Hold(id, count); }
    // Sets the type on every call, so a second Data() in the middle of a test would switch a
    // cooking or brewing test back to pills. Tests therefore call it once and keep the reference.
    LiveSkillExData& Data(eLiveSkillEx_Type type = eLiveSkillEx_Type::eType_DanYao) {
        LiveSkillExData& d = LiveSkillExData::GetInstance();
        d.CurLiveSkillType(type);
        return d;
    }
    // Numbers the slots from 0 on every call and leaves the higher ones alone, so an offer shorter
    // than the one before needs a ClearData first. The results of AddMaterial are not checked
    // here.
    void Fill(std::initializer_list<std::int32_t> ids) {
        LiveSkillExData& d = LiveSkillExData::GetInstance();
        std::int32_t slot = 0;
        for (const std::int32_t id : ids) d.AddMaterial(id, slot++);
    }
    // GetCurRecipeID returns the recipe and reports its flag through the reference. The flag
    // starts as false, so a call that leaves it unwritten reads as unmarked; callers that care
    // only for the id pass nothing.
    std::int32_t Recipe(bool* caiPu = nullptr) {
        bool b = false;
        const std::int32_t id = LiveSkillExData::GetInstance().GetCurRecipeID(b);
        if (caiPu) *caiPu = b;
        return id;
    }

    makingtest::MakingWorld world;
    std::shared_ptr<CMainRole> role;
    // A screen without its widgets also counts as not shown, so it is the EXPECT_TRUE checks that
    // prove the button was really found.
    bool StartShown() const {
        const LiveSkillExUI* ui = making.GetLiveSkillExUI();
        return ui != nullptr && ui->GetButton_StartObject()->Node()->ActiveSelf();
    }
    // Puts the button in the state it has during a making. After this, a shown button can only be
    // the work of the code being tested.
    void HideStart() { making.SetStartBtnVisable(false); }

    stage::WorldFixture fx;
    LiveSkillExLogic making;
};

// A 0 means that the type has no such row, which is why starting an empty carving gives no tip.
// Types 0 and 6 lie outside 1 to 5 and must get a row of zeros instead of a neighbour's values.
TEST_F(LiveSkillExDataTest, TheRowsOfEachMakingSkill) {
    struct Case {
        std::int32_t type;
        LiveSkillMakeRows rows;
    };
    // The values follow the order of the six checks below. For type 2 they are 471 "no mat pill",
    // 905 "few pill", 899 "unusable pill", 825 "pill lv {0}", then 17, the kind under which the
    // other tests teach pill recipes, and the material lock row.
    const std::vector<Case> cases = {
        {1, {0, 0, 0, 826, 16, 941}},     {2, {471, 905, 899, 825, 17, 942}}, {3, {473, 904, 898, 824, 18, 939}},
        {4, {0, 0, 0, 827, 0, 0}},        {5, {472, 906, 900, 828, 20, 940}}, {0, {0, 0, 0, 0, 0, 0}},
        {6, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const LiveSkillMakeRows& r = LiveSkillExData::RowsOf(c.type);
        EXPECT_EQ(r.nNoMaterial, c.rows.nNoMaterial) << c.type;
        EXPECT_EQ(r.nFewMaterials, c.rows.nFewMaterials) << c.type;
        EXPECT_EQ(r.nUnusable, c.rows.nUnusable) << c.type;
        EXPECT_EQ(r.nLevel, c.rows.nLevel) << c.type;
        EXPECT_EQ(r.nRecipeKind, c.rows.nRecipeKind) << c.type;
        EXPECT_EQ(r.nMaterialLock, c.rows.nMaterialLock) << c.type;
    }
}

TEST_F(LiveSkillExDataTest, SlotsMakeTheOfferInSlotOrder) {
    LiveSkillExData& d = Data();
    Fill({B, A, A});
    EXPECT_EQ(Entries(d.GetMaterial()), (Pairs{{B, 1}, {A, 2}}));
    EXPECT_EQ(d.GetSelMaterialCount(), 3);
    EXPECT_EQ(d.GetSelItemCount(A), 2);
    // The fourth slot is still empty and holds 0, yet asking for item 0 must not count it as a
    // material.
    EXPECT_EQ(d.GetSelItemCount(0), 0);
    EXPECT_TRUE(d.IsCanAddItem());

    // The slots are 0 to 3, so 4 is one past the end and gives the "mat max" tip. A negative slot
    // is refused without a tip, and removing from slot 7 is ignored.
    EXPECT_FALSE(d.AddMaterial(C, 4));
    EXPECT_EQ(host->tips, Tips{"mat max"});
    EXPECT_FALSE(d.AddMaterial(C, -1)) << "no slot below 0";
    EXPECT_EQ(host->tips.size(), 1u);
    d.RemoveMaterial(7);
    EXPECT_EQ(d.GetSelMaterialCount(), 3);
    EXPECT_TRUE(d.AddMaterial(C, 3));
    EXPECT_FALSE(d.IsCanAddItem());
    // Taking the B out of slot 0 does not disturb the others: slots 1 to 3 still hold A, A, C, so
    // the offer now begins with A.
    d.RemoveMaterial(0);
    EXPECT_EQ(Entries(d.GetMaterial()), (Pairs{{A, 2}, {C, 1}}));
}

// An overlap adds up, per material, the smaller of the offered and the needed count. {A:2} scores
// 1 with 2001 and 2002, which need one A, and min(2, 3) = 2 with 2003, which wins. Exact goes by
// what is offered: {A:1} fits 2001 although its two B are missing. The empty offer fits the first
// candidate, 2000, which is no recipe item, so the answer is 0.
TEST_F(LiveSkillExDataTest, TheOfferChoosesItsRecipe) {
    Master().m_pLianDanData.SetData(1, 0);
    LiveSkillExData& d = Data();
    struct Case {
        const char* name;
        std::vector<std::int32_t> slots;
        std::int32_t learnt;  // a recipe the role knows, 0 for none
        std::int32_t recipe;
        bool caiPu;
    };
    const std::vector<Case> cases = {
        {"{A:1} matches 2001 exactly", {A}, 0, 2001, false},
        {"{A:2}: A*3 scores 2 over 2001 and 2002 at 1", {A, A}, 0, 2003, false},
        {"{A:1, C:1} matches 2002 exactly, its flag", {A, C}, 0, 2002, true},
        {"no overlap: the first recipe item", {F}, 0, 2001, false},
        {"no overlap: a learnt one first, marked", {F}, 2003, 2003, true},
        {"an empty offer matches the first candidate, no recipe item", {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        d.ClearData(false);
        // The role outlives the cases, so the recipe taught by an earlier one is removed here. The
        // list may be null as long as nothing of kind 17 has been learnt.
        std::vector<std::int32_t>* learnt = role->GetLiveSkillList(17);
        if (learnt) learnt->clear();
        if (c.learnt != 0) role->AddLiveSkill(17, c.learnt, true, false);
        std::int32_t slot = 0;
        for (const std::int32_t id : c.slots) d.AddMaterial(id, slot++);
        bool caiPu = false;
        EXPECT_EQ(Recipe(&caiPu), c.recipe) << c.name;
        EXPECT_EQ(caiPu, c.caiPu) << c.name;
    }
    // At level 0 of the skill's kind no recipe is a candidate.
    Master().m_pLianDanData.SetData(0, 0);
    d.ClearData(false);
    Fill({A});
    EXPECT_EQ(Recipe(), 0);
}

TEST_F(LiveSkillExDataTest, TheStartButtonChecksBagSlotsAndMaterials) {
    Master().m_pLianDanData.SetData(1, 0);
    // One held stack against a limit of one fills the bag. The three slots are otherwise good, so
    // the bag is the only reason left for refusing.
    CommonXML::Instance().m_nBagMaxCount = 1;
    Hold(C, 1);
    LiveSkillExData& d = Data();
    Fill({A, A, B});
    EXPECT_FALSE(d.StartLianDan());
    EXPECT_EQ(host->tips, Tips{"bag full"});
    // C is still in the bag, so 0 has to mean no limit here; otherwise the cases below would get
    // "bag full" instead of their own tips.
    CommonXML::Instance().m_nBagMaxCount = 0;

    struct Case {
        eLiveSkillEx_Type type;
        std::vector<std::int32_t> slots;
        std::string tip;  // empty for none
    };
    using T = eLiveSkillEx_Type;
    // The checks go by the number of filled slots: none gives the "no mat" tip, one or two give
    // "few", and three or more go on to whether the materials can be used. Carving has no text for
    // the first of these and is refused silently.
    const std::vector<Case> cases = {
        {T::eType_DanYao, {}, "no mat pill"},        {T::eType_PengRen, {}, "no mat cook"},
        {T::eType_NiangJiu, {}, "no mat brew"},      {T::eType_DiaoZhuo, {}, ""},
        {T::eType_DanYao, {A, B}, "few pill"},       {T::eType_PengRen, {A}, "few cook"},
        {T::eType_NiangJiu, {A, B}, "few brew"},     {T::eType_DanYao, {D, E, D}, "unusable pill"},
        {T::eType_PengRen, {D, D, D}, "unusable cook"}, {T::eType_NiangJiu, {E, E, E, D}, "unusable brew"},
    };
    for (const Case& c : cases) {
        host->tips.clear();
        // The full clear also sets the type back to pills, so the type of the case has to be set
        // after it.
        d.ClearData(true);
        d.CurLiveSkillType(c.type);
        // The list, its flag and the redraw request are given known values before the start, so
        // that the checks below can tell a refusal that leaves them alone from one that wipes
        // them.
        d.AddAllMake(2001, 1);
        d.IsAllMake(true);
        UIUpdate::Instance().NeedUpdateUI(false);
        std::int32_t slot = 0;
        for (const std::int32_t id : c.slots) d.AddMaterial(id, slot++);
        EXPECT_FALSE(d.StartLianDan()) << c.tip;
        EXPECT_EQ(host->tips, c.tip.empty() ? Tips{} : Tips{c.tip});
        EXPECT_FALSE(d.IsStartLianDan());
        // In this table the cases with three or more slots are exactly those made of D and E. Only
        // that refusal empties the furnace and the make-all list, drops the flag and asks for a
        // redraw; after the other tips the player keeps what was placed.
        const bool unusable = c.slots.size() >= 3;
        EXPECT_EQ(d.GetSelMaterialCount(), unusable ? 0 : static_cast<std::int32_t>(c.slots.size())) << c.tip;
        EXPECT_EQ(d.GetAllMake().Empty(), unusable) << c.tip;
        EXPECT_EQ(d.IsAllMake(), !unusable) << c.tip;
        EXPECT_EQ(UIUpdate::Instance().NeedUpdateUI(), unusable) << c.tip;
    }

    // One usable material among unusable ones is enough; a material without
    // a row does not count as unusable.
    host->tips.clear();
    // The last case left the type at brewing; the full clear brings it back to pills for the offer
    // below.
    d.ClearData(true);
    Fill({D, D, F});
    EXPECT_TRUE(d.StartLianDan());
    EXPECT_TRUE(host->tips.empty());
}

TEST_F(LiveSkillExDataTest, AMakingWithoutRecipeHoldsTheFailureProductOrNothing) {
    Master().m_pLianDanData.SetData(1, 0);
    Master().m_pNiangJiuData.SetData(1, 0);
    LiveSkillExData& d = Data();
    // 2001 scores min(2, 1) for A plus min(1, 2) for B, which is 2, and 2003 scores min(2, 3) = 2
    // as well. The tie goes to the earlier row.
    Fill({A, A, B});
    EXPECT_TRUE(d.StartLianDan());
    EXPECT_EQ(d.LiveSkillExID(), 2001) << "{A:2, B:1} overlaps 2001 and 2003 by 2: the first";
    EXPECT_EQ(d.LianDanCount(), 1);

    d.ClearData(false);
    Fill({F, F, F});
    // Learnt after the slots are filled but before the start, so the recipe is chosen when the
    // making starts and not when a material is placed.
    role->AddLiveSkill(17, 2001, true, false);
    EXPECT_TRUE(d.StartLianDan());
    EXPECT_EQ(d.LiveSkillExID(), 2001) << "no overlap: the learnt one";

    // Brewing has no recipe within reach and no failure row.
    d.ClearData(false);
    // The one brewing recipe is level 9 and the role is level 1. The start still succeeds, but it
    // holds id 0 and count 0, and StartReqLianDan then has nothing to ask for.
    d.CurLiveSkillType(eLiveSkillEx_Type::eType_NiangJiu);
    Fill({A, A, B});
    EXPECT_TRUE(d.StartLianDan());
    EXPECT_EQ(d.LiveSkillExID(), 0);
    EXPECT_EQ(d.LianDanCount(), 0);
    EXPECT_FALSE(d.StartReqLianDan());

    // Pills below every recipe's level: the failure product, never sent.
    Master().m_pLianDanData.SetData(0, 0);
    d.ClearData(false);
    d.CurLiveSkillType(eLiveSkillEx_Type::eType_DanYao);
    Fill({A, A, B});
    EXPECT_TRUE(d.StartLianDan());
    EXPECT_EQ(d.LiveSkillExID(), -2);
    EXPECT_EQ(d.LianDanCount(), 1);
    // The steps add up: 0.6 leaves the making running and the further 0.4 brings it to 1.0, where
    // it ends. As the failure product is not requested, no reply will come, and the timer's end
    // itself has to show the button.
    d.UpdateLianDan(0.6f);
    EXPECT_TRUE(d.IsStartLianDan());
    EXPECT_FALSE(StartShown());
    d.UpdateLianDan(0.4f);
    EXPECT_FALSE(d.IsStartLianDan());
    EXPECT_EQ(d.LiveSkillExID(), 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(StartShown()) << "the player may start again";
    EXPECT_EQ(d.GetSelMaterialCount(), 3) << "the slots stay";
}

TEST_F(LiveSkillExDataTest, TheRequestChecksLevelAndMaterialsAndEmptiesTheSlots) {
    Master().m_pLianDanData.SetData(1, 0);
    LiveSkillExData& d = Data();
    Fill({A, B, C});
    // 2005 is level 4 and the role is level 1; the tip names the level the recipe asks for. A
    // refusal by level, by id 0 or by a missing row returns false and leaves both slots and button
    // as they were.
    EXPECT_FALSE(d.ReqLianDan(2005, 1));
    EXPECT_EQ(host->tips, Tips{"pill lv 4"});
    EXPECT_EQ(d.GetSelMaterialCount(), 3) << "the slots stay";
    EXPECT_FALSE(StartShown());
    EXPECT_FALSE(d.ReqLianDan(0, 1));
    EXPECT_FALSE(d.ReqLianDan(77, 1)) << "no row";
    EXPECT_EQ(d.GetSelMaterialCount(), 3);

    // The bag holds one B of the two.
    host->tips.clear();
    Hold(A, 5);
    Hold(B, 1);
    d.ClearData(false);
    Fill({A, B, B});
    // True does not mean that a request went out. The offer takes two B and the bag has one, so
    // the tip names the missing 1, the queue stays empty, the slots are cleared and the button
    // returns.
    EXPECT_TRUE(d.ReqLianDan(2001, 1));
    EXPECT_EQ(host->tips, Tips{"short Root 1"});
    EXPECT_TRUE(StartShown());
    EXPECT_EQ(d.GetSelMaterialCount(), 0);
    EXPECT_TRUE(Sent().empty());
    HideStart();

    // Bag item numbers are 16-bit: 65536 + A is A in the bag.
    Hold(B, 1);
    d.ClearData(false);
    // 65536 + 101 is 65637, whose low 16 bits are 101 again, so the bag's A covers it. With the
    // second B added above, the bag now also covers both B.
    Fill({B, 65536 + A, B});
    // The bag covers the offer and the answer is false, and the request below does go out. Do not
    // read this result by the method's name.
    EXPECT_FALSE(d.IsHaveNeedMaterial(nullptr, true));
    EXPECT_TRUE(d.ReqLianDan(2001, 1));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->bSucceed);
    EXPECT_EQ(sent[0]->nLiveType, 2);
    EXPECT_EQ(sent[0]->nRecipeID, 2001);
    EXPECT_EQ(sent[0]->nCount, 1);
    ASSERT_TRUE(sent[0]->vecMaterial.has_value());
    // Three slots become two entries, because equal materials are summed: B with 2, then the other
    // with 1. The request carries the full 65637 and not the shortened 101.
    ASSERT_EQ(sent[0]->vecMaterial->size(), 2u);
    EXPECT_EQ((*sent[0]->vecMaterial)[0]->nProType, B) << "in slot order";
    EXPECT_EQ((*sent[0]->vecMaterial)[0]->nProValue, 2);
    EXPECT_EQ((*sent[0]->vecMaterial)[1]->nProType, 65536 + A);
    EXPECT_EQ(d.GetSelMaterialCount(), 0);
    EXPECT_FALSE(StartShown()) << "the reply shows it";
}

TEST_F(LiveSkillExDataTest, TheTimerSendsTheMakingWhenItsTimeIsUp) {
    Master().m_pLianDanData.SetData(1, 0);
    Hold(A, 2);
    Hold(B, 2);
    LiveSkillExData& d = Data();
    Fill({A, B, B});
    EXPECT_FALSE(d.StartReqLianDan()) << "nothing running";
    ASSERT_TRUE(d.StartLianDan());
    // Half the time sends nothing; the second half brings the sum to 1.0 and sends the request
    // from the timer itself. After that the timer is idle, so even 5 more seconds must not send a
    // second one.
    d.UpdateLianDan(0.5f);
    EXPECT_TRUE(Sent().empty());
    d.UpdateLianDan(0.5f);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->nRecipeID, 2001);
    EXPECT_FALSE(d.IsStartLianDan());
    EXPECT_EQ(d.LianDanTime(), 0.0f);
    EXPECT_FALSE(StartShown()) << "the reply shows it";
    d.UpdateLianDan(5.0f);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(LiveSkillExDataTest, AMakingTheLockDropsKeepsTheFurnaceAndBringsTheButtonBack) {
    Master().m_pLianDanData.SetData(1, 0);
    Hold(A, 2);
    Hold(B, 2);
    LiveSkillExData& d = Data();
    Fill({A, B, B});
    ASSERT_TRUE(d.StartLianDan());
    // Another request holds the lock when the making's time is up.
    LogicCommonNet::IsLock(true);
    // The time is up but the lock keeps the request out of the queue. The making ends all the
    // same, so the button and the slots have to survive, or the player would lose the materials
    // with nothing sent.
    d.UpdateLianDan(1.0f);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(d.IsStartLianDan());
    EXPECT_TRUE(StartShown()) << "no reply comes to bring it back";
    EXPECT_EQ(d.GetSelMaterialCount(), 3) << "the furnace keeps its materials";
    // The player starts it again once the lock is free.
    LogicCommonNet::IsLock(false);
    ASSERT_TRUE(d.StartLianDan());
    d.UpdateLianDan(1.0f);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->nRecipeID, 2001);
    EXPECT_EQ(d.GetSelMaterialCount(), 0);
}

TEST_F(LiveSkillExDataTest, TheShowLevelAndLevelPaging) {
    Master().m_pCookData.SetData(3, 0);
    // The ids are out of order on purpose and include 0 and 77, which has no recipe row. Grouping
    // by level has to pass over both and still find levels 1, 2 and 5.
    for (const std::int32_t id : {3005, 3001, 0, 77, 3002}) role->AddLiveSkill(18, id, true, false);
    LiveSkillExData& d = Data(eLiveSkillEx_Type::eType_PengRen);
    d.UpdateDanFangList();
    EXPECT_EQ(d.CurShowLevel(), 5);
    // 0 stands for no further page. Going back from 5 gives 2, because no learnt recipe is of
    // level 4 or 3. The show level itself is 5, the highest learnt level, although the skill is at
    // 3.
    EXPECT_EQ(d.GetNextLevelSkill(), 0);
    EXPECT_EQ(d.GetPreLevelSkill(), 2);
    EXPECT_FALSE(d.IsHaveNextLevelSkill());
    EXPECT_TRUE(d.IsHavePreLevelSkill());
    EXPECT_EQ(d.GetDanFangList(0), nullptr);
    EXPECT_EQ(d.GetDanFangList(3), nullptr);
    ASSERT_NE(d.GetDanFangList(1), nullptr);
    EXPECT_EQ(*d.GetDanFangList(1), std::vector<std::int32_t>{3001});

    // Below the skill level the pages step by one.
    d.CurShowLevel(1);
    EXPECT_EQ(d.GetNextLevelSkill(), 2);
    EXPECT_EQ(d.GetPreLevelSkill(), 0);
    EXPECT_EQ(d.UpdateCurShowLevel(), 5);

    // Brewing has no learnt list here; its show level is the skill level.
    d.CurLiveSkillType(eLiveSkillEx_Type::eType_NiangJiu);
    d.UpdateDanFangList();
    EXPECT_EQ(d.CurShowLevel(), 1);
    EXPECT_EQ(d.GetDanFangList(1), nullptr);
    EXPECT_EQ(d.UpdateCurShowLevel(), 0);
}

TEST_F(LiveSkillExDataTest, TheMakeAllListAndItsSpokenForMaterials) {
    LiveSkillExData& d = Data();
    // 2001 needs one A and two B, so two makings speak for 2 and 4.
    d.AddAllMake(2001, 2);
    EXPECT_EQ(Entries(d.GetAllMakeMaterialCount()), (Pairs{{A, 2}, {B, 4}}));
    // These nine ids have no recipe row: they take up places in the list, ten with 2001, but
    // reserve no material. The limit is on different recipes, so 2001 can still grow below.
    for (std::int32_t id = 1; id <= 9; ++id) d.AddAllMake(id, 1);
    EXPECT_EQ(d.GetAllMake().Count(), 10);
    d.AddAllMake(3001, 1);
    EXPECT_EQ(d.GetAllMakeByID(3001), 0) << "an eleventh recipe is ignored";
    EXPECT_EQ(d.GetAllMakeMaterialCount(A), 2) << "and speaks for nothing";
    d.AddAllMake(2001, 1);
    EXPECT_EQ(d.GetAllMakeByID(2001), 3);
    EXPECT_EQ(Entries(d.GetAllMakeMaterialCount()), (Pairs{{A, 3}, {B, 6}}));
    d.AddAllMake(2001, 0);
    d.AddAllMake(0, 1);
    EXPECT_EQ(d.GetAllMakeByID(2001), 3);

    // Taking 5 from 3 removes the recipe from the list, while its materials stay as entries of 0.
    // A negative count here would later look like free material.
    d.DecAllMake(2001, 5);
    EXPECT_EQ(d.GetAllMakeByID(2001), 0);
    EXPECT_FALSE(d.GetAllMake().ContainsKey(2001));
    EXPECT_EQ(Entries(d.GetAllMakeMaterialCount()), (Pairs{{A, 0}, {B, 0}})) << "not below 0";
    // With the second argument false the question is only whether the recipe is in the list: 2001
    // is gone and 1 is still there. No tip is shown even though the third argument allows one.
    EXPECT_FALSE(d.IsHaveAllMakeCount(2001, false, true));
    EXPECT_TRUE(d.IsHaveAllMakeCount(1, false, true));
    EXPECT_TRUE(host->tips.empty());
}

TEST_F(LiveSkillExDataTest, OneMoreMakingNeedsRoomUnderTheCapAndFreeMaterials) {
    Hold(A, 7);
    Hold(B, 2);
    LiveSkillExData& d = Data();
    EXPECT_TRUE(d.IsHaveAllMakeCount(2001, true, true));
    d.AddAllMake(2001, 1);
    EXPECT_FALSE(d.IsHaveAllMakeCount(2001, true, true)) << "B: 2 owned, 2 spoken for";
    EXPECT_EQ(host->tips, Tips{"no material"});
    host->tips.clear();
    EXPECT_FALSE(d.IsHaveAllMakeCount(2001, true, false));
    EXPECT_TRUE(host->tips.empty());

    // 2004 needs 0 A and 2 B per making: the A entry limits nothing.
    ASSERT_NE(CLiveSkillExTable::Instance()->GetLiveSkillExPair(2004)->m_dicNeedMaterial.Find(A), nullptr);
    d.DecAllMake(2001, 1);
    // With 2001 taken off the list both B are free again, just enough for 2004. Its need of 0 A
    // must be passed over, since a need of 0 cannot be divided by or run short.
    EXPECT_TRUE(d.IsHaveAllMakeCount(2004, true, true));
    EXPECT_FALSE(d.IsHaveAllMakeCount(-2, true, true)) << "a need map that is empty";
    EXPECT_FALSE(d.IsHaveAllMakeCount(77, true, true)) << "no row";

    Hold(A, 100);
    // The bag now holds 107 A. Ten makings of 2003 speak for 30 and leave 77 free, so the refusal
    // after the tenth comes from the cap and not from a lack of herbs.
    for (int i = 0; i < 9; ++i) d.AddAllMake(2003, 1);
    EXPECT_TRUE(d.IsHaveAllMakeCount(2003, true, true));
    d.AddAllMake(2003, 1);
    EXPECT_FALSE(d.IsHaveAllMakeCount(2003, true, true)) << "10 makings: the cap";
    EXPECT_TRUE(host->tips.empty()) << "the cap refuses silently";
}

TEST_F(LiveSkillExDataTest, ClearingKeepsWhatEachClearKeeps) {
    LiveSkillExData& d = Data(eLiveSkillEx_Type::eType_PengRen);
    // Cooking and the tool page are not what a clear resets to (pills and the materials page), so
    // a reset of either value shows up in the checks.
    d.CurSkillOpeType(eLiveSkillOpeType::eLiveSkillOpeType_ZaoTai);
    d.AddAllMake(3001, 1);
    d.IsAllMake(true);
    d.CurSelItemID(A);
    Fill({A, B});
    Master().m_pCookData.SetData(1, 0);
    Hold(A, 1);
    Hold(B, 1);
    // The two slots filled earlier are too few to start with, so a third material is needed for a
    // making to be running when the lists are cleared.
    Fill({A, B, A});
    // What a refused one-making reply clears.
    ASSERT_TRUE(d.StartLianDan());
    d.ClearAllMakeData();
    EXPECT_TRUE(d.GetAllMake().Empty());
    EXPECT_FALSE(d.IsAllMake());
    EXPECT_EQ(d.GetSelMaterialCount(), 0);
    EXPECT_EQ(d.CurSelItemID(), 0);
    EXPECT_EQ(d.CurLiveSkillType(), eLiveSkillEx_Type::eType_PengRen);
    EXPECT_EQ(d.CurSkillOpeType(), eLiveSkillOpeType::eLiveSkillOpeType_ZaoTai);
    EXPECT_TRUE(d.IsStartLianDan()) << "the running making stays";

    d.AddAllMake(3001, 1);
    // The partial clear also stops the running making and returns to the materials page. It keeps
    // the make-all list and the type, which go only with the full clear below.
    d.ClearData(false);
    EXPECT_FALSE(d.IsStartLianDan());
    EXPECT_EQ(d.CurSkillOpeType(), eLiveSkillOpeType::eLiveSkillOpeType_ShiCai);
    EXPECT_EQ(d.GetAllMakeByID(3001), 1);
    EXPECT_EQ(d.CurLiveSkillType(), eLiveSkillEx_Type::eType_PengRen);
    d.ClearData(true);
    EXPECT_TRUE(d.GetAllMake().Empty());
    EXPECT_TRUE(d.GetAllMakeMaterialCount().Empty());
    EXPECT_EQ(d.CurLiveSkillType(), eLiveSkillEx_Type::eType_DanYao);
}

}  // namespace
