// The item cell: its forms over real table rows (frames, counts, names,
// effects, tints, atlases), the empty cell, the warnings, and the rows the
// last lookups left, which a later form never reads.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/UI/ShowItemCtrl.h"
#include "tests/Tervalo/UI/ItemCellTestSupport.h"

namespace {

using namespace itemcelltest;

// The ways to fill a cell that these tests compare, so that one table of cases can run the same
// arguments through several of them.
enum class Form { Item, IconName, Shop, CartShop, SecretShop, TournShop };

// Used in failure messages. The switch has no default, so a compiler that warns about unhandled
// enumerators will point here when a form is added.
const char* Name(Form f) {
    switch (f) {
        case Form::Item: return "item";
        case Form::IconName: return "icon-name";
        case Form::Shop: return "shop";
        case Form::CartShop: return "cart shop";
        case Form::SecretShop: return "secret shop";
        case Form::TournShop: return "tournament shop";
    }
    return "";
}

// Cases name just the fields they change. Designated initialisers must follow the order of
// declaration, so moving a field breaks the cases that name it together with another. Quality 3 is
// high enough for a frame in the item form and in the others.
struct Args {
    std::int32_t quality = 3;
    std::int32_t count = 1;
    bool gray = false;
    bool showCount = true;
    bool minus = false;
    bool plus = false;
};

class UICommonTest : public ItemCellFixture {
protected:
    // Maps one set of arguments onto six parameter lists. The item form reads row 1001 and the
    // shop forms rows 11 to 14; the icon-name form is given its icon and name as text and reads no
    // row.
    void Fill(Form f, const Args& a) {
        switch (f) {
            case Form::Item:
                // Neighbouring flags are all bool, so a swapped pair still compiles. After the
                // count come effect, grey, held against need, show count, show name, minus and
                // plus, then a last flag left false here.
                UICommon::SetItemBaseIcon(cell, 1001, a.quality, a.count, false, a.gray, false, a.showCount, false, a.minus,
                                          a.plus, false);
                break;
            case Form::IconName:
                UICommon::SetItemBaseIcon(cell, std::string("icon_1001"), a.quality, eShowType_Item, a.count, false, a.gray,
                                          a.showCount, a.minus, a.plus, std::string("Sword"));
                break;
            case Form::Shop:
                UICommon::SetShopItemBaseIcon(cell, 11, a.quality, a.count, a.gray, a.showCount, false, a.minus, a.plus);
                break;
            case Form::CartShop:
                UICommon::SetCartShopItemBaseIcon(cell, 12, a.quality, a.count, a.gray, a.showCount, false, a.minus, a.plus);
                break;
            case Form::SecretShop:
                UICommon::SetSecretShopItemBaseIcon(cell, 13, a.quality, a.count, a.gray, a.showCount, false, a.minus,
                                                    a.plus);
                break;
            case Form::TournShop:
                UICommon::SetTournShopItemBaseIcon(cell, 14, a.quality, a.count, a.gray, a.showCount, false, a.minus, a.plus);
                break;
        }
    }
    // Writes through a reference into the host's own record, so a second call with the same id
    // replaces the first values. The frame test relies on it when skill 9 goes from quality 1 to
    // 4.
    void CustomSkill(std::int64_t id, std::int32_t quality, std::int32_t icon) {
        CCustomSkill& skill = cellHost.Skill(id);
        skill.lOnlyID = id;
        skill.nQuality = quality;
        skill.strSkillName = "Palm";
        skill.nSkillIcon = icon;
    }
};

constexpr Form kAllForms[] = {Form::Item, Form::IconName, Form::Shop, Form::CartShop, Form::SecretShop, Form::TournShop};
// The shop forms share their own count rules, unlike the item and icon-name forms, so those cases
// loop over this list.
constexpr Form kShopForms[] = {Form::Shop, Form::CartShop, Form::SecretShop, Form::TournShop};

// The bare cell holds near misses: an icon one level too deep, an icon whose name differs in
// spelling, and a count child with no label. None of them may be touched, and the steps that find
// no child must not stop the rest.
TEST_F(UICommonTest, ChildrenAreDirectChildrenByExactNameAndAMissingOneSkipsItsStep) {
    stage::World& w = fx.GetWorld();
    stage::SceneNode* bare = w.CreateNode("Bare");
    stage::SceneNode* deep = w.CreateNode("Deep", bare);
    auto* deepIcon = w.CreateNode(UICommon::s_strIcon, deep)->AddComponent<stage::ImageSprite>();
    auto* wrongCase = w.CreateNode("item_icon", bare)->AddComponent<stage::ImageSprite>();
    w.CreateNode(UICommon::s_strCount, bare);  // no label: the count step is left out
    UICommon::SetItemBaseIcon(bare, 1001, 3, 2, true, false, false, true, true, false, false, true);
    EXPECT_TRUE(bare->FindChild(UICommon::s_strCount)->ActiveSelf()) << "a count child without a label is left alone";
    UICommon::ClearItemIcon(bare, true, true);
    EXPECT_EQ(deepIcon->SpriteName(), "");
    EXPECT_EQ(wrongCase->SpriteName(), "");

    UICommon::SetItemBaseIcon(nullptr, 1001, 3, 2, true, false, false, true, true, false, false, true);
    // Destroying the node drops the world's hold on it. This shared pointer keeps the memory
    // alive, so the cell pointer can still be asked whether it is destroyed and then be passed to
    // both helpers, which must return without effect.
    const auto keep = cell->shared_from_this();
    w.Destroy(cell);
    fx.Step(1);
    ASSERT_TRUE(cell->IsDestroyed());
    UICommon::SetItemBaseIcon(cell, 1001, 3, 2, true, false, false, true, true, false, false, true);
    UICommon::ClearItemIcon(cell, true, true);
}

// Quality 1 separates the forms: the item form draws QualityBg1 for it, while the icon-name and
// shop forms leave the frame empty until 2. Quality 0 has no frame in the item form either.
TEST_F(UICommonTest, TheQualityFrameStartsAtOneInTheItemFormAndAtTwoInTheOthers) {
    const struct {
        Form form;
        std::int32_t quality;
        const char* sprite;
    } cases[] = {
        {Form::Item, 1, "QualityBg1"},     {Form::Item, 0, ""},           {Form::Item, 3, "QualityBg3"},
        {Form::IconName, 1, ""},           {Form::IconName, 2, "QualityBg2"}, {Form::Shop, 1, ""},
        {Form::CartShop, 5, "QualityBg5"}, {Form::SecretShop, 1, ""},    {Form::TournShop, 2, "QualityBg2"},
    };
    for (const auto& c : cases) {
        // The marker tells a name that was emptied from one that was not written at all; an empty
        // expected name must replace it.
        Sprite(UICommon::s_strGround)->SetSpriteName("before");
        Fill(c.form, {.quality = c.quality});
        EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), c.sprite) << Name(c.form) << " " << c.quality;
        // The frame node is expected to be active exactly when the sprite name is not empty.
        EXPECT_EQ(Shown(UICommon::s_strGround), *c.sprite != '\0') << Name(c.form) << " " << c.quality;
    }
    // A custom skill takes its frame from its own quality, and starts at 2 like the shop forms.
    CustomSkill(9, 1, 1001);
    UICommon::SetItemBaseIcon_Custom(cell, 9, 5001, false, false, false);
    EXPECT_FALSE(Shown(UICommon::s_strGround)) << "custom skill of quality 1";
    CustomSkill(9, 4, 1001);
    UICommon::SetItemBaseIcon_Custom(cell, 9, 5001, false, false, false);
    EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "QualityBg4");
}

