// The custom-skill page of the hero detail screen on its shipped document
// (the page's cells and the bag cell's children as the document nests them),
// with the real hero-screen state, requests and custom-skill screen: the
// opening gate in single precision, choosing and removing materials, the bag
// list's candidates and counts, the making's ordered checks, the creation
// effect against the making reply; then a custom skill's detail on the
// skills page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroDetailCustomPage.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/SelCustomSkillInfoCtrl.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Skills/LearnSkillData.h"
#include "Tervalo/Skills/LearnSkillLogic.h"
#include "Tervalo/Messages/Msg_C_S_Req_CustomSkill.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/CustomSkillNet.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace herodatatest {
namespace {

// Drives the custom-skill page of the hero detail screen through clicks and checks the shared hero
// state, the queued requests, the tips and the widgets. The fixture installs small tables, sets
// the costs, loads and registers the detail and custom-skill screens and shows hero 7. A test then
// fills the bag, opens the page, chooses materials by clicking bag cells and presses the making
// button. Effect time is moved by hand through Frames, and the server's answer is handed over by
// MadeReply. A derived fixture draws a learnt custom skill on the skills page instead.
constexpr std::int32_t kCustomItem = 5000;
// Lies above the 32-bit range: cut to 32 bits it would become 3, so an id narrowed anywhere on its
// way would fail the lookups by kMade.
constexpr std::int64_t kMade = (std::int64_t{1} << 42) + 3;
// A multiple of the 0.25 s step in Frames, so the summed time has no rounding error against it.
constexpr float kEffectLife = 2.0f;

using Row = std::vector<std::pair<std::string_view, std::string_view>>;

// One skill row. The id doubles as the name and the child type as its shown name, which is why
// expected texts read "strengthens 402" and "DaoFa needs 100". The default quality equals the
// quality SetUp asks of materials.
Row Book(const char* id, const char* type, const char* child, const char* quality = "6") {
    return {{"m_nID", id},         {"m_strName", id},      {"m_strType", type},        {"m_strChildType", child},
            {"m_nQuality", quality}, {"m_strChildShow", child}, {"m_strFrom", "the sect"}, {"m_strDesc", "calm"}};
}

// The two screens are members, while the tips host's registry keeps plain pointers to them, so
// they may stay registered only between SetUp and TearDown.
class HeroDetailCustomTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Short texts whose {0} and {1} are filled by the code under test, so a test can compare a
        // whole tip.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "9"}, {"m_strInfo", " steps"}},          {{"m_nID", "17"}, {"m_strInfo", "attack"}},
            {{"m_nID", "18"}, {"m_strInfo", "defence"}},        {{"m_nID", "19"}, {"m_strInfo", "hit"}},
            {{"m_nID", "219"}, {"m_strInfo", "strengthens {0}"}},
            {{"m_nID", "20"}, {"m_strInfo", "dodge"}},          {{"m_nID", "49"}, {"m_strInfo", "bag full"}},
            {{"m_nID", "440"}, {"m_strInfo", "at the top"}},    {{"m_nID", "741"}, {"m_strInfo", "{0} needs {1}"}},
            {{"m_nID", "742"}, {"m_strInfo", "{0} short"}},     {{"m_nID", "743"}, {"m_strInfo", "three books"}},
            {{"m_nID", "752"}, {"m_strInfo", "cap of {0}"}},    {{"m_nID", "958"}, {"m_strInfo", "level {0}"}},
            {{"m_nID", "959"}, {"m_strInfo", "insight {0}"}},   {{"m_nID", "998"}, {"m_strInfo", "three kinds"}},
            {{"m_nID", "999"}, {"m_strInfo", "placed already"}},
        });
        // 401 to 403 agree in type, child type and quality. 404 differs in child type, 405 in both
        // types and 406 in quality, so the offered list shows which rule left a book out.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            Book("401", "WaiGong", "DaoFa"), Book("402", "WaiGong", "DaoFa"), Book("403", "WaiGong", "DaoFa"),
            Book("404", "WaiGong", "JianFa"), Book("405", "XinFa", "XinFa"), Book("406", "WaiGong", "DaoFa", "5"),
        });
        // A book has the same id here as in the skill table; 801 and 802 are the two cost items.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "401"}, {"m_strName", "Book A"}, {"m_strType", "Skill"}},
            {{"m_nID", "402"}, {"m_strName", "Book B"}, {"m_strType", "Skill"}},
            {{"m_nID", "403"}, {"m_strName", "Book C"}, {"m_strType", "Skill"}},
            {{"m_nID", "404"}, {"m_strName", "Book D"}, {"m_strType", "Skill"}},
            {{"m_nID", "405"}, {"m_strName", "Book E"}, {"m_strType", "Skill"}},
            {{"m_nID", "406"}, {"m_strName", "Book F"}, {"m_strType", "Skill"}},
            {{"m_nID", "801"}, {"m_strName", "Ink"}, {"m_strType", "Material"}},
            {{"m_nID", "802"}, {"m_strName", "Jade"}, {"m_strType", "Material"}},
            {{"m_nID", "5000"}, {"m_strName", "Own"}, {"m_strType", "ZCWuXue"}},
        });
        CommonXML& xml = CommonXML::Instance();
        // The opening gate: level 20 and a comprehension of 2.5. The hero's attribute 1 is held in
        // hundredths, so 250 meets it exactly.
        xml.m_nOpenCustomSkillLv = 20;
        xml.m_fOpenCustomWuXing = 2.5f;
        xml.m_nCustomSkillQuality = 6;
        xml.m_nCustomNeedXiuWei = 100;
        xml.m_nCustomItemID = kCustomItem;
        // The configuration is a singleton, so pairs from elsewhere are dropped first. Each pair
        // is item id and count; 801 is the first cost cell and the first shortage reported.
        xml.m_dicCustomNeedItem.Clear();
        xml.m_dicCustomNeedItem.Add(801, 2);
        xml.m_dicCustomNeedItem.Add(802, 1);
        CustomSkillNet::ResetInstance();
        CustomSkillNet::Install();
        // If a document fails to load, SetUp ends here. Googletest then skips the test body but
        // still runs TearDown.
        for (const char* name : {"HeroDetail", "CustomSkill"}) ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        detail.InitLogic("HeroDetail");
        tipsHost->registry[eUI_HeroDetail] = &detail;
        made.InitLogic("CustomSkill");
        tipsHost->registry[eUI_CustomSkill] = &made;
        // Hidden at the start, so that IsShow turning true later proves that the reply or the end
        // of the effect opened it.
        made.SetVisible(false);
        // The life time is set here and not taken from the document, because the tests count
        // frames against kEffectLife. The controller is added if the node has none.
        auto* effect = W("Sprite_CustomEff")->GetComponent<UIEffectCtrl>();
        if (effect == nullptr) effect = W("Sprite_CustomEff")->AddComponent<UIEffectCtrl>();
        effect->fLifeTime = kEffectLife;
        // The hero stands exactly on both limits of the gate: the page opens by default, and a
        // test lowers one value to see it refused.
        hero = Hero({}, 7);
        hero->GetHeroInfo().SetLevel(20);
        hero->GetHeroInfo().SetvBaseAttr(1, 250);
        Data().SelOnlyID(7);
        detail.SetVisible(true);
    }
    // The registry entries go first, since the members they point to are destroyed after this
    // returns.
    void TearDown() override {
        tipsHost->registry.erase(eUI_HeroDetail);
        tipsHost->registry.erase(eUI_CustomSkill);
        CustomSkillNet::ResetInstance();
        UiFixture::TearDown();
    }
    stage::SceneNode* W(const std::string& name) { return detail.Widget(name); }
    bool Active(const std::string& name) {
        stage::SceneNode* n = W(name);
        return n != nullptr && n->ActiveSelf();
    }
    std::string Text(const std::string& name) { return W(name)->GetComponent<stage::TextLabel>()->Text(); }
    // Goes through the message manager instead of calling a handler, so the binding of the widget
    // to its handler is tested as well.
    void Click(const std::string& name) { UIMessageManager::GetInstance().OnClick(W(name)); }
    HeroDetailCustomPage& Page() { return *HeroDetailCustomPage::Of(detail); }
    // The hero must pass the gate. A failed ASSERT leaves this helper but not the calling test,
    // which goes on.
    void OpenPage() {
        Click("Button_CustomSkill");
        ASSERT_EQ(Data().m_eCurShowHeroDetalState, HeroDetailLogic::eShowType_Custom);
    }
    // The bag list's shown cells by name, in order.
    std::vector<std::string> Offered() {
        // Cells are named by the stack's own id, not by the item id. Hidden ones are skipped
        // because the list may still hold them.
        std::vector<std::string> out;
        for (const stage::NodeRef& ref : Page().BagCells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf()) out.push_back(ref.Get()->Name());
        return out;
    }
    // Null means the stack is not on offer, whether its cell is missing or hidden.
    stage::SceneNode* BagCell(std::int64_t id) {
        for (const stage::NodeRef& ref : Page().BagCells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf() && ref.Get()->Name() == std::to_string(id)) return ref.Get();
        return nullptr;
    }
    // The stack must be on offer at this moment; a stack the filter hides cannot be chosen this
    // way.
    void Choose(std::int64_t id) {
        stage::SceneNode* cell = BagCell(id);
        ASSERT_NE(cell, nullptr) << id;
        UIMessageManager::GetInstance().OnClick(cell);
    }
    static stage::SceneNode* ChildOf(stage::SceneNode* node, const char* name) { return uicommoncell::Child(*node, name); }
    // The three material cells in order, with 0 for an empty one: {11, 0, 13} has a free cell in
    // the middle.
    std::vector<std::int64_t> Cells() const { return Data().m_lstCustomSkillMat; }
    // The standard bag: two copies of A, one of B, C, D (another child
    // type), E (an inner art) and F (quality 5).
    void StandardBag() {
        // The arguments are item id, stack id, count and quality. Tests name the stacks, 11 to 16,
        // and not the items.
        Put(401, 11, 2, 6);
        Put(402, 12, 1, 6);
        Put(403, 13, 1, 6);
        Put(404, 14, 1, 6);
        Put(405, 15, 1, 6);
        Put(406, 16, 1, 5);
    }
    // Everything the making needs, then the three cells filled in order.
    void ReadyToMake() {
        // Meets each need exactly: two of 801, one of 802 and 100 in the value that lifts the
        // "DaoFa needs 100" refusal. The bag is filled before the page opens, and the page opens
        // before Choose, which needs shown cells.
        StandardBag();
        Put(801, 21, 2);
        Put(802, 22, 1);
        hero->GetHeroInfo().SetXiuWei(2, 100);
        OpenPage();
        for (std::int64_t id : {11, 12, 13}) Choose(id);
    }
    // Feeds quarter-second steps and rounds up to whole ones: 1.5 s makes six calls and 2.25 s
    // makes nine.
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) detail.UpdateUI(0.0f, 0.25f);
    }
    // Stands in for the server. The new skill's item enters the bag before the record is handed to
    // the reply handler, and both carry kMade, which ties them together.
    void MadeReply() {
        Put(kCustomItem, kMade);
        S_CustomSkill record;
        record.lOnlyID = kMade;
        record.strSkillName = "Crane";
        made.AckCustomSkill(&record);
    }

    HeroDetailLogic detail;
    CustomSkillLogic made;
    std::shared_ptr<CHero> hero;
};

