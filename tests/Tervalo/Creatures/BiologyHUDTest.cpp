// Creature plates on the shipped plate template: the pool, the name and
// its colour, titles, status icons, the height of the parts, mirroring,
// the click on the state object, a malformed template, and the chat bubble.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/SpriteFrameAnimation.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/UISceneCreatureChatCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureStateCtrl.h"
#include "Tervalo/GameState/GameState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/Tervalo/Creatures/PlateTemplateSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

nlohmann::json TemplateDocument() { return platetest::PlateTemplateDocument(); }

// Each test starts with a freshly loaded template registered as the plate logic, which
// CreateBiologyHUD then copies. Load can be called again to put another template in its place.
class CreaturePlateTest : public logictest::LogicFixture {
protected:
    // Plates, game state and configuration are kept in statics, so they are reset before the
    // template is loaded. The names of new plates count from 0 only because of this.
    void SetUp() override {
        LogicFixture::SetUp();
        BiologyHUDLogic::ResetStatics();
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        GlobleConfig::ResetToDefaults();
        // The status icon test reads the width of 30 back from a sprite that was set by name.
        auto atlas = std::make_shared<stage::SpriteAtlas>("CreatureHUD");
        for (const char* n : {"buff", "poison", "hp_bg", "hp_fg", "bubble"}) {
            atlas->AddSprite(stage::SpriteAtlas::Sprite{.name = n, .width = 30, .height = 12});
        }
        stage::AtlasLibrary::GetInstance().Add(atlas);
        Load(TemplateDocument());
    }
    // CommonXML is reset here as well, since the height test writes its map range. The base
    // tear-down runs last because it ends what the others stand on.
    void TearDown() override {
        BiologyHUDLogic::ResetStatics();
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        CommonXML::ResetInstance();
        GlobleConfig::ResetToDefaults();
        LogicFixture::TearDown();
    }
    // Destroys the earlier parent and all below it first, so one template is in place at a time.
    // Pointers into the old tree, root among them, are replaced here and must not be kept by a
    // test across a second call.
    void Load(const nlohmann::json& doc) {
        auto tmpl = stage::NodeDocumentLoader().Load(doc, "plate");
        ASSERT_NE(tmpl, nullptr);
        if (parent) stage::World::GetInstance().DestroyImmediate(parent);
        parent = stage::World::GetInstance().CreateNode("HUDParent");
        root = stage::World::GetInstance().Instantiate(*tmpl, parent);
        root->GetPlacement().SetLocalScale({720.0f, 720.0f, 720.0f});
        registered = std::make_shared<BiologyHUDLogic>();
        registered->InitLogic("BiologyHUD");
        // The registry gets a plain pointer and does not own the logic. The registered member
        // keeps it alive for the length of the test.
        host->registry[eUI_BiologyHUD] = registered.get();
        // A cached lookup could still answer with the logic of an earlier template, so the caches
        // are dropped after each change of the registry.
        LogicInstanceCaches::ResetCaches();
    }
    // Name and State dereference the part without a check. They are for plates of the full
    // template, not for the malformed one, whose parts are missing.
    static UISceneCreatureNameCtrl& Name(const BiologyHUDLogic::Ptr& p) { return *p->m_BiologyUI.m_uiCreatureNameCtrl; }
    static UISceneCreatureStateCtrl& State(const BiologyHUDLogic::Ptr& p) { return *p->m_BiologyUI.m_uiCreatureStateCtrl; }
    // Reads the node's own flag, not whether its parents are shown, and counts an empty reference
    // as off.
    static bool On(const stage::NodeRef& r) { return r.Get() && r.Get()->ActiveSelf(); }

    stage::SceneNode* parent = nullptr;
    stage::SceneNode* root = nullptr;
    std::shared_ptr<BiologyHUDLogic> registered;
};

