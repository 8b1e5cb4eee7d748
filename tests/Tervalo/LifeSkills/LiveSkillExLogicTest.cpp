// The making screen on its shipped document: the per-type table, the
// materials page with its furnace and hint, the working time summed in
// float32 as the python3 model sums it, the reply effects, make-all, the
// tool level-up, closing, the recipe book and the tool page, over the main
// role made as the login makes it and the real request queue.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/LifeSkills/DanFangItemCtrl.h"
#include "Tervalo/LifeSkills/DanLuInfoCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/MainRoleLiveSkills.h"
#include "Tervalo/LifeSkills/MaterialItemInfoCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillToolLvUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeLiveItem.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"
#include "TervaloUtil/Tables/CLiveSkillExTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"
#include "TervaloUtil/Tables/CLiveSkillMatTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillToolTable.h"
#include "TervaloUtil/Tables/CLiveSkillToolTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/ItemCellTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using itemcelltest::Install;

// Materials of alchemy and cooking, of level 1; 109 needs alchemy level 3.
constexpr std::int32_t kHerb = 101, kRoot = 102, kOre = 103, kSalt = 104, kHighMat = 109;
// Alchemy: 2001 needs all four at level 1; 2031 to 2034 are level 3.
// Cooking: 3001 and 3002. Carving: 1001. The made pill is 9001.
constexpr std::int32_t kPill = 2001, kDish1 = 3001, kDish2 = 3002, kCarving = 1001, kMadeItem = 9001;