TEST_F(HeroDetailCustomTest, ThePageOpensAtItsLevelAndComprehensionInSinglePrecision) {
    // Another page is set first, so that a refusal can be told from an opening by the state
    // staying as it was.
    Data().m_eCurShowHeroDetalState = HeroDetailLogic::eShowType_Genius;
    hero->GetHeroInfo().SetLevel(19);
    Click("Button_CustomSkill");
    EXPECT_EQ(LastTip(), "level 20");
    EXPECT_EQ(Data().m_eCurShowHeroDetalState, HeroDetailLogic::eShowType_Genius) << "the previous page stays";
    hero->GetHeroInfo().SetLevel(20);
    hero->GetHeroInfo().SetvBaseAttr(1, 249);  // 2.49, one hundredth short
    Click("Button_CustomSkill");
    EXPECT_EQ(LastTip(), "insight 2.5");
    EXPECT_EQ(Data().m_eCurShowHeroDetalState, HeroDetailLogic::eShowType_Genius);
    // Exactly 2.5 passes, so the limit itself is included.
    hero->GetHeroInfo().SetvBaseAttr(1, 250);
    Click("Button_CustomSkill");
    EXPECT_EQ(Data().m_eCurShowHeroDetalState, HeroDetailLogic::eShowType_Custom);
    EXPECT_TRUE(Active("HeroCustomSkill"));
}