// A removed plate goes to the pool and is given out again as the same object. Its visibility and
// its hit point bar start afresh, while the scale set on it stays.
TEST_F(CreaturePlateTest, NewPlatesAreNamedCopiesAndComeBackFromThePool) {
    auto a = BiologyHUDLogic::CreateBiologyHUD();
    auto b = BiologyHUDLogic::CreateBiologyHUD();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetRootObj()->Name(), "scene_creature0");
    EXPECT_EQ(b->GetRootObj()->Name(), "scene_creature1");
    EXPECT_EQ(a->GetRootObj()->Parent(), parent);
    ASSERT_NE(a->m_BiologyUI.m_uiCreatureNameCtrl, nullptr);
    ASSERT_NE(a->m_BiologyUI.m_uiCreatureStateCtrl, nullptr);
    a->SetScale(2.0f);
    // SetScale stores the value without touching the node at once: the node still reads 1, and the
    // 2 is found in m_vecScale at the end of the test.
    EXPECT_EQ(a->GetRootObj()->GetPlacement().LocalScale(), stage::Vector3(1.0f));
    // The hit point object has to be placed before UpdateHPInfo can move the bar, as the next test
    // shows from the other side.
    a->GetStateObject("hp", {0.0f, 5.0f, 0.0f});
    a->UpdateHPInfo(0.25f, 100);
    EXPECT_FLOAT_EQ(State(a).SliderHp()->Value(), 0.25f);
    a->ShowState(false);
    // Remove empties the pointer it is given, so the address is saved first for the comparison
    // with the plate that comes back.
    BiologyHUDLogic* raw = a.get();
    BiologyHUDLogic::Remove(a);
    EXPECT_FALSE(a);
    ASSERT_EQ(BiologyHUDLogic::Pool().size(), 1u);
    EXPECT_FALSE(raw->GetRootObj()->ActiveSelf());
    auto again = BiologyHUDLogic::CreateBiologyHUD();
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->IsShowState());
    // The bar was left at 0.25. A creature that takes a used plate must not start with the hit
    // points of the one before it.
    EXPECT_FLOAT_EQ(State(again).SliderHp()->Value(), 1.0f);
    EXPECT_TRUE(again->GetRootObj()->ActiveSelf());
    EXPECT_EQ(again->m_vecScale, stage::Vector3(2.0f)) << "the base scale is kept";
    registered->UnInitLogic();
}

// Drives the plate through its creature: 30 of 120 hit points make the bar 0.25. Coming into sight
// undoes both the hidden name and the leaving of the scene, and Destroy gives the plate back.
TEST_F(CreaturePlateTest, CreatureHitPointsSightAndDestroy) {
    auto c = std::make_shared<crttest::TestCreature>(5);
    c->fight = std::make_shared<CFormularData>();
    c->fight->m_charattr = std::make_shared<CCharAttr>();
    c->fight->m_charattr->SetCharAttr(eCharAttr_HP, 30);
    c->fight->m_charattr->SetCharAttr(eCharAttr_HPMax, 120);
    c->m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    ASSERT_TRUE(c->m_NameModule);
    c->UpdateHp();
    // The bar keeps its full value until the object exists, so UpdateHp has to be called again
    // after it is placed.
    EXPECT_FLOAT_EQ(State(c->m_NameModule).SliderHp()->Value(), 1.0f) << "no hit-point object placed yet";
    c->m_NameModule->GetStateObject("hp", {0.0f, 0.0f, 0.0f});
    c->UpdateHp();
    EXPECT_FLOAT_EQ(State(c->m_NameModule).SliderHp()->Value(), 0.25f);
    c->m_NameModule->SetNameVisible(false);
    c->LeaveScene();
    c->OnMsgEnterMySight();
    EXPECT_FALSE(c->IsDisAppear());
    EXPECT_TRUE(c->m_NameModule->IsNameVisible());
    // The creature holds the plate through m_NameModule, which must be empty afterwards. Otherwise
    // two creatures could end up with one pooled plate.
    c->Destroy();
    EXPECT_FALSE(c->m_NameModule);
    EXPECT_EQ(BiologyHUDLogic::Pool().size(), 1u) << "the plate went back to the pool";
}