// The tests drive the real page through its own handlers and read the results back from three
// places: the nodes of the loaded document, the LiveSkillExData singleton that the page works on,
// and the requests and tips recorded by world and tips. The helpers below keep these apart, so a
// test can tell a wrong state from a wrong drawing.
class LiveSkillExLogicTest : public itemcelltest::ItemCellFixture {
protected:
    // The base fixture and world come first, then the tables, then the document and the page on
    // top of them. A failed load leaves SetUp at the ASSERT; gtest then skips the test body but
    // still runs TearDown.
    void SetUp() override {
        ItemCellFixture::SetUp();
        world.SetUp();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        // The made item's animation ends through the relay by name and the
        // game's answer.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "101"}, {"m_strName", "Herb"}, {"m_strType", "Material"}, {"m_strIconFile", "icon_1001"},
             {"m_strQuality", "2*100"}},
            {{"m_nID", "102"}, {"m_strName", "Root"}, {"m_strType", "Material"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "103"}, {"m_strName", "Ore"}, {"m_strType", "Material"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "104"}, {"m_strName", "Salt"}, {"m_strType", "Material"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "109"}, {"m_strName", "Jade"}, {"m_strType", "Material"}, {"m_strIconFile", "icon_1001"}},
            {{"m_nID", "2001"}, {"m_strChildType", "DanFang"}, {"m_strIconFile", "icon_2001"}},
            {{"m_nID", "2031"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "2032"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "2033"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "2034"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "3001"}, {"m_strChildType", "CaiPu"}},
            {{"m_nID", "3002"}, {"m_strChildType", "CaiPu"}},
            {{"m_nID", "9001"}, {"m_strName", "Pill"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_1001"}},
        });
        // Herb and Root serve alchemy and cooking, Ore and Salt alchemy alone. 109 asks for
        // alchemy level 3 while the role starts at 1, which makes it the locked material of the
        // drop test.
        Install<CLiveSkillMatTable, CLiveSkillMatTableFixture>({
            {{"m_nItemID", "101"}, {"m_bIsLianDan", "True"}, {"m_bIsPengRen", "True"}, {"m_bIsMake", "True"},
             {"m_nLianDanLevel", "1"}, {"m_nPengRenLevel", "1"}},
            {{"m_nItemID", "102"}, {"m_bIsLianDan", "True"}, {"m_bIsPengRen", "True"}, {"m_bIsMake", "True"},
             {"m_nLianDanLevel", "1"}, {"m_nPengRenLevel", "1"}},
            {{"m_nItemID", "103"}, {"m_bIsLianDan", "True"}, {"m_bIsMake", "True"}, {"m_nLianDanLevel", "1"}},
            {{"m_nItemID", "104"}, {"m_bIsLianDan", "True"}, {"m_bIsMake", "True"}, {"m_nLianDanLevel", "1"}},
            {{"m_nItemID", "109"}, {"m_bIsLianDan", "True"}, {"m_bIsMake", "True"}, {"m_nLianDanLevel", "3"}},
        });
        // 2001 uses four different materials, so a full furnace can match it completely. The four
        // level-3 recipes give the recipe book one page with several cells, and the row -2 is what
        // a making without a recipe falls back to.
        Install<CLiveSkillExTable, CLiveSkillExTableFixture>({
            {{"m_nID", "2001"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*1|102*1|103*1|104*1"}, {"m_nLevel", "1"}},
            {{"m_nID", "2031"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*1|102*1"}, {"m_nLevel", "3"}},
            {{"m_nID", "2032"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*1|103*1"}, {"m_nLevel", "3"}},
            {{"m_nID", "2033"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*2"}, {"m_nLevel", "3"}},
            {{"m_nID", "2034"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "102*2"}, {"m_nLevel", "3"}},
            {{"m_nID", "-2"}, {"m_strType", "DanYao"}, {"m_nLevel", "1"}},
            {{"m_nID", "3001"}, {"m_strType", "PengRen"}, {"m_strNeedMat", "101*1"}, {"m_nLevel", "1"}},
            {{"m_nID", "3002"}, {"m_strType", "PengRen"}, {"m_strNeedMat", "102*2"}, {"m_nLevel", "1"}},
            {{"m_nID", "1001"}, {"m_strType", "DiaoZhuo"}, {"m_strNeedMat", "103*1"}, {"m_nLevel", "1"}},
        });
        // The row ids are the skill numbers of the type table: 6 for making type 2, 7 for type 1
        // and 9 for type 3. The names are joined into labels such as "Alchemy-lv" and "Carving
        // +0".
        Install<CLiveSkillTable, CLiveSkillTableFixture>({
            {{"m_nID", "6"}, {"m_strType", "LianDan"}, {"m_strName", "Alchemy"}, {"m_strToolName", "Cauldron"},
             {"m_strMatTitle", "Herbs"}, {"m_strLvDesc", "alchemy lv {0}"}},
            {{"m_nID", "7"}, {"m_strType", "DiaoZhuo"}, {"m_strName", "Carving"}, {"m_strToolName", "Forge"}},
            {{"m_nID", "9"}, {"m_strType", "PengRen"}, {"m_strName", "Cooking"}, {"m_strToolName", "Stove"}},
        });
        // Alchemy climbs to 5; the level-3 row asks for nothing (a data gap).
        Install<CExp_CollectTable, CExp_CollectTableFixture>({
            {{"m_nLevel", "1"}, {"m_nLianDanExp", "10"}},
            {{"m_nLevel", "2"}, {"m_nLianDanExp", "100"}},
            {{"m_nLevel", "4"}, {"m_nLianDanExp", "300"}},
            {{"m_nLevel", "5"}, {"m_nLianDanExp", "500"}},
        });
        // Levels 1 to 10; level 3 costs three materials, level 5 none.
        std::vector<std::vector<std::pair<std::string_view, std::string_view>>> toolRows;
        // The rows hold string_view and do not own their text, so the level and bonus strings have
        // to live until the table is installed after the loop. Strings built inside the loop would
        // be gone by then.
        static const char* const kLevels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        static const char* const kBonus[] = {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"};
        for (int lv = 1; lv <= 10; ++lv) {
            // Level 5 gets a bonus alone, without rates or materials, for the tool page test that
            // draws a row with empty columns.
            if (lv == 5) {
                toolRows.push_back({{"m_nID", "5"}, {"m_nYaoDingAddExp", "9"}});
                continue;
            }
            // Level 3 costs 5 herbs, 1 root and 1 ore, one cost more than the tool page shows. The
            // stove takes one recipe at level 1 and two from level 2 on. The second carving rate
            // is 0, so that leaving out a grade can be seen.
            toolRows.push_back({{"m_nID", kLevels[lv - 1]},
                                {"m_nYaoDingAddExp", kBonus[lv - 1]},
                                {"m_strYaoDingQualityRate", "50|30|10|5|5"},
                                {"m_strYaoDingNeed", lv == 3 ? "101*5|102*1|103*1" : "101*1"},
                                {"m_nZaoTaiMakeCount", lv == 1 ? "1" : "2"},
                                {"m_strZaoTaiNeed", "101*1"},
                                {"m_strDuanZaoQualityRate", "5|0|4|6"}});
        }
        Install<CLiveSkillToolTable, CLiveSkillToolTableFixture>(toolRows);
        // The texts are short and differ from each other, so a label or tip tells which row it
        // came from; those with {0} or {1} also show the value that was filled in.
        Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "54"}, {"m_strInfo", "short {0} {1}"}}, {{"m_nID", "123"}, {"m_strInfo", "bag full"}},
            {{"m_nID", "440"}, {"m_strInfo", "top level"}}, {{"m_nID", "467"}, {"m_strInfo", "pill book"}},
            {{"m_nID", "468"}, {"m_strInfo", "drawings"}}, {{"m_nID", "469"}, {"m_strInfo", "dishes"}},
            {{"m_nID", "832"}, {"m_strInfo", "wines"}}, {{"m_nID", "769"}, {"m_strInfo", "pills of level {0}"}},
            {{"m_nID", "770"}, {"m_strInfo", "dishes of level {0}"}}, {{"m_nID", "817"}, {"m_strInfo", "-lv"}},
            {{"m_nID", "818"}, {"m_strInfo", "{0} +{1}"}}, {{"m_nID", "819"}, {"m_strInfo", "hint1"}},
            {{"m_nID", "820"}, {"m_strInfo", "hint2"}}, {{"m_nID", "821"}, {"m_strInfo", "hint3"}},
            {{"m_nID", "822"}, {"m_strInfo", "hint4"}}, {{"m_nID", "823"}, {"m_strInfo", "hint5"}},
            {{"m_nID", "829"}, {"m_strInfo", "tool {0}"}}, {{"m_nID", "907"}, {"m_strInfo", "drag here"}},
            {{"m_nID", "990"}, {"m_strInfo", "stove too small"}}, {{"m_nID", "991"}, {"m_strInfo", "vat too small"}},
            {{"m_nID", "992"}, {"m_strInfo", "cauldron too small"}}, {{"m_nID", "993"}, {"m_strInfo", "forge alone"}},
            {{"m_nID", "1001"}, {"m_strInfo", "pills cooking"}}, {{"m_nID", "1002"}, {"m_strInfo", "dish cooking"}},
            {{"m_nID", "1003"}, {"m_strInfo", "wine brewing"}}, {{"m_nID", "1004"}, {"m_strInfo", "carving"}},
            {{"m_nID", "1005"}, {"m_strInfo", "all dishes"}}, {{"m_nID", "1006"}, {"m_strInfo", "all wines"}},
            {{"m_nID", "1007"}, {"m_strInfo", "all pills"}}, {{"m_nID", "1008"}, {"m_strInfo", "all drawings"}},
            {{"m_nID", "834"}, {"m_strInfo", "cap A {0}"}}, {{"m_nID", "835"}, {"m_strInfo", "cap B {0}"}},
            {{"m_nID", "836"}, {"m_strInfo", "cap C {0}"}}, {{"m_nID", "837"}, {"m_strInfo", "cap D {0}"}},
            {{"m_nID", "867"}, {"m_strInfo", "rate1 {0}"}}, {{"m_nID", "868"}, {"m_strInfo", "rate2 {0}"}},
            {{"m_nID", "869"}, {"m_strInfo", "rate3 {0}"}}, {{"m_nID", "870"}, {"m_strInfo", "rate4 {0}"}},
            {{"m_nID", "871"}, {"m_strInfo", "rate5 {0}"}},
        });
        root = screendoc::LoadScreen("LiveSkillEx");
        ASSERT_NE(root, nullptr);
        // InitLogic is given the name of the document loaded just above, so the page and the Node
        // helper work on the same tree.
        page.InitLogic("LiveSkillEx");
        host->registry[eUI_LiveSkillEx] = &page;
        world.Master().m_pLianDanData.SetData(1, 0);
        world.Master().m_pCookData.SetData(1, 0);
        world.Master().m_pDiaoZhuoData.SetData(1, 0);
        SetTool(eLiveSkillEx_Type::eType_DanYao, 1);
    }
    // The page is hidden first, while the role and the tables it may read are still there.
    // CommonXML is reset because the working time test changes the length of a making, which must
    // not reach the next test.
    void TearDown() override {
        page.SetVisible(false);
        CLiveSkillExTable::m_instance = nullptr;
        CLiveSkillMatTable::m_instance = nullptr;
        CLiveSkillTable::ResetStatics();
        CLiveSkillToolTable::ResetStatics();
        CExp_CollectTable::ResetStatics();
        CStringTable::ResetStatics();
        CommonXML::ResetInstance();
        world.TearDown();
        ItemCellFixture::TearDown();
    }

    // The role keeps tool levels by slot, not by making type, so the type has to go through
    // ToolSlot first; a raw type number could set the level of another tool.
    void SetTool(eLiveSkillEx_Type type, std::int32_t level) {
        world.Master().SetLiveSkillToolLv(MainRoleLiveSkills::ToolSlot(type), level);
    }
    // The type is set before the page is shown, because the page draws itself for the type the
    // state holds at that moment. Calling it again with another type redraws the page for that
    // one.
    void Open(std::int32_t type) {
        LiveSkillExData::GetInstance().CurLiveSkillType(static_cast<eLiveSkillEx_Type>(type));
        page.SetVisible(true);
    }
    // Gives null for a name that is not in the document. Text and Shown use the result directly,
    // so they expect a name that exists, and Text also expects a label on that node.
    stage::SceneNode* Node(const std::string& name) const { return FindDeep(root, name); }
    // Searches depth first, a node before its children, and returns the first match. Cells repeat
    // names such as "Item_name", so a search for one cell's label has to start at that cell and
    // not at the root. A null start gives null, which lets calls be chained.
    static stage::SceneNode* FindDeep(stage::SceneNode* n, const std::string& name) {
        if (n == nullptr) return nullptr;
        if (n->Name() == name) return n;
        for (const auto& c : n->Children())
            if (stage::SceneNode* hit = FindDeep(c.get(), name)) return hit;
        return nullptr;
    }
    std::string Text(const std::string& name) const { return Node(name)->GetComponent<stage::TextLabel>()->Text(); }
    bool Shown(const std::string& name) const { return Node(name)->ActiveSelf(); }
    stage::SceneNode* Bag(std::size_t i) const { return page.BagMaterialCells()[i].Get(); }
    MaterialItemInfoCtrl* BagCtrl(std::size_t i) const { return Bag(i)->GetComponent<MaterialItemInfoCtrl>(); }
    stage::SceneNode* Slot(std::size_t i) const { return page.SelMaterialCells()[i].Get(); }
    DanLuInfoCtrl* SlotCtrl(std::size_t i) const { return Slot(i)->GetComponent<DanLuInfoCtrl>(); }
    // The bag cell of an item, shown or not.
    stage::SceneNode* BagOf(std::int32_t id) const {
        // References whose node is gone are passed over before the control is read. Hidden cells
        // do count, since the tests ask whether the cell of a used-up item is hidden.
        for (const auto& ref : page.BagMaterialCells())
            if (ref.Get() && ref.Get()->GetComponent<MaterialItemInfoCtrl>()->GetItemID() == id) return ref.Get();
        return nullptr;
    }
    // Drops onto the furnace background, where the page picks the slot; OnDragItemToDanLu is the
    // call that names one. An item without a cell arrives as null, which the page ignores.
    void DropOnFurnace(std::int32_t id) { page.OnDragItemToDanLuBg(BagOf(id), Node("Sprite_DanluDragBg")); }
    // Reads the state and not the slot cells. The result has four numbers, with 0 for an empty
    // slot, so gaps between materials stay visible.
    std::vector<std::int32_t> Slots() const {
        std::vector<std::int32_t> out;
        for (std::int32_t i = 0; i < 4; ++i) out.push_back(LiveSkillExData::GetInstance().GetSlot(i));
        return out;
    }
    // Taking the tips also empties the record, so every call reports what was shown since the one
    // before, and an empty result after a step means that the step was silent.
    std::vector<std::string> Tips() {
        std::vector<std::string> out;
        out = tips->Take();
        return out;
    }
    // The page keeps cells it does not need and hides them, so DanFangCells alone would count
    // leftovers of another page. A cell carries the recipe's id as its name.
    std::vector<std::string> ShownRecipes() const {
        std::vector<std::string> out;
        for (const auto& ref : page.DanFangCells())
            if (ref.Get() && ref.Get()->ActiveSelf()) out.push_back(ref.Get()->Name());
        return out;
    }
    // Leaves the requests in the queue, so they add up over a test. A test that sends more than
    // once compares with an earlier size or expects the running total.
    template <class M>
    static std::vector<M*> Sent() {
        return makingtest::MakingWorld::Sent<M>();
    }

    makingtest::MakingWorld world;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    LiveSkillExLogic page;
    // Points into the document loaded by SetUp and owns nothing; the name searches start here.
    stage::SceneNode* root = nullptr;
};

TEST_F(LiveSkillExLogicTest, EachMakingTypeHasOneRowOfSkillToolEffectAndTexts) {
    struct Case {
        std::int32_t type, skill, tool;
        const char *effect, *background;
        std::int32_t label, noClose, tooMany, pageTitle, allMake;
    };
    // Skill and tool numbers do not follow the type: cooking is type 3, skill 9 and tool 1. Types
    // 0 and 6 have no skill or tool but still get the cooking texts 469, 770 and 1005 as their
    // default, and growing shares those.
    const Case cases[] = {
        {1, 7, 3, "vfx_cut01", "", 468, 1004, 993, 771, 1008},
        {2, 6, 2, "vfx_liandan", "Sprite_LianDanBg", 467, 1001, 992, 769, 1007},
        {3, 9, 1, "vfx_cook", "Sprite_PengRenBg", 469, 1002, 990, 770, 1005},
        {4, 4, 5, "", "", 469, 0, 0, 770, 1005},
        {5, 15, 4, "vfx_liangjiu", "Sprite_DiaoZhuoBg", 832, 1003, 991, 833, 1006},
        {0, 0, 0, "", "", 469, 0, 0, 770, 1005},
        {6, 0, 0, "", "", 469, 0, 0, 770, 1005},
    };
    for (const Case& c : cases) {
        const LiveSkillExTypeRow& row = LiveSkillExLogic::TypeRowOf(c.type);
        EXPECT_EQ(row.nSkill, c.skill) << c.type;
        EXPECT_EQ(row.nToolKind, c.tool) << c.type;
        // These columns are C strings, so they are compared by their characters; EXPECT_EQ would
        // compare the addresses.
        EXPECT_STREQ(row.strWorkEffect, c.effect) << c.type;
        EXPECT_STREQ(row.strBackground, c.background) << c.type;
        EXPECT_EQ(row.nRecipeLabel, c.label) << c.type;
        EXPECT_EQ(row.nNoClose, c.noClose) << c.type;
        EXPECT_EQ(row.nTooManyRecipes, c.tooMany) << c.type;
        EXPECT_EQ(row.nPageTitle, c.pageTitle) << c.type;
        EXPECT_EQ(row.nAllMakeTitle, c.allMake) << c.type;
        // The shared helpers answer the same skill and tool.
        if (c.type >= 1 && c.type <= 5) {
            EXPECT_EQ(LogicCommon::GetLiveSkillType(c.type), c.skill) << c.type;
            EXPECT_EQ(LogicCommon::GetSkillToolType(c.type), c.tool) << c.type;
        }
    }
}

TEST_F(LiveSkillExLogicTest, ShowingForAlchemyDrawsPageOneAndTheHintFollowsTheBestRecipe) {
    for (const std::int32_t id : {kHerb, kRoot, kOre, kSalt}) world.Hold(id, 5);
    Open(2);
    EXPECT_EQ(LiveSkillExData::GetInstance().CurSkillOpeType(), eLiveSkillOpeType::eLiveSkillOpeType_ShiCai);
    EXPECT_TRUE(Shown("SelMaterialList"));
    EXPECT_FALSE(Shown("ZaoTaiInfo"));
    EXPECT_FALSE(Shown("DanFangInfo"));
    EXPECT_TRUE(Shown("Sprite_LianDanBg"));
    EXPECT_FALSE(Shown("Sprite_PengRenBg"));
    EXPECT_FALSE(Shown("Sprite_DiaoZhuoBg"));
    EXPECT_EQ(Text("Label_DanFang"), "pill book");
    EXPECT_EQ(Text("Label_MaterialInfo"), "alchemy lv 1");
    EXPECT_EQ(Text("Label_Title"), "Alchemy");
    // The label joins the skill's name with row 817, "-lv". The next one fills row 818, "{0}
    // +{1}", with the name and the bonus 2 of a level 1 tool.
    EXPECT_EQ(Text("Label_LianDanType"), "Alchemy-lv");
    EXPECT_EQ(Text("Label_LianDanToolDesc"), "Alchemy +2");
    EXPECT_EQ(Text("Label_SelMaterialDesc"), "drag here");
    EXPECT_EQ(page.SelMaterialCells().size(), 4u);

    // Without the recipe learnt: one slot 819, two 819, four 820.
    DropOnFurnace(kHerb);
    EXPECT_EQ(Text("Label_SelMaterialDesc"), "hint1");
    DropOnFurnace(kRoot);
    EXPECT_EQ(Text("Label_SelMaterialDesc"), "hint1");
    DropOnFurnace(kOre);
    DropOnFurnace(kSalt);
    EXPECT_EQ(Text("Label_SelMaterialDesc"), "hint2");
    // Learnt: four 823, two 821.
    world.role->AddLiveSkill(17, kPill, false, false);
    // The role learns the recipe without going through the page, so a refresh is needed before the
    // hint is read. The slots are unchanged; the hint moves from 820 to 823 because the best
    // recipe is now known.
    page.Refresh(false);
    EXPECT_EQ(Text("Label_SelMaterialDesc"), "hint5");
    // The slots are emptied from the back, which leaves Herb and Root in 0 and 1: the same
    // two-material offer that gave "hint1" before the recipe was learnt and gives "hint3" now.
    page.DanLuMaterialOnButtonClick(Slot(3));
    page.DanLuMaterialOnButtonClick(Slot(2));
    EXPECT_EQ(Text("Label_SelMaterialDesc"), "hint3");
}

TEST_F(LiveSkillExLogicTest, DropsFillTheFirstFreeSlotAndUseTheHeldCount) {
    world.Hold(kHerb, 2);
    world.Hold(kRoot, 3);
    world.Hold(kRoot, 4);
    Open(2);
    // Two stacks of one item are one cell with the sum and the first quality.
    ASSERT_NE(BagOf(kRoot), nullptr);
    // Three stacks are held but only two items, so there are two cells. Root's shows 3 + 4 = 7.
    EXPECT_EQ(page.BagMaterialCells().size(), 2u);
    EXPECT_EQ(BagOf(kRoot)->GetComponent<MaterialItemInfoCtrl>()->GetCount(), 7);
    EXPECT_EQ(BagOf(kRoot)->Name(), "102") << "a cell is named after its item";

    LiveSkillExData& data = LiveSkillExData::GetInstance();
    // The state is written directly, leaving slot 1 free between two filled ones, and then drawn
    // by Refresh. The cell shows what is still in the bag, 7 - 2 = 5, and the herb dropped next
    // has to go into the gap and not behind slot 2.
    data.AddMaterial(kRoot, 0);
    data.AddMaterial(kRoot, 2);
    page.Refresh(false);
    EXPECT_EQ(BagOf(kRoot)->GetComponent<MaterialItemInfoCtrl>()->GetCount(), 5);
    DropOnFurnace(kHerb);
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{kRoot, kHerb, kRoot, 0}));
    EXPECT_EQ(data.CurSelItemID(), kHerb);
    EXPECT_TRUE(BagOf(kHerb)->ActiveSelf());
    // The second herb takes slot 3, the last free one. 2 held minus 2 placed leaves 0, and a cell
    // with nothing left is hidden.
    DropOnFurnace(kHerb);
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{kRoot, kHerb, kRoot, kHerb}));
    EXPECT_FALSE(BagOf(kHerb)->ActiveSelf()) << "both herbs are in the furnace";
    // All four filled: nothing changes.
    DropOnFurnace(kRoot);
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{kRoot, kHerb, kRoot, kHerb}));
    // A click on a slot empties it and the herb comes back with 1, marked.
    page.DanLuMaterialOnButtonClick(Slot(3));
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{kRoot, kHerb, kRoot, 0}));
    ASSERT_TRUE(BagOf(kHerb)->ActiveSelf());
    EXPECT_EQ(BagOf(kHerb)->GetComponent<MaterialItemInfoCtrl>()->GetCount(), 1);
    EXPECT_TRUE(BagOf(kHerb)->FindChild("Sprite_Sel")->ActiveSelf());
    // A drop onto one slot replaces what it held.
    page.OnDragItemToDanLu(BagOf(kRoot), Slot(1));
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{kRoot, kRoot, kRoot, 0}));
    EXPECT_EQ(page.GetCookMat(), Bag(0));
}