TEST_F(HeroDetailCustomTest, MaterialsComeFromTheListAndTheFirstDecidesWhatIsOffered) {
    StandardBag();
    OpenPage();
    // Stack 16 is missing because its quality 5 is not the configured 6.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"11", "12", "13", "14", "15"})) << "every book of quality 6";
    EXPECT_FALSE(W("SelCustomSkillInfo")->ActiveSelf()) << "the template stays hidden";
    Choose(11);
    EXPECT_EQ(Cells(), (std::vector<std::int64_t>{11, 0, 0}));
    EXPECT_EQ(Offered(), (std::vector<std::string>{"11", "12", "13"})) << "outer arts of the same child type only";
    stage::SceneNode* stack = BagCell(11);
    ASSERT_NE(stack, nullptr) << "one copy left: the stack stays";
    EXPECT_FALSE(ChildOf(stack, "Label_Count")->ActiveSelf()) << "no count for one left";
    EXPECT_TRUE(ChildOf(stack, "Item_SelectBg")->ActiveSelf());
    // Refused although a copy is left in the stack: a book already placed cannot fill a second
    // cell.
    Choose(11);
    EXPECT_EQ(LastTip(), "placed already");
    EXPECT_EQ(Cells(), (std::vector<std::int64_t>{11, 0, 0}));
    Choose(12);
    EXPECT_EQ(BagCell(12), nullptr) << "a single chosen copy leaves the list";
    Choose(13);
    EXPECT_EQ(Cells(), (std::vector<std::int64_t>{11, 12, 13}));
    // Stack 11 is also placed already, yet no tip is added. With three cells full the click ends
    // before the duplicate check.
    const std::size_t tips = Tips().size();
    Choose(11);  // a fourth with three cells full
    EXPECT_EQ(Cells(), (std::vector<std::int64_t>{11, 12, 13}));
    EXPECT_EQ(Tips().size(), tips);

    // Taking out the second material leaves a gap; the third does not move up.
    Click("CustomSkill2");
    EXPECT_EQ(Cells(), (std::vector<std::int64_t>{11, 0, 13}));
    // Removing the first material empties the other cells too: the count drops from two to 0 in
    // one click. With no first material to decide, all five books are offered again.
    Click("CustomSkill1");
    EXPECT_EQ(Data().GetCustomMatCount(), 0);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"11", "12", "13", "14", "15"}));
}