// The plus flag writes a sign and the minus flag does not: 7 with plus reads "+7", 7 with minus
// stays "7", and -3 reads "-3" because the number itself is negative. Plus takes colour 20, minus
// colour 16, and without either the label's colour stays as it was.
TEST_F(UICommonTest, CountsByFormWithMinusNumbersInColourSixteen) {
    struct Case {
        Form form;
        Args args;
        bool shown;
        const char* text;
        stage::Colour colour;
    };
    // A count of 0 is shown by the item form but hidden by the icon-name form, unless minus is
    // set. Minus also overrules showCount being false.
    std::vector<Case> cases = {
        {Form::Item, {.count = 0}, true, "0", kUntouched},
        {Form::IconName, {.count = 0}, false, "", kUntouched},
        {Form::IconName, {.count = 0, .minus = true}, true, "0", ConfigColour(16)},
        {Form::Item, {.count = 7, .plus = true}, true, "+7", ConfigColour(20)},
        {Form::IconName, {.count = 7, .plus = true}, true, "+7", ConfigColour(20)},
        {Form::IconName, {.count = 7, .showCount = false}, false, "", kUntouched},
        {Form::Item, {.count = 7, .showCount = false, .minus = true}, true, "7", ConfigColour(16)},
    };
    for (Form f : kAllForms) cases.push_back({f, {.count = -3, .minus = true}, true, "-3", ConfigColour(16)});
    // The shop forms hide 0 as the icon-name form does, but show 4 even when showCount is false.
    for (Form f : kShopForms) {
        cases.push_back({f, {.count = 0}, false, "", kUntouched});
        cases.push_back({f, {.count = 0, .minus = true}, true, "0", ConfigColour(16)});
        cases.push_back({f, {.count = 4, .showCount = false}, true, "4", kUntouched});
        cases.push_back({f, {.count = 4, .plus = true}, true, "+4", ConfigColour(20)});
    }
    for (const Case& c : cases) {
        stage::TextLabel* count = Label(UICommon::s_strCount);
        // One cell serves all cases, so text and colour are reset first. A hidden count is
        // expected to keep the empty text, which shows that the label was not written.
        count->SetText("");
        count->SetColour(kUntouched);
        Fill(c.form, c.args);
        const std::string what = std::string(Name(c.form)) + " count " + std::to_string(c.args.count);
        EXPECT_EQ(Shown(UICommon::s_strCount), c.shown) << what;
        EXPECT_EQ(count->Text(), c.text) << what;
        EXPECT_EQ(count->GetColour(), c.colour) << what;
    }
}