TEST_F(LiveSkillExLogicTest, BadDropsAndUnusableMaterialsChangeNothing) {
    world.Hold(kHerb, 2);
    world.Hold(kHighMat, 2);
    Open(2);
    // The node bears the herb's id as its name but is not one of the page's cells. The page has to
    // recognise its own cells and not go by the name, both for the dragged node and for the
    // target.
    stage::SceneNode* stranger = fx.GetWorld().CreateNode("101");
    page.OnDragItemToDanLuBg(stranger, Node("Sprite_DanluDragBg"));
    page.OnDragItemToDanLuBg(nullptr, Node("Sprite_DanluDragBg"));
    page.OnDragItemToDanLu(BagOf(kHerb), stranger);
    page.OnDragItemToDanLu(BagOf(kHerb), nullptr);
    // Jade needs alchemy level 3: locked and not placed.
    ASSERT_NE(BagOf(kHighMat), nullptr);
    // The cell is drawn although the material cannot be used yet: it asks for level 3 and the role
    // has 1. Both ways of dropping it, on the background and on a slot, leave the furnace empty
    // and show no tip.
    EXPECT_FALSE(BagOf(kHighMat)->GetComponent<MaterialItemInfoCtrl>()->IsActive());
    DropOnFurnace(kHighMat);
    page.OnDragItemToDanLu(BagOf(kHighMat), Slot(0));
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{0, 0, 0, 0}));
    page.DanLuMaterialOnButtonClick(stranger);
    page.BagMaterialOnButtonClick(stranger);
    EXPECT_TRUE(Tips().empty());
}