TEST_F(CreaturePlateTest, NoTemplateNoPlate) {
    // The registry and the caches must both be emptied, or the logic that SetUp registered could
    // still be found.
    host->registry.clear();
    LogicInstanceCaches::ResetCaches();
    EXPECT_EQ(BiologyHUDLogic::CreateBiologyHUD(), nullptr);
    BiologyHUDLogic::Ptr none;
    // An empty pointer is allowed here. The check is simply that the call returns.
    BiologyHUDLogic::Remove(none);
}

// A label text is the colour code, the name and then "[-]". SetNameColor changes what is shown but
// not the stored colour, so the next name without a colour of its own goes back to [ff0000].
TEST_F(CreaturePlateTest, NameColours) {
    auto p = BiologyHUDLogic::CreateBiologyHUD();
    p->CreateCreatureName("Wolf", "[ff0000]", {0.0f, 10.0f, 0.0f});
    stage::TextLabel* label = Name(p).NameText();
    EXPECT_EQ(label->Text(), "[ff0000]Wolf[-]");
    // The name node is renamed after the creature too, so a lookup by node name has to use the
    // creature's name.
    EXPECT_EQ(Name(p).m_nameGO.Get()->Name(), "Wolf");
    p->SetNameColor(std::string("[00ff00]"));
    EXPECT_EQ(label->Text(), "[00ff00]Wolf[-]");
    p->ChangeCreatureName("Fox");
    EXPECT_EQ(label->Text(), "[ff0000]Fox[-]") << "the colour stored before";
    p->ChangeCreatureName("Fox", "[0000ff]");
    EXPECT_EQ(label->Text(), "[0000ff]Fox[-]");
    // The master's name is put in round brackets inside the colour code.
    p->CreateMasterName("Ann", "[ffffff]", {0.0f, -20.0f, 0.0f});
    EXPECT_EQ(Name(p).m_masterName.Get()->GetComponent<stage::TextLabel>()->Text(), "[ffffff](Ann)[-]");
}

// The second title must undo the first: its text and battlefield picture come on and the texture
// goes off.
TEST_F(CreaturePlateTest, Titles) {
    auto p = BiologyHUDLogic::CreateBiologyHUD();
    // The y of 10 is the base for the heights checked below, where a title stands above the name
    // by the font size and a gap.
    p->CreateCreatureName("Wolf", "", {0.0f, 10.0f, 0.0f});
    auto& n = Name(p);
    p->CreateTitle("title_tex", true, false, true);
    EXPECT_TRUE(On(n.m_texture_repute));
    EXPECT_FALSE(On(n.m_pic_repute));
    EXPECT_FALSE(On(n.m_text_repute));
    // Read from the label so that the test holds for whatever size the template uses. With a size
    // of 20 the texture would stand at 10 + 20 + 60 = 90 and the text at 10 + 20 + 5 = 35.
    const int font = n.m_text_repute.Get()->GetComponent<stage::TextLabel>()->FontSize();
    EXPECT_FLOAT_EQ(n.m_texture_repute.Get()->GetPlacement().LocalPosition().y, 10.0f + font + 60.0f);
    p->CreateTitle("Hero", false, true, false);
    EXPECT_TRUE(On(n.m_text_repute));
    EXPECT_FALSE(On(n.m_texture_repute));
    EXPECT_TRUE(On(n.m_pic_battlefield));
    EXPECT_EQ(n.m_pic_battlefield.Get()->GetComponent<stage::ImageSprite>()->SpriteName(), "Hero");
    EXPECT_FLOAT_EQ(n.m_text_repute.Get()->GetPlacement().LocalPosition().y, 10.0f + font + 5.0f);
}