// With the held-against-need flag set, the count argument is the need. Item 1001 is held in two
// entries of one each, so a need of 5 reads "2/5" in colour 16 and a need of 2 reads "2/2" in
// colour 20: reaching the need is enough.
TEST_F(UICommonTest, TheBagCountReadsHeldAgainstNeedInItsColour) {
    cellHost.Hold(1001, 1, 100);
    cellHost.Hold(1001, 1, 101);
    // Nine of another item must not enter the sum for 1001.
    cellHost.Hold(4001, 9, 102);
    // Item 1 is a currency, so what is held comes from the role's money and not from the bag: 5
    // covers a need of 5 but not of 6.
    cellHost.Money(5);
    const struct {
        std::uint16_t item;
        std::int32_t need;
        bool plus;
        const char* text;
        int colour;
    } cases[] = {
        {1001, 5, false, "2/5", 16}, {1001, 2, false, "2/2", 20}, {1, 5, false, "5/5", 20},
        {1, 6, false, "5/6", 16},    {1001, 5, true, "+5", 20},
    };
    stage::TextLabel* count = Label(UICommon::s_strCount);
    for (const auto& c : cases) {
        count->SetColour(kUntouched);
        UICommon::SetItemBaseIcon(cell, c.item, 3, c.need, false, false, true, true, false, false, c.plus, false);
        EXPECT_EQ(count->Text(), c.text) << c.item << " need " << c.need;
        EXPECT_EQ(count->GetColour(), ConfigColour(c.colour)) << c.item << " need " << c.need;
    }
    // Comes last because the earlier cases need the role. Without one the text is still written,
    // but neither of the two colours is chosen.
    cellHost.Drop();
    count->SetColour(kUntouched);
    UICommon::SetItemBaseIcon(cell, 1001, 3, 5, false, false, true, true, false, false, false, false);
    EXPECT_EQ(count->Text(), "0/5") << "no main role: nothing held";
    EXPECT_EQ(count->GetColour(), kUntouched);
}

// Item 2001 hides its count even with the show-count flag set, and shows its name with the name
// flag off. The minus flag brings the count back, in colour 16.
TEST_F(UICommonTest, ExclusiveEquipmentHidesItsCountAndAlwaysShowsItsColouredName) {
    UICommon::SetItemBaseIcon(cell, 2001, 3, 5, false, false, false, true, false, false, false, false);
    EXPECT_FALSE(Shown(UICommon::s_strCount));
    EXPECT_TRUE(Shown(UICommon::s_strName));
    EXPECT_EQ(Label(UICommon::s_strName)->Text(), "[c21]Blade[-]");
    UICommon::SetItemBaseIcon(cell, 2001, 3, 5, false, true, false, true, false, true, false, false);
    EXPECT_EQ(Label(UICommon::s_strCount)->Text(), "5");
    EXPECT_EQ(Label(UICommon::s_strCount)->GetColour(), ConfigColour(16));
    // The name's colour tag follows the quality, c21 for quality 3. A grey cell is coloured as
    // quality 0 whatever was passed, which gives c18.
    EXPECT_EQ(Label(UICommon::s_strName)->Text(), "[c18]Blade[-]") << "grey names take quality 0";

    UICommon::SetItemBaseIcon(cell, 1001, 3, 5, false, false, false, true, false, false, false, false);
    EXPECT_FALSE(Shown(UICommon::s_strName)) << "other items show the name only when asked";
    UICommon::SetItemBaseIcon(cell, 1001, 3, 5, false, false, false, true, true, false, false, false);
    EXPECT_EQ(Label(UICommon::s_strName)->Text(), "[c21]Axe[-]");
}