// Adding a frame time again and again in float32 rounds at every step, so the frame that reaches
// the limit can differ from limit divided by delta. The model gives that frame, and the page has
// to send on exactly that one, neither earlier nor later.
TEST_F(LiveSkillExLogicTest, TheWorkingTimeIsSummedInFloat32OnlyWhileShown) {
    for (const std::int32_t id : {kHerb, kRoot, kOre, kSalt}) world.Hold(id, 50);
    const std::string command = externaltool::Python() + " " + externaltool::Fixture("item_float32.py") + " making";
    std::istringstream lines(externaltool::RunCommand(command).out);
    std::string delta, limit;
    int frame = 0, cases = 0;
    // Each line of the model's output holds a frame time, a limit and the number of the frame that
    // sends. Output that is empty or cut short ends the loop early and is caught by the count of
    // cases after it.
    while (lines >> delta >> limit >> frame) {
        CommonXML::Instance().m_fLianDanTime = std::stof(limit);
        Open(2);
        // Four drops fill the furnace with exactly what 2001 needs. The 50 of each held above keep
        // the bag from running short over the cases.
        for (const std::int32_t id : {kHerb, kRoot, kOre, kSalt}) DropOnFurnace(id);
        page.Button_StartOnButtonClick(nullptr);
        ASSERT_TRUE(LiveSkillExData::GetInstance().IsStartLianDan()) << delta;
        EXPECT_FALSE(Shown("Button_Start"));
        EXPECT_FALSE(Shown("Button_Select"));
        EXPECT_FALSE(Shown("Button_DanFang"));
        // Requests of the earlier cases are still in the queue, so this case is measured by the
        // growth from here.
        const std::size_t before = Sent<Msg_C_S_ReqMakeLiveItem>().size();
        // Runs one frame fewer than the model asks for. The second argument is the one that is
        // summed; the first stays 0 throughout.
        for (int i = 1; i < frame; ++i) page.UpdateUI(0.0f, std::stof(delta));
        EXPECT_EQ(Sent<Msg_C_S_ReqMakeLiveItem>().size(), before) << delta << " frame " << frame - 1;
        // Hidden frames add nothing.
        page.SetVisible(false);
        page.UpdateUI(0.0f, 5.0f);
        EXPECT_EQ(Sent<Msg_C_S_ReqMakeLiveItem>().size(), before) << delta;
        page.SetVisible(true);
        page.UpdateUI(0.0f, std::stof(delta));
        ASSERT_EQ(Sent<Msg_C_S_ReqMakeLiveItem>().size(), before + 1) << delta << " frame " << frame;
        // A sent request holds the lock until its reply, and no reply comes in this test. Without
        // the release, the next case's request would be dropped.
        LogicCommonNet::IsLock(false);
        ++cases;
    }
    // Guards against a loop that hardly ran, as when the model could not be started.
    EXPECT_GE(cases, 9);
    const auto sent = Sent<Msg_C_S_ReqMakeLiveItem>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0]->nRecipeID, kPill);
    EXPECT_EQ(sent[0]->nCount, 1);
    EXPECT_TRUE(sent[0]->bSucceed);
}