// UpdateShowPos picks the height from the game state, the main camera and the map. A change of any
// of them has no effect on the plate until it is called again, hence the call before each check.
TEST_F(CreaturePlateTest, HeightOfTheNamePartsByGameState) {
    auto p = BiologyHUDLogic::CreateBiologyHUD();
    stage::SceneNode* nameParent = Name(p).m_nameParent.Get();
    GameState::GetInstance().SetGameState(GameState::eFight);
    p->UpdateShowPos();
    EXPECT_FLOAT_EQ(nameParent->GetPlacement().LocalPosition().y, 20.0f);
    GameState::GetInstance().SetGameState(GameState::eGame);
    p->UpdateShowPos();
    EXPECT_FLOAT_EQ(nameParent->GetPlacement().LocalPosition().y, 100.0f) << "no main camera";
    stage::SceneNode* cam = stage::World::GetInstance().CreateNode("cam");
    // The tag is what makes this the main camera. With it and a size of 12 the height falls from
    // 100 to 95.
    cam->SetTag(stage::CameraView::kMainCameraTag);
    cam->AddComponent<stage::CameraView>()->SetOrthographicSize(12.0f);
    for (const GameState::eGameState s : {GameState::eGame, GameState::eProbe, GameState::eTreasureHouse, GameState::ePetProbe}) {
        GameState::GetInstance().SetGameState(s);
        p->UpdateShowPos();
        EXPECT_FLOAT_EQ(nameParent->GetPlacement().LocalPosition().y, 95.0f) << s;
    }
    // The same state gave 20 at the start of the test. What differs now is the map: 31 lies
    // between the start 30 and the end 40.
    GameState::GetInstance().SetGameState(GameState::eFight);
    CommonXML::Instance().m_nStartMapID = 30;
    CommonXML::Instance().m_nEndMapID = 40;
    GameState::GetInstance().SetCurMapID(31);
    p->UpdateShowPos();
    EXPECT_FLOAT_EQ(nameParent->GetPlacement().LocalPosition().y, 95.0f) << "a ManWang map";
    // The first flag picks the side, -20 for true and 20 for false, and moves the name part and
    // the state panel together. The second flag as false, further down, turns the bar to fill from
    // top to bottom.
    p->InverseSilder(true, true);
    EXPECT_FLOAT_EQ(nameParent->GetPlacement().LocalPosition().x, -20.0f);
    EXPECT_FLOAT_EQ(State(p).m_transPanel.Get()->GetPlacement().LocalPosition().x, -20.0f);
    p->InverseSilder(false, true);
    EXPECT_FLOAT_EQ(nameParent->GetPlacement().LocalPosition().x, 20.0f);
    // The height is 95 before and after, yet the call must still bring x back to 0 on both parts.
    // Skipping the update for an unchanged height would leave the plate shifted after a turn.
    p->UpdateShowPos();
    EXPECT_FLOAT_EQ(nameParent->GetPlacement().LocalPosition().x, 0.0f) << "the same height, after a turn";
    EXPECT_FLOAT_EQ(State(p).m_transPanel.Get()->GetPlacement().LocalPosition().x, 0.0f);
    p->InverseSilder(true, false);
    EXPECT_EQ(State(p).SliderHp()->GetFillDirection(), stage::ProgressBar::FillDirection::TopToBottom);
}