TEST_F(HeroDetailCustomTest, EveryPageApplicationAndClosingEmptyTheCells) {
    StandardBag();
    OpenPage();
    Choose(11);
    // Pressing the button of the page already on show applies the page anew, so the chosen
    // material is dropped.
    Click("Button_CustomSkill");  // the same page again
    EXPECT_EQ(Data().GetCustomMatCount(), 0);
    Choose(11);
    detail.Button_CloseOnButtonClick(nullptr);
    EXPECT_EQ(Data().GetCustomMatCount(), 0);
}

// Each step meets just the need last complained of, so the next tip names the next check: three
// cells, the hero's value, each cost item, bag space, then different kinds.
TEST_F(HeroDetailCustomTest, TheMakingChecksItsNeedsInOrder) {
    StandardBag();
    OpenPage();
    Choose(11);
    Choose(12);
    Click("Button_Custom");
    EXPECT_EQ(LastTip(), "three books");
    Choose(13);
    Click("Button_Custom");
    EXPECT_EQ(LastTip(), "DaoFa needs 100") << "the last filled cell's child type";
    hero->GetHeroInfo().SetXiuWei(2, 100);
    Put(801, 21, 1);
    Click("Button_Custom");
    EXPECT_EQ(LastTip(), "Ink short");
    // A second stack of one. Together with stack 21 it makes the two needed, so the count is
    // summed over stacks.
    Put(801, 23, 1);
    Click("Button_Custom");
    EXPECT_EQ(LastTip(), "Jade short");
    Put(802, 22, 1);
    CommonXML::Instance().m_nBagMaxCount = 9;  // the nine items fill it
    Click("Button_Custom");
    EXPECT_EQ(LastTip(), "bag full");
    // Ten stacks will lie in the bag after the next line and the making still gets past this
    // check, so 0 does not refuse.
    CommonXML::Instance().m_nBagMaxCount = 0;
    Put(401, 31, 1, 6);  // a second stack of A
    // Index 1 is the second cell, so the cells become {11, 31, 13}: books A, A and C, two kinds.
    // It is set directly because the test needs a pair that differs in stack and not in book.
    Data().SetCustomSkillByIndex(1, 31);
    Click("Button_Custom");
    EXPECT_EQ(LastTip(), "three kinds");
    EXPECT_TRUE(TakeNumbers().empty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(HeroDetailCustomTest, AMakingGoesOutUnderTheLockAndStartsTheEffect) {
    ReadyToMake();
    Click("Button_Custom");
    // Sent reads the queue without emptying it. The request carries the stack ids in cell order.
    const auto sent = Sent<Msg_C_S_Req_CustomSkill>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lMaterialOnlyID, (std::vector<std::int64_t>{11, 12, 13}));
    EXPECT_EQ(sent[0]->lHeroOnlyID, 7);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Active("Sprite_CustomEffBox"));
    EXPECT_TRUE(detail.IsShowCustomEff());
    // 1.5 s of the 2 s life have passed here; the next 0.75 s bring it to 2.25 s, past the end.
    Frames(kEffectLife - 0.5f);
    EXPECT_TRUE(detail.IsShowCustomEff()) << "the effect lasts its own life time";
    Frames(0.75f);
    EXPECT_FALSE(detail.IsShowCustomEff());
    EXPECT_FALSE(Active("Sprite_CustomEffBox"));
    EXPECT_EQ(Data().GetCustomMatCount(), 3) << "the cells stay until the new skill is shown";
}