TEST_F(LiveSkillExLogicTest, ClosingIsRefusedWhileMakingAndAllowedOnceSent) {
    for (const std::int32_t id : {kHerb, kRoot, kOre, kSalt}) world.Hold(id, 5);
    Open(2);
    // Three materials are the fewest that start a making. Salt is missing, but 2001 is still the
    // best match of the level.
    for (const std::int32_t id : {kHerb, kRoot, kOre}) DropOnFurnace(id);
    page.Button_StartOnButtonClick(nullptr);
    ASSERT_TRUE(LiveSkillExData::GetInstance().IsStartLianDan());
    EXPECT_TRUE(Shown("Sprite_LianDanEff"));
    EXPECT_EQ(Node("Sprite_LianDanEff")->GetComponent<UIEffectCtrl>()->strResName, "vfx_liandan");
    // Half of the time is up, so the making still runs and closing is refused with row 1001, the
    // no-close text of alchemy. The second half sends the request, and from then on closing goes
    // through without a tip and clears the state.
    page.UpdateUI(0.0f, 0.5f);
    page.Button_CloseOnButtonClick(nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"pills cooking"}));
    EXPECT_TRUE(page.IsShow());
    page.UpdateUI(0.0f, 0.5f);
    ASSERT_EQ(Sent<Msg_C_S_ReqMakeLiveItem>().size(), 1u);
    page.Button_CloseOnButtonClick(nullptr);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(LiveSkillExData::GetInstance().CurLiveSkillType(), eLiveSkillEx_Type::eType_DanYao);
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