// Status pictures are set by index, while effect pictures take the first one that is off. When
// none is free, the first is overwritten.
TEST_F(CreaturePlateTest, StatusIcons) {
    auto p = BiologyHUDLogic::CreateBiologyHUD();
    auto& n = Name(p);
    p->SetStatusPic(2, "buff", true);
    EXPECT_TRUE(On(n.m_pic_status[2]));
    // Five sprites have the indexes 0 to 4, so 5 is one past the end and -1 is before the start.
    // Both calls must be ignored.
    p->SetStatusPic(5, "buff", true);   // past the five sprites
    p->SetStatusPic(-1, "buff", true);
    // Turns every effect sprite on so that no free one is left, and the old name below makes the
    // replacement visible.
    for (std::size_t i = 0; i < n.m_pic_statusEff.size(); ++i) n.m_pic_statusEff[i].Get()->SetActive(true);
    n.m_pic_statusEff[0].Get()->GetComponent<stage::ImageSprite>()->SetSpriteName("old");
    p->SetStatusEffPic("poison");
    auto* first = n.m_pic_statusEff[0].Get()->GetComponent<stage::ImageSprite>();
    EXPECT_EQ(first->SpriteName(), "poison") << "all shown: the first is replaced";
    // The sprite takes the size of the atlas entry, which SetUp made 30 wide.
    EXPECT_EQ(first->Width(), 30);
    EXPECT_TRUE(On(n.m_frame_statusEff));
    p->ClearStateEffect();
    EXPECT_FALSE(On(n.m_pic_statusEff[1]));
    // After the clearing the first sprite is free again, so the new picture goes there and not to
    // a later one.
    p->SetStatusEffPic("buff");
    EXPECT_EQ(n.m_pic_statusEff[0].Get()->GetComponent<stage::ImageSprite>()->SpriteName(), "buff");
}

TEST_F(CreaturePlateTest, ClickOnTheStateObjectIsLogged) {
    auto p = BiologyHUDLogic::CreateBiologyHUD();
    p->RegisterAllEventNotify();
    stage::LogCapture logs;
    // Copies are numbered, so the path is built from the plate's own name. The click reaches the
    // handler because RegisterAllEventNotify was called first.
    fx.Router().SimulateClick(p->GetRootObj()->Name() + "/StatePart/Panel/StateObject");
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Info, "StateObject执行了控件的相应函数"));
}

TEST_F(CreaturePlateTest, MalformedTemplateDoesNothing) {
    // A template without its parts and sprites.
    Load(nlohmann::json::parse(R"({"format": "stage.nodes/1", "root": {"name": "BiologyHUD", "children": [
        {"name": "NamePart", "components": [{"type": "UISceneCreatureNameCtrl", "settings": {
            "m_pic_statusEff": ["Missing"]}}]}]}})"));
    // A plate is still created from this template. Each call after it meets a missing part or
    // sprite and must return without effect, which is why most of them have no check of their own.
    auto p = BiologyHUDLogic::CreateBiologyHUD();
    ASSERT_TRUE(p);
    p->CreateCreatureName("Wolf", "[ff0000]", {0.0f, 0.0f, 0.0f});
    p->CreateTitle("t", false, true, false);
    p->SetStatusEffPic("poison");
    p->SetStatusPic(0, "buff", true);
    p->GetStateObject("hp", {0.0f, 0.0f, 0.0f});
    p->UpdateHPInfo(0.5f, 1);
    p->InverseSilder(true, true);
    p->UpdateShowPos();
    EXPECT_FALSE(p->IsShowState());
    BiologyHUDLogic::Remove(p);
}

// Works on the chat part of the template itself and not on a plate copy, so no plate has to be
// created.
class CreatureChatTest : public CreaturePlateTest {
protected:
    UISceneCreatureChatCtrl& Chat() {
        return *root->FindChild("Chat")->GetComponent<UISceneCreatureChatCtrl>();
    }
    // Null until the first text is shown. A new text brings a new bubble node, so pointers to
    // parts of the old one have to be fetched again.
    stage::SceneNode* Bubble() { return Chat().lastItem.Get(); }
    // Measures with the font and size of the template's own label, so the expected widths follow
    // the template.
    float Width(const std::string& text) {
        auto* label = root->FindChild("Chat/ChatText")->GetComponent<stage::TextLabel>();
        stage::TextMeasure::Style style;
        style.font = label->Font();
        style.fontSize = label->FontSize();
        return stage::TextMeasure(style).LineWidth(text);
    }
};