// The atlas is chosen afresh at each fill: currency 1 moves the icon to the material atlas, and
// the skill book after it must bring the item atlas back.
TEST_F(UICommonTest, GreyTintsBlackAndCurrencyTakesTheMaterialAtlas) {
    // Grey runs first so that the second round proves a normal fill resets the tint to white; a
    // reused cell would otherwise stay dark.
    for (bool gray : {true, false}) {
        UICommon::SetItemBaseIcon(cell, 1001, 3, 1, false, gray, false, true, false, false, false, false);
        const stage::Colour tint = gray ? kGrey : stage::Colour::White();
        EXPECT_EQ(Sprite(UICommon::s_strIcon)->GetColour(), tint) << gray;
        EXPECT_EQ(Sprite(UICommon::s_strGround)->GetColour(), tint) << gray;
    }
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->Atlas(), itemAtlas);
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "icon_1001");
    UICommon::SetItemBaseIcon(cell, 1, 3, 1, false, false, false, true, false, false, false, false);
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->Atlas(), materialAtlas);
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "icon_gold");
    UICommon::SetItemBaseIcon(cell, 3001, 3, 1, false, false, false, true, false, false, false, false);
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "skill_3001") << "a skill book without icon shows its skill's";
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->Atlas(), itemAtlas);

    // The fills so far had no mark, so its node must still be hidden before item 4001 turns it on.
    EXPECT_FALSE(Shown(UICommon::s_strSuiPianIcon));
    // Filled in grey to show that the mark takes the same tint as the icon and frame.
    UICommon::SetItemBaseIcon(cell, 4001, 3, 1, false, true, false, true, false, false, false, false);
    stage::ImageSprite* mark = Sprite(UICommon::s_strSuiPianIcon);
    EXPECT_TRUE(Shown(UICommon::s_strSuiPianIcon));
    EXPECT_EQ(mark->SpriteName(), "mark_4001");
    EXPECT_EQ(mark->Atlas(), itemAtlas) << "the mark keeps its atlas";
    EXPECT_EQ(std::make_pair(mark->Width(), mark->Height()), std::make_pair(60, 61)) << "the sprite's size";
    EXPECT_EQ(mark->GetColour(), kGrey);
}