TEST_F(LiveSkillExLogicTest, AMakingThatSendsNothingShowsTheStartButtonsAgainWithTheSlotsKept) {
    // Three materials of no recipe make the failure product, which is never sent.
    world.Hold(kHerb, 5);
    world.Hold(kRoot, 5);
    world.Hold(kOre, 5);
    world.role->AddLiveSkill(17, kPill, false, false);
    // The table from SetUp is dropped and replaced by the failure row alone. The recipe learnt
    // above then has no row either, so nothing but -2 is left for this offer.
    CLiveSkillExTable::m_instance = nullptr;
    Install<CLiveSkillExTable, CLiveSkillExTableFixture>(
        {{{"m_nID", "-2"}, {"m_strType", "DanYao"}, {"m_nLevel", "1"}}});
    Open(2);
    for (const std::int32_t id : {kHerb, kRoot, kOre}) DropOnFurnace(id);
    page.Button_StartOnButtonClick(nullptr);
    ASSERT_TRUE(LiveSkillExData::GetInstance().IsStartLianDan());
    // The whole time passes in one frame. Without a request there is no reply to bring the buttons
    // back, so the page has to do it itself; the materials stay so that the player can change them
    // and try again.
    page.UpdateUI(0.0f, 1.0f);
    EXPECT_TRUE(Sent<Msg_C_S_ReqMakeLiveItem>().empty());
    EXPECT_TRUE(Shown("Button_Start"));
    EXPECT_TRUE(Shown("Button_DanFang"));
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{kHerb, kRoot, kOre, 0}));
}

TEST_F(LiveSkillExLogicTest, TheReplyEffectsShowTheMadeItemUntilItsAnimationEnds) {
    Open(2);
    page.ShowLianDanSuccEff();
    EXPECT_TRUE(Shown("Sprite_LianDanSuccEff"));
    EXPECT_FALSE(Shown("Sprite_LianDanEff"));
    EXPECT_FALSE(Shown("Sprite_LianDanBigEff"));
    EXPECT_EQ(Node("Sprite_LianDanSuccEff")->GetComponent<UIEffectCtrl>()->strResName, "");
    // No item, or an item without a row: no animation, the hint stays.
    for (const std::int32_t id : {0, 7777}) {
        page.ShowGetSuccItem(id);
        EXPECT_FALSE(page.IsPlayCookAnim()) << id;
        EXPECT_FALSE(Shown("Sprite_CookIcon")) << id;
        page.Refresh(false);
        EXPECT_TRUE(Shown("Label_SelMaterialDesc")) << id;
    }
    page.ShowGetSuccItem(kMadeItem);
    EXPECT_TRUE(page.IsPlayCookAnim());
    EXPECT_TRUE(Shown("Sprite_CookIcon"));
    EXPECT_EQ(Node("Sprite_CookIcon")->GetComponent<stage::ImageSprite>()->SpriteName(), "icon_1001");
    page.Refresh(false);
    EXPECT_FALSE(Shown("Label_SelMaterialDesc")) << "hidden while the item flies";
    // The clip of 0.6 s ends through the relay by name.
    fx.Step(5);
    EXPECT_FALSE(page.IsPlayCookAnim());
    EXPECT_FALSE(Shown("Sprite_CookIcon"));
    EXPECT_TRUE(Shown("Label_SelMaterialDesc"));

    page.ShowLianDanFailEff();
    EXPECT_TRUE(Shown("Sprite_LianDanFailEff"));
    EXPECT_FALSE(Shown("Sprite_LianDanEff"));
    EXPECT_FALSE(Shown("Sprite_CookIcon"));
}

TEST_F(LiveSkillExLogicTest, TheExperienceBarIsFullWhenTheNextRowAsksNothing) {
    Open(2);
    world.Master().m_pLianDanData.SetData(1, 30);
    page.Refresh(false);
    // The amount needed comes from the row of the next level: at level 1 that is row 2 with 100,
    // so 30 fills 0.3 of the bar.
    EXPECT_EQ(Text("Label_LianDanExp"), "30/100");
    EXPECT_FLOAT_EQ(Node("Slider_LianDanExp")->GetComponent<stage::ValueSlider>()->Value(), 0.3f);
    // The next level is 3, for which no row is installed, so the need is 0. The bar must be drawn
    // full instead of dividing 40 by 0. Level 5 has no row after it and reads "MAX".
    world.Master().m_pLianDanData.SetData(2, 40);
    page.Refresh(false);
    EXPECT_EQ(Text("Label_LianDanExp"), "40/0");
    EXPECT_FLOAT_EQ(Node("Slider_LianDanExp")->GetComponent<stage::ValueSlider>()->Value(), 1.0f);
    world.Master().m_pLianDanData.SetData(5, 0);
    page.Refresh(false);
    EXPECT_EQ(Text("Label_LianDanExp"), "MAX");
    EXPECT_FLOAT_EQ(Node("Slider_LianDanExp")->GetComponent<stage::ValueSlider>()->Value(), 1.0f);
    // Brewing shows the carving background.
    Open(5);
    EXPECT_TRUE(Shown("Sprite_DiaoZhuoBg"));
    EXPECT_FALSE(Shown("Sprite_LianDanBg"));
}