TEST_F(HeroDetailCustomTest, ASkillMadeDuringTheEffectOpensWhenTheEffectEnds) {
    ReadyToMake();
    Click("Button_Custom");
    // The answer arrives while the effect still plays, so the screen only notes that a skill is
    // waiting. The frame that ends the effect then opens it and empties the cells.
    MadeReply();
    EXPECT_FALSE(made.IsShow());
    EXPECT_TRUE(detail.NeedShowCustom());
    Frames(kEffectLife + 0.25f);
    EXPECT_TRUE(made.IsShow());
    EXPECT_EQ(made.ShowGetOnlyID(), kMade);
    EXPECT_FALSE(detail.NeedShowCustom());
    EXPECT_EQ(Data().GetCustomMatCount(), 0);
    ASSERT_NE(GameCustomSkillMgr::GetInstance().GetCustomSkill(kMade), nullptr);
}

TEST_F(HeroDetailCustomTest, WithTheEffectOverTheNewSkillOpensAtOnce) {
    ReadyToMake();
    Click("Button_Custom");
    Frames(kEffectLife + 0.25f);
    // No frame follows the reply: with the effect over, the reply handler itself opens the screen.
    MadeReply();
    EXPECT_TRUE(made.IsShow());
    EXPECT_EQ(Data().GetCustomMatCount(), 0);
}

TEST_F(HeroDetailCustomTest, TheEffectClockStandsWhileTheDetailScreenIsHidden) {
    ReadyToMake();
    Click("Button_Custom");
    detail.SetVisible(false);
    MadeReply();
    // Three seconds pass while hidden, longer than the effect, but they do not count. Once shown,
    // 0.5 s is too short and the next 2 s finish it.
    Frames(kEffectLife + 1.0f);
    EXPECT_FALSE(made.IsShow()) << "the clock stands while hidden";
    detail.SetVisible(true);
    Frames(0.5f);
    EXPECT_FALSE(made.IsShow());
    Frames(kEffectLife);
    EXPECT_TRUE(made.IsShow());
}

TEST_F(HeroDetailCustomTest, TheCostCellsOpenTheTipsOnTheirPairAndAMissingPairIsEmpty) {
    // Replaced before the page opens, so that the second cost cell has no pair to draw.
    CommonXML::Instance().m_dicCustomNeedItem.Clear();
    CommonXML::Instance().m_dicCustomNeedItem.Add(801, 2);
    ItemInfoTipsLogic tips;
    ASSERT_NE(screendoc::LoadScreen("ItemInfoTips"), nullptr);
    tips.InitLogic("ItemInfoTips");
    tipsHost->registry[eUI_ItemInfoTips] = &tips;
    OpenPage();
    Click("CustomItem1");
    ASSERT_TRUE(tips.CurICharItem());
    EXPECT_EQ(tips.CurICharItem()->m_nItemID, 801);
    EXPECT_EQ(tips.CurICharItem()->m_nItemCount, 2);
    Click("CustomItem2");
    EXPECT_EQ(tips.CurICharItem()->m_nItemID, 0) << "one configured pair: the second cell is empty";
    EXPECT_EQ(tips.CurICharItem()->m_nItemCount, 0);
    // The tips screen is local to this test, so its pointer must leave the registry before it is
    // destroyed.
    tipsHost->registry.erase(eUI_ItemInfoTips);
}