// The effect is two things that must change together, the node's active state and the component's
// enabled state, so both are checked after each fill.
TEST_F(UICommonTest, TheEffectFollowsItsFlagAndIsSwitchedOffWithoutIt) {
    UIEffectCtrl* effect = Effect();
    UICommon::SetItemBaseIcon(cell, 1001, 3, 1, true, false, false, true, false, false, false, false);
    EXPECT_TRUE(Shown(UICommon::s_strTextureEffect));
    EXPECT_TRUE(effect->Enabled());
    UICommon::SetItemBaseIcon(cell, 1001, 3, 1, false, false, false, true, false, false, false, false);
    EXPECT_FALSE(Shown(UICommon::s_strTextureEffect));
    EXPECT_FALSE(effect->Enabled());
    // The fill before has already switched the effect off. It is turned on by hand here, or the
    // check after the icon-name form would pass without that form doing anything.
    effect->SetEnabled(true);
    UICommon::SetItemBaseIcon(cell, std::string("icon_1001"), 3, eShowType_Item, 1, false, false, true, false, false,
                              std::string("Sword"));
    EXPECT_FALSE(effect->Enabled()) << "the icon-name form switches it off";
    EXPECT_FALSE(effect->IsPlaying());
    // The icon-name form has no row to take these parts from, so it hides them.
    for (const char* hidden : {UICommon::s_strLock, UICommon::s_strIntensify, UICommon::s_strSuiPianIcon}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_EQ(Label(UICommon::s_strName)->Text(), "Sword");
}

// Each round first fills the cell with item 2001, with effect and name on, so that clearing has
// something to remove. The round without unlock comes second and must also hide the name and lock
// texts that the first round showed.
TEST_F(UICommonTest, ClearingEmptiesTheCellAndAnUnlockedCellReadsThreeQuestionMarks) {
    for (bool unlock : {true, false}) {
        UICommon::SetItemBaseIcon(cell, 2001, 3, 1, true, false, false, true, true, false, false, true);
        ASSERT_NE(UICommon::s_records.s_pItemCom, nullptr);
        UICommon::ClearItemIcon(cell, true, unlock);
        // Clearing drops the remembered item row too, so code that reads the record afterwards
        // finds null and not the row of the item that was just removed.
        EXPECT_EQ(UICommon::s_records.s_pItemCom, nullptr);
        EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "QualityBg1");
        EXPECT_TRUE(Shown(UICommon::s_strGround));
        EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "");
        EXPECT_EQ(Sprite(UICommon::s_strIcon)->Atlas(), nullptr);
        for (const char* hidden : {UICommon::s_strIcon, UICommon::s_strSuiPianIcon, UICommon::s_strCount,
                                   UICommon::s_strTextureEffect, UICommon::s_strIntensify}) {
            EXPECT_FALSE(Shown(hidden)) << hidden;
        }
        EXPECT_EQ(Shown(UICommon::s_strName), unlock);
        EXPECT_EQ(Shown(UICommon::s_strLock), unlock);
        if (unlock) {
            EXPECT_EQ(Label(UICommon::s_strName)->Text(), "???");
            EXPECT_EQ(Label(UICommon::s_strLock)->Text(), "???");
        }
    }
    EXPECT_FALSE(Effect()->Enabled());
    EXPECT_FALSE(Effect()->IsPlaying());
    // The second argument decides the frame: true leaves QualityBg1 as the look of an empty slot,
    // false empties and hides the frame as well.
    UICommon::ClearItemIcon(cell, false, false);
    EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "");
    EXPECT_FALSE(Shown(UICommon::s_strGround));
}

// Every failing call uses a number of its own, from 999 down to 993, so a message can be traced to
// the call that wrote it. The order of the messages is checked too.
TEST_F(UICommonTest, MissingRowsAreReportedAndLeaveTheCellAsItWas) {
    stage::LogCapture log;
    Sprite(UICommon::s_strIcon)->SetSpriteName("before");
    UICommon::SetItemBaseIcon(cell, 999, 3, 1, true, false, false, true, true, false, false, true);
    UICommon::SetShopItemBaseIcon(cell, 999, 3, 1, false, true, false, false, false);
    UICommon::SetCartShopItemBaseIcon(cell, 998, 3, 1, false, true, false, false, false);
    UICommon::SetSecretShopItemBaseIcon(cell, 997, 3, 1, false, true, false, false, false);
    UICommon::SetTournShopItemBaseIcon(cell, 996, 3, 1, false, true, false, false, false);
    UICommon::SetUISpriteIcon(Sprite(UICommon::s_strIcon), 995, "", true);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"error itemid : 999", "error Shopitemid : 999",
                                                        "error CartShopitemid : 998", "error SecretShopitemid : 997",
                                                        "error TournShopitemid : 996", "error itemid : 995"}));
    // The level depends on the form: these six report a missing row as a warning, while the bag
    // item and custom skill forms below report it as an error.
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 6u);
    // Emptied so that the second batch is compared and counted by itself.
    log.Clear();
    UICommon::SetItemBaseIcon(cell, 994, nullptr, true, true, true, false, true, false);
    // The skill must exist for the next call to get as far as looking up item 993; without it the
    // form returns silently, as the call with skill 8 does.
    CustomSkill(9, 3, 1001);
    UICommon::SetItemBaseIcon_Custom(cell, 9, 993, true, true, false);
    UICommon::SetItemBaseIcon_Custom(cell, 8, 1001, true, true, false);  // no such skill: silent
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"error itemid : 994", "error itemid : 993"}));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
    // Each call failed before its icon step, so the marker set at the start is still there.
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "before");
}