TEST_F(LiveSkillExLogicTest, MakeAllChecksTheStoveThenSendsBothRecipesAndClearsTheCounts) {
    world.Hold(kHerb, 5);
    world.Hold(kRoot, 5);
    SetTool(eLiveSkillEx_Type::eType_PengRen, 1);
    Open(3);
    page.ShowDanFang(true, true);
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    // The stove counts recipes, not makings. Level 1 has room for one, so these two are refused;
    // level 2 has room for two and takes them, although they are 1 + 2 = 3 makings.
    data.AddAllMake(kDish1, 1);
    data.AddAllMake(kDish2, 2);
    page.ReqStartAllMake();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"stove too small"}));
    EXPECT_TRUE(Sent<Msg_C_S_ReqAllMakeLiveItem>().empty());

    SetTool(eLiveSkillEx_Type::eType_PengRen, 2);
    // The list needs 1 herb of 5 and 2 * 2 = 4 roots of 5, so the bag covers it. Sending closes
    // the recipe book and empties the list without waiting for a reply.
    page.ReqStartAllMake();
    const auto sent = Sent<Msg_C_S_ReqAllMakeLiveItem>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nLiveType, 3);
    ASSERT_TRUE(sent[0]->vecAllMake.has_value());
    EXPECT_EQ(sent[0]->vecAllMake->size(), 2u);
    EXPECT_FALSE(Shown("DanFangInfo"));
    EXPECT_TRUE(data.GetAllMake().Empty());
    EXPECT_TRUE(Tips().empty());

    // Short of a reserved material, or a recipe of another type: nothing.
    LogicCommonNet::IsLock(false);
    data.AddAllMake(kDish2, 3);  // 6 roots of 5
    page.ReqStartAllMake();
    data.ClearAllMakeData();
    // A pill recipe in the list while the type is cooking: the materials are not the question
    // here, the type of the recipe is. The number of sent requests stays at 1.
    data.AddAllMake(kPill, 1);
    page.ReqStartAllMake();
    EXPECT_EQ(Sent<Msg_C_S_ReqAllMakeLiveItem>().size(), 1u);
    EXPECT_TRUE(Tips().empty());

    // Carving can never make all.
    data.ClearAllMakeData();
    Open(1);
    // A single recipe is refused too, so the reason is the type and not the number of recipes.
    data.AddAllMake(kCarving, 1);
    page.ReqStartAllMake();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"forge alone"}));
}

TEST_F(LiveSkillExLogicTest, TheToolLevelUpChecksTheTopLevelAndTheMaterials) {
    world.Hold(kHerb, 4);
    world.Hold(kRoot, 1);
    world.Hold(kOre, 1);
    // 10 is the last tool row, so there is no level to go to. The argument of StartZaoTaiLevelUp
    // is the making type, and the three calls have to find three different tools.
    SetTool(eLiveSkillEx_Type::eType_DanYao, 10);
    SetTool(eLiveSkillEx_Type::eType_DiaoZhuo, 10);
    SetTool(eLiveSkillEx_Type::eType_ZhongZhi, 10);
    page.StartZaoTaiLevelUp(2);
    page.StartZaoTaiLevelUp(1);  // the forge's tool tab
    page.StartZaoTaiLevelUp(4);  // the growing page's farmland
    EXPECT_EQ(Tips(), (std::vector<std::string>{"top level", "top level", "top level"}));
    // The row of the current level gives the cost: at level 3 that is 5 herbs, 1 root and 1 ore.
    // With 4 herbs held, the tip names the missing 1, and one more herb lets the request go out.
    SetTool(eLiveSkillEx_Type::eType_DanYao, 3);
    page.StartZaoTaiLevelUp(2);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"short Herb 1"}));
    EXPECT_TRUE(Sent<Msg_C_S_ReqLiveSkillToolLvUp>().empty());
    world.Hold(kHerb, 1);
    page.StartZaoTaiLevelUp(2);
    const auto sent = Sent<Msg_C_S_ReqLiveSkillToolLvUp>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nLiveType, 2);
}

TEST_F(LiveSkillExLogicTest, TheRecipeBookListsOneLevelInListAndMakeAllMode) {
    // Alchemy level 4 with two of the four level-3 recipes learnt: the book
    // opens on page 4, which holds none.
    world.Master().m_pLianDanData.SetData(4, 0);
    world.role->AddLiveSkill(17, 2031, false, false);
    world.role->AddLiveSkill(17, 2033, false, false);
    Open(2);
    page.ShowDanFang(true, false);
    EXPECT_TRUE(Shown("DanFangInfo"));
    EXPECT_EQ(LiveSkillExData::GetInstance().CurShowLevel(), 4);
    EXPECT_TRUE(ShownRecipes().empty());
    // Page 3 in list mode shows the four recipes whether learnt or not; the learnt ones, 2031 and
    // 2033, differ by the names of their materials.
    page.Button_PrePageOnButtonClick(nullptr);
    EXPECT_EQ(ShownRecipes(), (std::vector<std::string>{"2031", "2032", "2033", "2034"}));
    ASSERT_EQ(page.DanFangCells().size(), 4u);
    // The first material's name: "???" for a recipe not learnt yet.
    auto name = [&](std::size_t cell) {
        auto* ctrl = page.DanFangCells()[cell].Get()->GetComponent<DanFangItemCtrl>();
        stage::SceneNode* label = FindDeep(ctrl->GetMaterialObj(0), "Item_name");
        return label != nullptr ? label->GetComponent<stage::TextLabel>()->Text() : std::string("(none)");
    };
    EXPECT_EQ(name(0), "[c20]Herb[-]") << "the cell's coloured name";
    EXPECT_EQ(name(1), "???");
    EXPECT_EQ(name(2), "[c20]Herb[-]");
    EXPECT_EQ(name(3), "???");
    EXPECT_EQ(Text("Label_DanFangType"), "pills of level 3");
    EXPECT_EQ(Text("Label_CurPage"), "3");
    EXPECT_FALSE(Shown("Button_AllMake"));

    // Showing the book again starts at the skill level's page, 4, so one step back is needed to
    // reach level 3. In make-all mode the page lists the learnt recipes alone, each with its add
    // button.
    page.ShowDanFang(true, true);
    page.Button_PrePageOnButtonClick(nullptr);
    EXPECT_EQ(ShownRecipes(), (std::vector<std::string>{"2031", "2033"}));
    EXPECT_TRUE(FindDeep(page.DanFangCells()[0].Get(), "Button_Add")->ActiveSelf());
    EXPECT_TRUE(Shown("Button_AllMake"));
    EXPECT_EQ(Text("Label_AllMakeTitle"), "all pills");
    // Page 4 hides every cell and keeps them for the next page.
    page.Button_NextPageOnButtonClick(nullptr);
    EXPECT_EQ(Text("Label_CurPage"), "4");
    EXPECT_TRUE(ShownRecipes().empty());
    EXPECT_EQ(page.DanFangCells().size(), 4u);
    // The state answers 0 for the next page: nothing is redrawn.
    Node("Label_CurPage")->GetComponent<stage::TextLabel>()->SetText("untouched");
    // The marker text would be replaced by a page number if the page drew itself again, so finding
    // it untouched proves that stepping past the last page does nothing.
    page.Button_NextPageOnButtonClick(nullptr);
    EXPECT_EQ(Text("Label_CurPage"), "untouched");
    page.ShowDanFang(false, false);
    EXPECT_FALSE(Shown("DanFangInfo"));

    struct Title {
        std::int32_t type;
        const char* text;
    };
    for (const Title& t : {Title{1, "all drawings"}, Title{2, "all pills"}, Title{3, "all dishes"}, Title{5, "all wines"}}) {
        // The type is changed in the state alone, without Open, as ShowDanFang takes its title
        // from the current type each time it is called.
        LiveSkillExData::GetInstance().CurLiveSkillType(static_cast<eLiveSkillEx_Type>(t.type));
        page.ShowDanFang(true, true);
        EXPECT_EQ(Text("Label_AllMakeTitle"), t.text) << t.type;
    }
}