TEST_F(HeroDetailCustomTest, TheLearnScreensMaterialModeOpensForACell) {
    // The mode and the cell index are kept in this singleton, so it is reset before and after to
    // keep them from other tests.
    LearnSkillData::ResetInstance();
    LearnSkillLogic learn;
    ASSERT_NE(screendoc::LoadScreen("LearnSkill"), nullptr);
    learn.InitLogic("LearnSkill");
    tipsHost->registry[eUI_LearnSkill] = &learn;
    learn.SetVisible(false);
    // The page passes its cell number on through LearnSkillData, where the learn screen's mode is
    // kept too.
    Page().StartSelectCustomSkill(2);
    EXPECT_EQ(LearnSkillData::GetInstance().CurSelSkillOpeType(), LearnSkillData::eOpeType_SelCustom);
    EXPECT_EQ(LearnSkillData::GetInstance().SelCustomMatIndex(), 2);
    learn.SetVisible(false);
    tipsHost->registry.erase(eUI_LearnSkill);
    LearnSkillData::ResetInstance();
}

// ---- the custom skill's detail on the skills page

class CustomDetailTest : public HeroDetailCustomTest {
protected:
    // A custom outer art of kMade learnt at the level with the cap, selected
    // on the skills page of the shown type.
    CCustomSkill& Learnt(std::int32_t level, std::int32_t cap, std::int32_t eType = 1) {
        CCustomSkill& skill = Custom(kMade);
        skill.nSkillIcon = 401;
        skill.nQuality = 6;
        // Takes the place of the fixture's hero 7 with one that knows the skill, so the level has
        // to be set again.
        hero = Hero({{kMade, level}}, 7);
        hero->GetHeroInfo().SetLevel(20);
        // The cap belongs to this hero's learnt skill, not to the record returned.
        hero->GetSkillByID(kMade)->SetSkillMaxLv(cap);
        Data().SelOnlyID(7);
        Data().m_eCurShowHeroDetalState = HeroDetailLogic::eShowType_Skill;
        Data().m_eCurSelSkillType = eType;
        Data().m_nCurSelSkillID = kMade;
        return skill;
    }
    // Draws through a page object made on the spot, so the test does not depend on a click or a
    // screen refresh.
    void Draw() { HeroDetailSkillPage(detail).RefreshSelSkill(*hero, true); }
};

TEST_F(CustomDetailTest, ACustomRecordTheManagerLacksClearsTheDetail) {
    Learnt(15, 100);
    Draw();
    // Shows that the button was on before, so that its hiding below is a real change.
    EXPECT_TRUE(Active("Button_DeleteSkill"));
    GameCustomSkillMgr::GetInstance().DeleteCustomSkill(kMade);
    Draw();
    EXPECT_EQ(Text("Label_SkillName"), "");
    EXPECT_FALSE(Active("Button_DeleteSkill"));
    EXPECT_FALSE(Active("Button_LevelUp"));
}