// 65537 is 65536 + 1, so its low sixteen bits are 1 and the cell shows the currency row. The
// record holds row 1, which proves that the narrowed number was the one looked up.
TEST_F(UICommonTest, ItemNumbersAreSixteenBits) {
    // Read at run time because a compiler may flag a constant that does not fit sixteen bits.
    const std::int32_t wide = std::stoi("65537");  // a number from a screen's own data
    UICommon::SetItemBaseIcon(cell, wide, 3, 1, false, false, false, true, false, false,
                              false, false);
    EXPECT_EQ(UICommon::s_records.s_pItemCom->m_nID, 1);
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "icon_gold");
}

TEST_F(UICommonTest, TheIconNameAndShopFormsReadNoRowALastLookupLeft) {
    // A suit row looked up last by another cell: the icon-name form's effect
    // stays off, and the exclusive equipment does not hide a shop count.
    stage::SceneNode* other = MakeCell("Other");
    // Filling the other cell leaves row 2001 in the shared record. The assertion after it makes
    // sure that the trap is set before the forms under test run.
    UICommon::SetItemBaseIcon(other, 2001, 3, 1, false, false, false, true, false, false, false, false);
    ASSERT_TRUE(UICommon::s_records.s_pItemCom->IsSuit());
    UICommon::SetItemBaseIcon(cell, std::string("icon_2001"), 3, eShowType_Item, 1, false, false, true, false, false,
                              std::string("Blade"));
    EXPECT_FALSE(Effect()->Enabled());
    for (Form f : kShopForms) {
        // showCount is off, yet the shop forms still show the count. A form that read the leftover
        // row would hide it, as the item form does for 2001.
        Fill(f, {.count = 2, .showCount = false});
        EXPECT_TRUE(Shown(UICommon::s_strCount)) << Name(f);
        EXPECT_EQ(Label(UICommon::s_strCount)->Text(), "2") << Name(f);
    }
    // The shop forms keep the rows they looked up in records of their own, so the shop's row 11 is
    // still there after the other three forms have run.
    EXPECT_EQ(UICommon::s_records.s_pShopItemCom->m_nID, 11);
    EXPECT_EQ(UICommon::s_records.s_pTournShopItemCom->m_nID, 14);
}

// The row comes from the number passed in, while quality, count and level come from the item. The
// text takes the level when show is set, and one more when next is set too: level 3 reads "+3" and
// level 4 reads "+5".
TEST_F(UICommonTest, TheBagItemFormTakesQualityCountAndIntensifyFromTheItem) {
    // The cap decides when there is no next level: at 4 the next is 5, at 5 there is none and the
    // label keeps its old text. It must be set before the first fill.
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 5;
    CCharItem item;
    item.m_nItemID = 1001;
    item.m_nQuality = 2;
    item.m_nItemCount = 4;
    const struct {
        std::int32_t level;
        bool show, next;
        bool shown;
        // Text and visibility are decided apart. Level 0 with show and next writes "+1" into a
        // label that stays hidden, and level 3 with next alone shows the label without writing it.
        const char* text;
    } cases[] = {
        {3, true, false, true, "+3"}, {0, true, false, false, "before"}, {3, false, true, true, "before"},
        {4, true, true, true, "+5"},  {5, true, true, true, "before"}, {0, true, true, false, "+1"},
    };
    for (const auto& c : cases) {
        item.m_nQiangHuaLevel = c.level;
        Label(UICommon::s_strIntensify)->SetText("before");
        UICommon::SetItemBaseIcon(cell, 1001, &item, false, false, c.show, c.next, true, false);
        const std::string what = std::to_string(c.level) + (c.show ? " show" : "") + (c.next ? " next" : "");
        // The item form shows the label exactly when the level is above 0.
        EXPECT_EQ(Shown(UICommon::s_strIntensify), c.level > 0) << what;
        EXPECT_EQ(Label(UICommon::s_strIntensify)->Text(), c.text) << what;
    }
    EXPECT_EQ(Label(UICommon::s_strCount)->Text(), "4");
    EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "QualityBg2");
    // The last flag asks for the frame one quality up: the item has 2, so QualityBg3 is expected.
    UICommon::SetItemBaseIcon(cell, 1001, &item, false, false, false, false, true, true);
    EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "QualityBg3") << "the next upgrade";

    // The item still holds quality 2 and count 4, but this number makes the form ignore both and
    // show frame 1 and count 0. A null item gives the same frame.
    item.m_nItemID = 0xFFFF;  // an empty slot
    UICommon::SetItemBaseIcon(cell, 1001, &item, false, false, true, false, true, false);
    EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "QualityBg1");
    EXPECT_EQ(Label(UICommon::s_strCount)->Text(), "0");
    UICommon::SetItemBaseIcon(cell, 1001, nullptr, false, false, true, false, true, false);
    EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "QualityBg1");
}