TEST_F(LiveSkillExLogicTest, TheToolPageShowsBothLevelsAndTheFirstTwoCosts) {
    world.Hold(kHerb, 4);
    world.Hold(kRoot, 3);
    SetTool(eLiveSkillEx_Type::eType_DanYao, 3);
    Open(2);
    // The furnace and the make-all list are filled first, so that their being empty after the
    // switch is the work of the tool page.
    for (const std::int32_t id : {kHerb, kRoot}) DropOnFurnace(id);
    LiveSkillExData::GetInstance().AddAllMake(kPill, 1);
    page.ShowCurShowType(eLiveSkillOpeType::eLiveSkillOpeType_ZaoTai);
    EXPECT_TRUE(Shown("ZaoTaiInfo"));
    EXPECT_FALSE(Shown("SelMaterialList"));
    EXPECT_EQ(Text("Label_CurLvTitle"), "tool Cauldron");
    EXPECT_EQ(Text("Label_CurLv"), "3");
    // The bonus is read from the tool's rows: 6 at level 3 and 8 at level 4. The rates come from
    // the list "50|30|10|5|5", its first entry in label 1 and its last in label 5.
    EXPECT_EQ(Text("Label_CurDesc"), "Alchemy +6");
    EXPECT_EQ(Text("Label_CurQualityRate1"), "rate1 50");
    EXPECT_EQ(Text("Label_CurQualityRate5"), "rate5 5");
    EXPECT_EQ(Text("Label_NextLv"), "4");
    EXPECT_EQ(Text("Label_NextDesc"), "Alchemy +8");
    EXPECT_EQ(Text("Label_Need1"), "5");
    EXPECT_EQ(Text("Label_Need2"), "1");
    const CColor_Configure& colours = CColor_Configure::Instance();
    // 4 herbs against 5 needed gives the colour of an unmet cost, and 3 roots against 1 that of a
    // met one. The button stays enabled all the same: a shortage is told when it is pressed, and
    // the top level is what disables it.
    EXPECT_EQ(Node("Label_Need1")->GetComponent<stage::TextLabel>()->GetColour(), colours.getColorex(CC_NotMeet_Color));
    EXPECT_EQ(Node("Label_Need2")->GetComponent<stage::TextLabel>()->GetColour(), colours.getColorex(CC_Meet_Color));
    EXPECT_TRUE(Node("Button_ZaoTaiLevelUp")->GetComponent<stage::PushButton>()->IsEnabledState());
    // The tool page empties the furnace and the make-all list.
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(LiveSkillExData::GetInstance().GetAllMake().Empty());
    page.ShowCurShowType(eLiveSkillOpeType::eLiveSkillOpeType_ShiCai);
    EXPECT_EQ(Slots(), (std::vector<std::int32_t>{0, 0, 0, 0}));

    // A row without materials fills no need slot.
    SetTool(eLiveSkillEx_Type::eType_DanYao, 5);
    page.ShowCurShowType(eLiveSkillOpeType::eLiveSkillOpeType_ZaoTai);
    // This 5 is the count drawn for level 3 earlier. Level 5 lists no materials, so nothing writes
    // to the label again, while the rates are cleared.
    EXPECT_EQ(Text("Label_Need1"), "5");
    EXPECT_EQ(Text("Label_CurQualityRate1"), "");

    // At level 10 there is no next row, so every label of the next level has to say so instead of
    // keeping the values of the earlier draw.
    SetTool(eLiveSkillEx_Type::eType_DanYao, 10);
    page.Refresh(false);
    for (const char* label : {"Label_NextLv", "Label_NextDesc", "Label_NextQualityRate1", "Label_NextQualityRate2",
                              "Label_NextQualityRate3", "Label_NextQualityRate4", "Label_NextQualityRate5"})
        EXPECT_EQ(Text(label), "top level") << label;
    EXPECT_FALSE(Node("Button_ZaoTaiLevelUp")->GetComponent<stage::PushButton>()->IsEnabledState());

    // The forge has no bonus column and lists only the grades above 0.
    SetTool(eLiveSkillEx_Type::eType_DiaoZhuo, 1);
    LiveSkillExData::GetInstance().CurLiveSkillType(eLiveSkillEx_Type::eType_DiaoZhuo);
    page.Refresh(false);
    EXPECT_EQ(Text("Label_CurDesc"), "Carving +0");
    EXPECT_EQ(Text("Label_CurQualityRate1"), "cap A 5");
    // The rates are "5|0|4|6". The second grade is 0 and is left out, and the later ones move up a
    // label but keep their own text: label 2 shows the third grade, "cap C 4", and label 4 is left
    // empty.
    EXPECT_EQ(Text("Label_CurQualityRate2"), "cap C 4");
    EXPECT_EQ(Text("Label_CurQualityRate3"), "cap D 6");
    EXPECT_EQ(Text("Label_CurQualityRate4"), "");
}

}  // namespace