TEST_F(CustomDetailTest, LevelAndCapDecideTheButtons) {
    // The skill's level, cap and page type, then the expected widgets and the text of the top
    // label.
    struct Case {
        std::int32_t level, cap, type;
        bool tuPo, maxLabel, levelUp, silver;
        const char* maxText;
    };
    // At 20/100 the break button takes the place of levelling, while 15/100 can level up for
    // silver. 100/100 is the top, and 60/60 is stopped by its own cap, named with the book's
    // m_strFrom text. Type 4 hides the level-up button but keeps the silver.
    for (const Case& c : {Case{20, 100, 1, true, false, false, false, ""},
                          Case{100, 100, 1, false, true, false, false, "at the top"},
                          Case{60, 60, 1, true, true, false, false, "cap of the sect"},
                          Case{15, 100, 1, false, false, true, true, ""},
                          Case{15, 100, 4, false, false, false, true, ""},
                          Case{20, 100, 4, true, false, false, false, ""}}) {
        Learnt(c.level, c.cap, c.type);
        Draw();
        const std::string at = std::to_string(c.level) + "/" + std::to_string(c.cap) + " type " + std::to_string(c.type);
        EXPECT_EQ(Active("Button_TuPo"), c.tuPo) << at;
        EXPECT_EQ(Active("Label_MaxLevel"), c.maxLabel) << at;
        EXPECT_EQ(Active("Button_LevelUp"), c.levelUp) << at;
        EXPECT_EQ(Active("Label_SkillSilver"), c.silver) << at;
        EXPECT_FALSE(Active("Label_MaterialName")) << at;
        EXPECT_FALSE(Active("Label_MaterialCount")) << at;
        if (c.maxLabel) {
            EXPECT_EQ(Text("Label_MaxLevel"), c.maxText) << at;
        }
        const bool ultimate = c.type == 4;
        for (const char* name : {"Button_UseSkill", "Button_CanCleUseSkill", "Button_DeleteSkill", "Button_AddSecret",
                                 "UseSkill_Secret"})
            if (ultimate) {
                EXPECT_FALSE(Active(name)) << name << " " << at;
            }
        // Learnt builds the hero and the record anew in each round, so both are removed here.
        GameHeroMgr::ResetInstance();
        GameCustomSkillMgr::GetInstance().DeleteCustomSkill(kMade);
    }
}

TEST_F(CustomDetailTest, APassiveSkillEndsItsTextWithTheModelDescriptionAndLeavesTheCounterLabelEmpty) {
    CCustomSkill& skill = Learnt(15, 100);
    skill.nSkillType = 3;
    // Shown as a percentage: 0.25 becomes +25%, after the name of skill 402, which is its id.
    skill.mapStrengthenSkill.Add(402, 0.25f);
    // Stale text is put in and shown first, so the checks below prove that the draw clears and
    // hides the label.
    W("Label_SkillKeZhi")->GetComponent<stage::TextLabel>()->SetText("a table skill's counters");
    W("Label_SkillKeZhi")->SetActive(true);
    Draw();
    // The strengthen and counter text, then the model skill's description.
    const std::string desc = Text("Label_SkillDesc");
    const std::string tail = "strengthens 402 +25%\ncalm";
    // Without this, a shorter text would wrap the unsigned subtraction below and substr would
    // throw.
    ASSERT_GE(desc.size(), tail.size()) << desc;
    EXPECT_EQ(desc.substr(desc.size() - tail.size()), tail) << desc;
    EXPECT_EQ(Text("Label_SkillKeZhi"), "");
    EXPECT_FALSE(Active("Label_SkillKeZhi"));
}

TEST_F(CustomDetailTest, SixPositivePropertiesShowTheFirstFour) {
    CCustomSkill& skill = Learnt(15, 100);
    skill.fChengZhangMod = 1.0f;
    // Six entries over four lines; the first, index 3, is drawn as "attack".
    for (std::int32_t idx : {3, 4, 5, 6, 3, 4}) skill.lstAddPro.push_back(CSkillProInfo{idx, 10});
    Draw();
    for (const char* line : {"Label_CurProperty1", "Label_CurProperty2", "Label_CurProperty3", "Label_CurProperty4"})
        EXPECT_TRUE(Active(line)) << line;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(Text("Label_CurProperty1").rfind("[330E0E]attack +", 0), 0u) << Text("Label_CurProperty1");
}

TEST_F(CustomDetailTest, AFittedActiveSecretShowsItsLevelAndTheNameShowsLiterally) {
    Learnt(15, 100).strSkillName = "[ff0000]x[-]";
    // The skill names the secret, while its level comes from the role's record with the same id;
    // both are needed for the label.
    hero->GetSkillByID(kMade)->SetSecretID(61);
    S_SecretActiveInfo s;
    s.nSecretID = 61;
    s.bActive = true;
    s.nLevel = 3;
    Role()->SetSecretActiveInfo(&s);
    Draw();
    EXPECT_EQ(Text("Label_SecretLevel"), "(3steps)") << "the table fixture trims the text";
    EXPECT_TRUE(Active("UseSkill_Secret"));
    EXPECT_FALSE(Active("Button_AddSecret"));
    // The name holds colour markup, which must be escaped to appear as plain characters.
    EXPECT_EQ(Text("Label_SkillName"), stage::Markup::Escape("[ff0000]x[-]"));
}

}  // namespace
}  // namespace herodatatest