// The item's nOnlyInt leads to the skill with that id, and from there on the skill's quality and
// name replace those of row 5001.
TEST_F(UICommonTest, ACustomSkillShowsItsOwnQualityIconAndName) {
    CustomSkill(77, 3, 3001);
    CCharItem item;
    item.m_nItemID = 5001;
    item.nOnlyInt = 77;
    UICommon::SetItemBaseIcon(cell, 5001, &item, true, true, false, false, true, false);
    EXPECT_EQ(Sprite(UICommon::s_strGround)->SpriteName(), "QualityBg3");
    // The skill's icon field is an item number. Row 3001 has no icon of its own, so the lookup
    // goes one step further, to the skill of that book.
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "skill_3001") << "the icon of the skill's icon item";
    EXPECT_FALSE(Shown(UICommon::s_strCount));
    EXPECT_EQ(Label(UICommon::s_strName)->Text(), "[c21]Palm") << "by the skill's name";
    EXPECT_TRUE(Effect()->Enabled());
    // Looking up the icon's item must not replace the remembered row: it is still 5001 and not
    // 3001.
    EXPECT_EQ(UICommon::s_records.s_pItemCom->m_nID, 5001);

    // Depends on the fill above, which left skill_3001 in the sprite. An icon number without a row
    // writes nothing, so that name stays.
    CustomSkill(78, 2, 12345);  // no icon item: the icon keeps its sprite
    UICommon::SetItemBaseIcon_Custom(cell, 78, 5001, false, false, true);
    EXPECT_EQ(Sprite(UICommon::s_strIcon)->SpriteName(), "skill_3001");
}

// The atlas is set just on request, so the call without it runs first, while the sprite still has
// none. The text argument plays no part in the icon that is chosen.
TEST_F(UICommonTest, ASpriteTakesTheItemIconAndItsAtlasWhenAsked) {
    auto* sprite = fx.GetWorld().CreateNode("Loose")->AddComponent<stage::ImageSprite>();
    UICommon::SetUISpriteIcon(sprite, 1001, "ignored", false);
    EXPECT_EQ(sprite->SpriteName(), "icon_1001");
    EXPECT_EQ(sprite->Atlas(), nullptr);
    UICommon::SetUISpriteIcon(sprite, 1001, "ignored", true);
    EXPECT_EQ(sprite->Atlas(), itemAtlas);
    UICommon::SetUISpriteIcon(nullptr, 1001, "", true);
}

// The inactive label is created first, so a search that took the first label of any state would
// colour it and miss the visible one.
TEST_F(UICommonTest, ButtonColoursByType) {
    stage::SceneNode* button = fx.GetWorld().CreateNode("Button");
    auto* hidden = fx.GetWorld().CreateNode("Hidden", button);
    hidden->AddComponent<stage::TextLabel>();
    hidden->SetActive(false);
    auto* label = fx.GetWorld().CreateNode("Label", button)->AddComponent<stage::TextLabel>();
    const struct {
        eButtonColorType type;
        bool enabled;
        // An outline of -1 means that the type must leave the effect colour alone; eType_VPRc is
        // the one type in the table that sets it.
        int colour, outline;
    } cases[] = {
        {eType_GrayBtn, true, 1, -1},    {eType_GrayBtn, false, 53, -1},   {eType_ToggleBtn, true, 45, -1},
        {eType_ToggleBtn, false, 44, -1}, {eType_ToggleBtnEx, true, 31, -1}, {eType_ToggleBtnEx, false, 30, -1},
        {eType_VPRc, true, 13, 14},       {eType_VPRc, false, 11, 12},       {eType_EquipBtn, true, 39, -1},
        {eType_EquipBtn, false, 38, -1},
    };
    for (const auto& c : cases) {
        // All cases share one label, so both colours are reset, or a value from the case before
        // could pass for the current one.
        label->SetColour(kUntouched);
        label->SetEffectColour(kUntouched);
        UICommon::SetButtonColor(button, c.enabled, c.type);
        EXPECT_EQ(label->GetColour(), ConfigColour(c.colour)) << c.type << " " << c.enabled;
        EXPECT_EQ(label->EffectColour(), c.outline < 0 ? kUntouched : ConfigColour(c.outline)) << c.type;
    }
    // This type colours by gradient, with a top and bottom pair for each state: 49 and 50 when
    // enabled, 51 and 52 when not.
    for (bool enabled : {true, false}) {
        UICommon::SetButtonColor(button, enabled, eType_SubPageBtn1);
        EXPECT_TRUE(label->Gradient());
        EXPECT_EQ(label->GradientTop(), ConfigColour(enabled ? 49 : 51));
        EXPECT_EQ(label->GradientBottom(), ConfigColour(enabled ? 50 : 52));
    }
    // The reset makes a change visible: a type with no colours of its own must leave the label as
    // it is.
    label->SetColour(kUntouched);
    UICommon::SetButtonColor(button, true, eType_ButonMax);
    EXPECT_EQ(label->GetColour(), kUntouched);
}