TEST_F(CreatureChatTest, IconCodesAndPlainText) {
    const auto layout = Chat().LayOut("hi/e012");
    ASSERT_EQ(layout.icons.size(), 1u);
    EXPECT_EQ(layout.icons[0].number, 12);
    EXPECT_EQ(layout.icons[0].line, 0u);
    EXPECT_EQ(layout.lines, std::vector<std::string>{"hi" + std::string(10, ' ')});
    EXPECT_TRUE(layout.marked[0]);
    // Letters after "/e", and a code cut by the end of the text, are text.
    EXPECT_TRUE(Chat().LayOut("a/eabc").icons.empty());
    EXPECT_EQ(Chat().LayOut("a/eabc").lines, std::vector<std::string>{"a/eabc"});
    EXPECT_TRUE(Chat().LayOut("a/e01").icons.empty());
}

// The text width is held between 30 and 120 and gets 40 of margin, so a bubble is 70 to 160 wide.
// The height is 18 for each line plus 30 and 14, or 62 for one line.
TEST_F(CreatureChatTest, BubbleSizes) {
    Chat().CreatureSceneChat("hello");
    ASSERT_NE(Bubble(), nullptr);
    auto* bg = Bubble()->FindChild("bg")->GetComponent<stage::ImageSprite>();
    // Rounded to the nearest whole number before the clamp. Cutting off the fraction instead could
    // make the expected width one too small.
    const int w = static_cast<int>(std::nearbyint(Width("hello")));
    EXPECT_EQ(bg->Width(), std::clamp(w, 30, 120) + 40);
    EXPECT_EQ(bg->Height(), 18 + 30 + 14);
    // A wrapped text takes the full width.
    std::string longText(200, 'm');
    Chat().CreatureSceneChat(longText);
    bg = Bubble()->FindChild("bg")->GetComponent<stage::ImageSprite>();
    // The upper limit of 120 plus the margin of 40.
    EXPECT_EQ(bg->Width(), 160);
    const auto layout = Chat().LayOut(longText);
    EXPECT_GT(layout.lines.size(), 1u);
    EXPECT_EQ(bg->Height(), 18 * static_cast<int>(layout.lines.size()) + 30 + 14);
    // The icon copy is named by the number in three digits.
    Chat().CreatureSceneChat("x/e  7");
    stage::SceneNode* content = Bubble()->FindChild("content");
    stage::SpriteFrameAnimation* anim = nullptr;
    for (const auto& c : content->Children()) {
        if (auto* a = c->GetComponent<stage::SpriteFrameAnimation>()) anim = a;
    }
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->Prefix(), "007");
    auto* bg2 = Bubble()->FindChild("bg")->GetComponent<stage::ImageSprite>();
    // 76 in all, 14 more than a single line of plain text.
    EXPECT_EQ(bg2->Height(), 18 + 14 + 30 + 14) << "a line with an icon";
    // An empty text changes nothing.
    stage::SceneNode* shown = Bubble();
    // The bubble already shown must stay, the same node as before.
    Chat().CreatureSceneChat("");
    EXPECT_EQ(Bubble(), shown);
}

// The bubble is visited by the frame pass only while a text waits for it:
// a queued text shows on the frame that follows, and the bubble rests again.
TEST_F(CreatureChatTest, QueuedTextShowsOnTheNextFrameThenRests) {
    // A first frame with nothing queued shows that the bubble neither asks for work nor makes a
    // node on its own.
    fx.Step();
    EXPECT_FALSE(Chat().HasFrameWork()) << "nothing queued";
    EXPECT_EQ(Bubble(), nullptr);
    Chat().QueueChat("hello");
    EXPECT_TRUE(Chat().HasFrameWork());
    EXPECT_EQ(Bubble(), nullptr) << "shown by the frame, not the call";
    fx.Step();
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_FALSE(Chat().HasFrameWork());
    stage::SceneNode* shown = Bubble();
    // Three more frames must leave the same node in place. Building the bubble anew on each frame
    // would change the pointer.
    fx.Step(3);
    EXPECT_EQ(Bubble(), shown) << "a resting bubble shows the text again only when queued";
    Chat().QueueChat("again");
    fx.Step();
    EXPECT_NE(Bubble(), shown);
}

}  // namespace