// The child that was found is kept in a shared record. A cell without one must set that record to
// null, or later code would go on with the dot of the cell before.
TEST_F(UICommonTest, TheRedDotChangesOnlyWhenItDiffers) {
    stage::SceneNode* dot = Child(UICommon::s_strAlert);
    UICommon::ShowAlert(cell, false);
    EXPECT_FALSE(dot->ActiveSelf());
    EXPECT_EQ(UICommon::s_records.s_transTemp.Get(), dot);
    UICommon::ShowAlert(cell, true);
    EXPECT_TRUE(dot->ActiveSelf());
    UICommon::ShowAlert(fx.GetWorld().CreateNode("NoDot"), true);
    EXPECT_EQ(UICommon::s_records.s_transTemp.Get(), nullptr);
}

TEST_F(UICommonTest, ARewardCellFillsItselfWithAnItemOrAHero) {
    stage::SceneNode* reward = MakeCell("Reward");
    auto* ctrl = reward->AddComponent<ShowItemCtrl>();
    // The component's sprite fields are read after a step has let it start up. They are asserted
    // because the updates below draw into those sprites.
    fx.Step(1);
    ASSERT_EQ(ctrl->m_Item_Icon.Get(), Sprite(UICommon::s_strIcon, reward));
    ASSERT_EQ(ctrl->m_Item_Quality.Get(), Sprite(UICommon::s_strGround, reward));
    // UpdateData is given no quality, so the frame comes from the row itself.
    ctrl->UpdateData(1001, 6);
    EXPECT_EQ(Sprite(UICommon::s_strGround, reward)->SpriteName(), "QualityBg3") << "the first quality of the row";
    EXPECT_EQ(Label(UICommon::s_strCount, reward)->Text(), "6");
    EXPECT_EQ(std::make_pair(ctrl->GetItemID(), ctrl->GetItemCount()), std::make_pair(1001, 6));

    // A hero uses the same two fields as an item: the id becomes the hero's number and the count
    // 1, so the 1001 and 6 from before must be gone.
    ctrl->UpdateHeroData(7);
    EXPECT_EQ(Sprite(UICommon::s_strIcon, reward)->SpriteName(), "head_7");
    EXPECT_NE(Sprite(UICommon::s_strIcon, reward)->Atlas(), nullptr);
    EXPECT_EQ(Sprite(UICommon::s_strGround, reward)->SpriteName(),
              "QualityBg" + std::to_string(CHeroTable::Instance()->GetHeroPair(7)->GetQuality()));
    EXPECT_EQ(std::make_pair(ctrl->GetItemID(), ctrl->GetItemCount()), std::make_pair(7, 1));

    // An unknown hero empties the cell and hides it, and both numbers go back to 0 so that the
    // last hero cannot be read from it.
    ctrl->UpdateHeroData(8);  // no such hero
    EXPECT_FALSE(reward->ActiveSelf());
    EXPECT_EQ(std::make_pair(ctrl->GetItemID(), ctrl->GetItemCount()), std::make_pair(0, 0));
    EXPECT_EQ(Sprite(UICommon::s_strGround, reward)->SpriteName(), "QualityBg1");
    // The cell was hidden by the call before. It is shown again so that the last check proves item
    // 0 hides it, even with a count of 3.
    reward->SetActive(true);
    ctrl->UpdateData(0, 3);
    EXPECT_FALSE(reward->ActiveSelf());
}

}  // namespace
