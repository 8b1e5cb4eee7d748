// The guide overlay on its document: the mask holes and their material,
// the bubble, the drag copy, following a moving target, the waiting time,
// taps, drops and the skip over an arrow step; the world arrow's angle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/UiCollider.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTableFixture.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CGuideTableFixture.h"
#include "tests/Tervalo/Quests/GuideTestSupport.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using stage::SceneNode;
using stage::Vector3;
using stage::Vector4;
using tablefixture::Cells;
using tablefixture::Install;

// A function rather than a constant, because the fixture's initialiser list needs the finished
// options value before any constructor body can set a field.
stage::WorldFixture::Options OverlayWorld() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

// Runs the overlay on its real "Guide" screen document inside a UI world. Members are destroyed in
// reverse order of declaration, so the overlay and the town go before the world held by fx. The
// node pointers below are plain pointers to nodes of that world and own nothing.
class GuideOverlayTest : public questtest::QuestFixture {
protected:
    GuideOverlayTest() : fx(OverlayWorld()) {}

    // The order matters: the base fixture comes first, then ResetUi empties the hub rows and UI
    // singletons, and after that this test's own screen registry is installed. The other way
    // round, ResetUi would wipe the rows again.
    void SetUp() override {
        QuestFixture::SetUp();
        ResetUi();
        GuideData::ResetInstance();
        CGuideTable::LoadEnumType();
        CGuideStepCfgTable::LoadEnumType();
        logicHost = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logicHost);
        root = screendoc::LoadScreen("Guide");
        ASSERT_NE(root, nullptr);
        logic.InitLogic("Guide");
        // The registry takes the plain address of the member, so other code that looks up
        // eUI_Guide reaches this very overlay.
        logicHost->registry[eUI_Guide] = &logic;
        logic.SetVisible(false);
        ASSERT_NE(logic.GetUI(), nullptr);
        // The mask numbers in the tests start from this place: a circle of radius 40 here gives
        // (10, 25, 40, 0).
        target = Child("Target", {10, 20, 0});
    }
    void TearDown() override {
        GuideData::ResetInstance();
        GameLogicManager::ResetInstance();
        CBuildTable::ResetStatics();
        CGuideTable::ResetStatics();
        CGuideStepCfgTable::ResetStatics();
        ResetUi();
        QuestFixture::TearDown();
    }
    static void ResetUi() {
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameUIManager::ResetInstance();
        UIMessageManager::ResetInstance();
        GameData::ResetInstance();
    }
    // The position is set after parenting, so it counts as local to the guide screen's root, the
    // space in which the tests read the hole and the marker.
    SceneNode* Child(const std::string& name, const Vector3& at) {
        SceneNode* n = stage::World::GetInstance().CreateNode(name);
        n->SetParent(root, false);
        n->GetPlacement().SetLocalPosition(at);
        return n;
    }
    // Shortens ShowGroup to what the tests vary. The fixed arguments that checks come back to are
    // the effect name, the text, the label position (0, 60, 0), the zero extra position and the
    // effect scale 1.5. The false after the text switches scene-position mode off.
    void Show(SceneNode* t, float fRadius, const Vector3& size = {0, 0, 0}, std::int32_t nShowType = 2,
              SceneNode* drag = nullptr, float fDragRadius = 0.0f, const Vector3& dragSize = {0, 0, 0}) {
        logic.ShowGroup(t, 7, "eff_guide", false, nShowType, "Tap here", false, size, {0, 60, 0}, {0, 0, 0}, 1.5f,
                        fRadius, true, drag, dragSize, fDragRadius);
    }
    GuideUI& UI() { return *logic.GetUI(); }
    // The vector has two readings: for a circle x, y, radius and 0, for a rectangle the left,
    // bottom, right and top edges. MaskType tells which one applies.
    static Vector4 Origin(stage::TextureImage* mask) {
        return mask->GetOrCreateMaterial()->GetVector(GuideLogic::kOrigin);
    }
    // Type 0 is the circle and 1 the rectangle; the fallback of -1 is neither, so an unset value
    // cannot pass for a circle.
    static float MaskType(stage::TextureImage* mask) {
        return mask->GetOrCreateMaterial()->GetFloat(GuideLogic::kMaskType, -1.0f);
    }
    SceneNode* Hole() { return logic.GetUI()->GetSprite_GuildCutOutBgObject()->Node(); }
    SceneNode* DragHole() { return UI().GetSprite_GuideDragBgObject()->Node(); }
    // One guide of two steps, running at step 0.
    void TwoSteps(const char* nextCommand) {
        // Row 1 lists steps 1 and 2, so the step indices run from 0 to 1 and index 1 is the last
        // step.
        Install<CGuideTable, CGuideTableFixture>({{{"m_nID", "1"}, {"m_strType", "Level"},
                                                  {"m_strGuideType", "GameMain"}, {"m_strSteps", "1|2"},
                                                  {"m_nFinishCount", "1"}}});
        // Step 1 is fixed on building 3. Step 2 is on building 4 with the command a test passes
        // in, because the skip over an arrow step depends on the command that follows.
        Install<CGuideStepCfgTable, CGuideStepCfgTableFixture>(
            {{{"m_nIndex", "1"}, {"m_strCtrlName", "showbuild"}, {"m_nSelIndex", "3"},
              {"m_nSelListIndex", "1"}},
             {{"m_nIndex", "2"}, {"m_strCtrlName", nextCommand}, {"m_nSelIndex", "4"}}});
        // The guide is put back both in its running index and in its stored progress, so a test
        // may call TwoSteps again after a step has been carried out and start from step 0.
        GuideData::GetInstance().CurGuildPair(CGuideTable::Instance()->GetGuidePair(1));
        GuideData::GetInstance().CurStepIndex(0);
        Other().m_dicGuide.Set(1, 0);
    }

    // The main town HUD on map 1 with the buttons of buildings 3 and 4; a
    // tap the pointer router gives a button is written to the log.
    void Town() {
        // Both rows lie on map 1 because StartTown makes that the current map, and OfferBuilding
        // expects a building of the current map. The rows are installed before any building is
        // offered.
        Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "3"}, {"m_nMapID", "1"}},
                                                  {{"m_nID", "4"}, {"m_nMapID", "1"}}});
        guidetest::StartTown(town, *logicHost);
        for (std::int32_t n : {3, 4}) {
            SceneNode* button = guidetest::OfferBuilding(town, n);
            ASSERT_NE(button, nullptr) << n;
            // The notify stands in for the building's own reaction: a test sees which building was
            // tapped, and in what order, by reading taps.
            UIMessageManager::GetInstance().AddClickNotify(
                button, [this, n](SceneNode*) { taps.push_back("tap " + std::to_string(n)); });
        }
        // Building 4 also gets a fly volume, which gives the town an enter object for it. An
        // "enterbuild" step is measured against that object instead of the building's button.
        auto* flight = stage::World::GetInstance().CreateNode("flight4")->AddComponent<FlyColliderCtrl>();
        flight->m_FlyMapID = 4;
        town.AddFlyName(*flight);
        ASSERT_NE(town.GetEnterBuildObject(4), nullptr);
        arrow = town.GetGuideArrowObject();
        ASSERT_NE(arrow, nullptr);
        arrow->SetActive(true);
    }
    SceneNode* Build(std::int32_t n) const { return town.GetBuildObject(n); }
    // A building's button at an offset from where the hole stands.
    void PlaceFromHole(SceneNode* button, const Vector3& offset) {
        // Reads the hole where the last Show left it, so call this after Show; a later Show over
        // another target would move the hole away from the button.
        button->GetPlacement().SetLocalPosition(Hole()->GetPlacement().LocalPosition() + offset);
    }
    void PlaceFromHole(std::int32_t n, const Vector3& offset) { PlaceFromHole(Build(n), offset); }
    // Both halves are needed, since Target() keeps its node while the overlay is hidden.
    bool ShownOver(const SceneNode* node) { return logic.IsShow() && logic.Target() == node; }

    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logicHost;
    GuideLogic logic;
    GameMainLogic town;
    SceneNode* arrow = nullptr;
    std::vector<std::string> taps;
    SceneNode* root = nullptr;
    SceneNode* target = nullptr;
};

// A radius above 0 selects the circle, a radius of 0 the rectangle made from the size.
TEST_F(GuideOverlayTest, TheHoleMaskTakesTheCircleOrTheRectangleAroundTheHole) {
    stage::TextureImage* mask = UI().Get2DSprite_GuideObject();
    Show(target, 40.0f);
    EXPECT_TRUE(logic.IsShow());
    EXPECT_EQ(MaskType(mask), 0.0f);
    // The circle's centre is the target raised by 5: y is 20 + 5 = 25, while x stays 10 and the
    // radius 40 is the third value.
    EXPECT_EQ(Origin(mask), Vector4(10, 25, 40, 0));
    const Vector3 marker = UI().GetSprite_GuidePosObject()->Node()->GetPlacement().LocalPosition();
    EXPECT_EQ(marker.x, 10.0f);
    EXPECT_EQ(marker.y, 20.0f);

    // The rectangle is centred on the target without the raise of 5: x runs from 10 - 100 = -90 to
    // 10 + 100 = 110, y from 20 - 50 = -30 to 20 + 50 = 70.
    Show(target, 0.0f, {200, 100, 0});
    EXPECT_EQ(MaskType(mask), 1.0f);
    EXPECT_EQ(Origin(mask), Vector4(-90, -30, 110, 70));
    // The hole button's box and sprite take the hole size.
    EXPECT_EQ(Hole()->GetComponent<stage::UiCollider>()->BoxSize(), Vector3(200, 100, 0));
    EXPECT_TRUE(Hole()->GetComponent<stage::UiCollider>()->IsTrigger());
    EXPECT_EQ(Hole()->GetComponent<stage::Widget>()->Width(), 200);
    EXPECT_EQ(Hole()->GetComponent<stage::Widget>()->Height(), 100);
    EXPECT_TRUE(UI().GetSprite_GuideMaskBgObject()->Node()->ActiveSelf());
    // The effect restarts on the hole with the step's resource and scale.
    auto* eff = UI().GetTexture_GuildEffectObject()->GetComponent<UIEffectCtrl>();
    ASSERT_NE(eff, nullptr);
    EXPECT_EQ(eff->strResName, "eff_guide");
    EXPECT_EQ(eff->UIEffectScale, Vector3(1.5f));
}

// The drag mask follows the same rules as the hole mask, but around the source and with the drag
// radius and drag size.
TEST_F(GuideOverlayTest, TheDragMaskIsActiveOnlyWithADragSource) {
    stage::TextureImage* dragMask = UI().Get2DSprite_GuideExObject();
    SceneNode* source = Child("Source", {-30, 40, 0});
    Show(target, 40.0f, {}, 2, source, 25.0f, {60, 50, 0});
    EXPECT_TRUE(dragMask->Node()->ActiveSelf());
    EXPECT_EQ(MaskType(dragMask), 0.0f);
    // The source at (-30, 40) is raised by 5 as well, which gives y = 45.
    EXPECT_EQ(Origin(dragMask), Vector4(-30, 45, 25, 0));
    Show(target, 40.0f, {}, 2, source, 0.0f, {60, 50, 0});
    EXPECT_EQ(MaskType(dragMask), 1.0f);
    // With a drag radius of 0 the 60 by 50 size counts: x from -30 - 30 = -60 to -30 + 30 = 0, y
    // from 40 - 25 = 15 to 40 + 25 = 65.
    EXPECT_EQ(Origin(dragMask), Vector4(-60, 15, 0, 65));
    Show(target, 40.0f);
    EXPECT_FALSE(dragMask->Node()->ActiveSelf());
}

TEST_F(GuideOverlayTest, TheDragButtonHoldsOneFrozenCopyOfTheSource) {
    SceneNode* source = Child("Source", {-30, 40, 0});
    source->AddComponent<stage::UiCollider>();
    source->AddComponent<stage::PushButton>();
    // The source is inactive on purpose: the copy has to be active even so.
    source->SetActive(false);
    Show(target, 40.0f, {}, 2, source, 25.0f, {60, 50, 0});
    Show(target, 40.0f, {}, 2, source, 25.0f, {60, 50, 0});
    // The children are counted after a world step, so that the removal of the first Show's copy
    // has taken effect by then.
    fx.Step();
    ASSERT_EQ(DragHole()->ChildCount(), 1u) << "an earlier step's copy goes";
    SceneNode* copy = DragHole()->Child(0);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FALSE(copy->GetComponent<stage::UiCollider>()->Enabled());
    EXPECT_FALSE(copy->GetComponent<stage::PushButton>()->Enabled());
    // The copy sits at the drag button's own origin; the button carries the source's position, so
    // the copy appears exactly over the source.
    EXPECT_EQ(copy->GetPlacement().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(DragHole()->GetPlacement().LocalPosition(), Vector3(-30, 40, 0));
    EXPECT_EQ(DragHole()->GetComponent<stage::UiCollider>()->BoxSize(), Vector3(60, 50, 0));
    EXPECT_TRUE(source->GetComponent<stage::UiCollider>()->Enabled()) << "the source itself is untouched";

    Show(target, 40.0f);
    fx.Step();
    EXPECT_EQ(DragHole()->ChildCount(), 0u);
}

TEST_F(GuideOverlayTest, TheBubbleMirrorsAndTheLabelAlignsByTheShowType) {
    // sx and sy are the bubble's local scale, where -1 means mirrored on that axis: 13 mirrors
    // both, 1 just x, 2 and 4 neither. The left-aligned label of 13 and 15 is 220 wide, the
    // centred one 340.
    struct Case {
        std::int32_t type;
        float sx, sy;
        stage::Pivot pivot;
        int width;
    };
    // Run in order: 15 keeps the mirroring 13 left.
    const Case cases[] = {{13, -1, -1, stage::Pivot::Left, 220}, {2, 1, 1, stage::Pivot::Center, 340},
                          {1, -1, 1, stage::Pivot::Center, 340}, {13, -1, -1, stage::Pivot::Left, 220},
                          {15, -1, -1, stage::Pivot::Left, 220}, {4, 1, 1, stage::Pivot::Center, 340}};
    // One overlay serves all the cases, so each starts from the scale the previous one left. Type
    // 4 after 15 thus shows that the mirroring is taken back to 1, 1.
    for (const Case& c : cases) {
        Show(target, 40.0f, {}, c.type);
        const Vector3 s = UI().GetSprite_GuildBgObject()->Node()->GetPlacement().LocalScale();
        EXPECT_EQ(s.x, c.sx) << c.type;
        EXPECT_EQ(s.y, c.sy) << c.type;
        stage::TextLabel* label = UI().GetLabel_GuildDescObject();
        EXPECT_EQ(label->GetPivot(), c.pivot) << c.type;
        EXPECT_EQ(label->Width(), c.width) << c.type;
        EXPECT_EQ(label->Text(), "Tap here");
        EXPECT_EQ(label->Node()->GetPlacement().LocalPosition(), Vector3(0, 60, 0));
    }
}

TEST_F(GuideOverlayTest, AStepWithoutTargetChangesOnlyTheDragFieldsAndTheFlags) {
    Show(target, 40.0f, {80, 80, 0});
    // Hidden first, so that the check on IsShow below tells whether the call without a target
    // shows the overlay.
    logic.SetVisible(false);
    SceneNode* source = Child("Source", {0, 0, 0});
    // Nearly every argument differs from the first Show, so a value that slips through is noticed:
    // the radius would turn from 40 to 0, the extra position from zero to (5, 5, 0).
    logic.ShowGroup(nullptr, 1, "other", true, 13, "other", false, {1, 1, 1}, {}, {5, 5, 0}, 2.0f, 0.0f, false,
                    source, {9, 9, 0}, 3.0f);
    EXPECT_FALSE(logic.IsShow());
    EXPECT_EQ(logic.Target(), target);
    EXPECT_EQ(logic.Radius(), 40.0f);
    EXPECT_EQ(logic.GuideSize(), Vector3(80, 80, 0));
    EXPECT_EQ(logic.PosEx(), Vector3(0, 0, 0));
    EXPECT_EQ(logic.DragBegin(), source);
    EXPECT_EQ(logic.DragSize(), Vector3(9, 9, 0));
    EXPECT_EQ(logic.DragRadius(), 3.0f);
    EXPECT_TRUE(logic.ShowGuide());
    EXPECT_EQ(UI().GetLabel_GuildDescObject()->Text(), "Tap here");
    EXPECT_NE(GuideData::GetInstance().GetGuildQuestID(), 1) << "the marker is not saved";
}

TEST_F(GuideOverlayTest, TheHoleFollowsAMovedTargetAtTheNextUpdate) {
    Show(target, 40.0f);
    stage::TextureImage* mask = UI().Get2DSprite_GuideObject();
    SceneNode* marker = UI().GetSprite_GuidePosObject()->Node();
    // Unmoved: nothing is written again.
    marker->GetPlacement().SetLocalPosition({1, 1, 0});
    // The marker was moved by hand as a telltale: had the update written the position again, it
    // would be back at (10, 20).
    logic.UpdateUI(0.0f, 0.1f);
    EXPECT_EQ(marker->GetPlacement().LocalPosition(), Vector3(1, 1, 0));

    target->GetPlacement().SetLocalPosition({110, -20, 0});
    logic.UpdateUI(0.0f, 0.1f);
    EXPECT_EQ(Hole()->GetPlacement().LocalPosition(), Vector3(110, -20, 0));
    EXPECT_EQ(UI().GetGuildInfoObject()->GetPlacement().LocalPosition(), Vector3(110, -20, 0));
    // The mask moves along by the same rule, y = -20 + 5 = -15, and the radius stays 40.
    EXPECT_EQ(Origin(mask), Vector4(110, -15, 40, 0));
}

TEST_F(GuideOverlayTest, ADestroyedTargetOrSourceStopsTheFollowingWithALogLine) {
    SceneNode* source = Child("Source", {-30, 40, 0});
    SceneNode* other = Child("Other", {5, 5, 0});
    Show(target, 40.0f, {}, 2, source, 25.0f, {60, 50, 0});
    // DestroyImmediate takes the nodes away at once, so the next update already meets a target and
    // a source that are gone.
    stage::World::GetInstance().DestroyImmediate(target);
    stage::World::GetInstance().DestroyImmediate(source);
    stage::LogCapture log;
    logic.UpdateUI(0.0f, 0.1f);
    // The second update runs after the target has been dropped and must get by without one.
    logic.UpdateUI(0.0f, 0.1f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "GuideLogic: the target was destroyed while shown"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "GuideLogic: the drag source was destroyed while shown"));
    EXPECT_EQ(logic.Target(), nullptr);
    EXPECT_FALSE(UI().Get2DSprite_GuideExObject()->Node()->ActiveSelf());
    EXPECT_EQ(other->GetPlacement().LocalPosition(), Vector3(5, 5, 0));
    // Losing the target ends the following but does not hide the overlay.
    EXPECT_TRUE(logic.IsShow());
}

TEST_F(GuideOverlayTest, AWaitShowsTheCurrentStepAfterItsSecondsAndClearingItHidesOnlyWhileWaiting) {
    Town();
    TwoSteps("showbuild");
    // The second argument of UpdateUI is the time that counts here: two updates of 1 second reach
    // 2 of 3 and show nothing, the third reaches 3, shows step 0 over building 3 and sets the
    // total back to 0.
    logic.SetShowTime(3);
    for (int i = 0; i < 2; ++i) logic.UpdateUI(0.0f, 1.0f);
    EXPECT_FALSE(logic.IsShow());
    logic.UpdateUI(0.0f, 1.0f);
    EXPECT_TRUE(ShownOver(Build(3)));
    EXPECT_EQ(logic.TotalTime(), 0.0f);

    logic.ClearShowTime();
    EXPECT_TRUE(logic.IsShow()) << "not waiting";
    // Now a wait is pending, and the same call that left the overlay alone a moment ago ends with
    // it hidden.
    logic.SetShowTime(2);
    logic.ClearShowTime();
    EXPECT_FALSE(logic.IsShow());
    EXPECT_EQ(logic.TotalTime(), 0.0f);
}

TEST_F(GuideOverlayTest, ATapOrADropHidesTheOverlayAndCarriesTheStepOut) {
    Town();
    TwoSteps("showbuild");
    Show(Build(3), 40.0f);
    // The handler is called directly here, without the pointer router. The tap goes on to the
    // target, which logs it, and the guide moves to index 1.
    logic.Sprite_GuildCutOutBgOnButtonClick(Hole());
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 3"}));
    EXPECT_EQ(GuideData::GetInstance().CurStepIndex(), 1);

    // A drop needs both objects; then the overlay hides and the step runs.
    TwoSteps("showbuild");
    Show(Build(3), 40.0f);
    taps.clear();
    // Without a dragged object nothing happens: the overlay stays and the building gets no tap.
    logic.OnDragItemToGuide(nullptr, Hole());
    EXPECT_TRUE(logic.IsShow());
    EXPECT_TRUE(taps.empty());
    logic.OnDragItemToGuide(target, Hole());
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 3"}));
}

TEST_F(GuideOverlayTest, TheRouterReachesTheHoleHandlers) {
    Town();
    TwoSteps("showbuild");
    Show(Build(3), 40.0f);
    // Goes through the router instead of calling the handler, so it also proves that the overlay
    // registered its hole for clicks.
    UIMessageManager::GetInstance().OnClick(Hole());
    // The step is carried out and the next one shown.
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 3"}));
    EXPECT_TRUE(ShownOver(Build(4)));
}

TEST_F(GuideOverlayTest, AnArrowStepIsSkippedOnlyWhenTheNextBuildingLiesUnderTheHole) {
    Town();
    struct Case {
        const char* command;
        Vector3 offset;
        bool skip;
    };
    // Offsets are from hole to button. Up to 50 sideways and 80 up or down, edges included, counts
    // as under the hole; 60 sideways or 81 up does not. A "moveto" step is not skipped even at
    // offset 0.
    const Case cases[] = {{"showbuild", {50, 80, 0}, true},  {"enterbuild", {-50, -80, 0}, true},
                          {"showbuild", {60, 0, 0}, false},  {"showbuild", {0, 81, 0}, false},
                          {"moveto", {0, 0, 0}, false}};
    for (const Case& c : cases) {
        // The guide is restarted for each case, as a skip in the case before may have moved it on.
        TwoSteps(c.command);
        Show(arrow, 40.0f);
        PlaceFromHole(std::string(c.command) == "enterbuild" ? town.GetEnterBuildObject(4) : Build(4), c.offset);
        // A new capture per case keeps the warning of an earlier skip from counting for this one.
        stage::LogCapture log;
        EXPECT_EQ(logic.CheckGuideIsCanNext(), c.skip) << c.command << " " << c.offset.x;
        EXPECT_EQ(log.Contains(stage::LogLevel::Warning, "CheckGuideIsCanNext Succed"), c.skip);
    }
    // Not on the arrow, without a main role, or inside a building: no skip.
    TwoSteps("showbuild");
    Show(target, 40.0f);
    PlaceFromHole(4, {0, 0, 0});
    EXPECT_FALSE(logic.CheckGuideIsCanNext());
    Show(arrow, 40.0f);
    PlaceFromHole(4, {0, 0, 0});
    // The same setup must skip while the role is outside; otherwise the refusal after entering
    // building 2 would prove nothing.
    ASSERT_TRUE(logic.CheckGuideIsCanNext());
    role->SetEnterBuildID(2, false);
    EXPECT_FALSE(logic.CheckGuideIsCanNext());
    // The role is taken out of the building again, so that the last refusal comes from the missing
    // role and not from the building.
    role->SetEnterBuildID(0, false);
    role->Destroy();
    role.reset();
    GamePlayerMgr::ResetInstance();
    EXPECT_FALSE(logic.CheckGuideIsCanNext());
}

TEST_F(GuideOverlayTest, ATapOnTheArrowSkipsToTheNextStepWhenTheBuildingLiesUnderIt) {
    Town();
    TwoSteps("showbuild");
    Show(arrow, 40.0f);
    // 20 sideways is within the 50 that counts as under the hole.
    PlaceFromHole(4, {20, 0, 0});
    logic.Sprite_GuildCutOutBgOnButtonClick(Hole());
    EXPECT_EQ(GuideData::GetInstance().CurStepIndex(), 1);
    EXPECT_TRUE(ShownOver(Build(4))) << "the next step is shown";
    EXPECT_TRUE(taps.empty()) << "the arrow is not tapped";

    // 60 units to the right: the arrow step is carried out instead.
    TwoSteps("showbuild");
    Show(arrow, 40.0f);
    PlaceFromHole(4, {60, 0, 0});
    logic.Sprite_GuildCutOutBgOnButtonClick(Hole());
    // Both ways end over building 4, so the tap on building 3 is what tells a carried-out step
    // from a skipped one.
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 3"}));
    EXPECT_TRUE(ShownOver(Build(4)));
}

TEST_F(GuideOverlayTest, OnTheLastStepTheArrowStoresTheGuideFinished) {
    Town();
    State(CommonXML::Instance().m_nGuildQuestID) = 5;
    TwoSteps("showbuild");
    Show(arrow, 40.0f);
    // Set after Show, so the arrow is the target while the guide already stands on its last step.
    // No next step is left to compare, and the check answers true and stores -1 as the finished
    // mark.
    GuideData::GetInstance().CurStepIndex(1);
    EXPECT_TRUE(logic.CheckGuideIsCanNext());
    EXPECT_EQ(GuideData::GetInstance().GetGuideStepIndex(1), -1);
}

TEST_F(GuideOverlayTest, AnotherScreensShowingReachesTheOverlay) {
    // The screen base asks the hub's rows; the overlay answers in scene mode.
    struct Other : Logic {
        Other() : Logic(eUI_Shop) {}
    } other;
    // The node has to exist before InitLogic, which looks for the screen's root under this name.
    stage::World::GetInstance().CreateNode("OtherScreen");
    other.InitLogic("OtherScreen");
    ASSERT_NE(other.GetRootObj(), nullptr);
    // Cleared after the set-up, so that just the request made by SetVisible is counted.
    logicHost->guideUpdates = 0;
    other.SetVisible(true);
    EXPECT_EQ(logicHost->guideUpdates, 1);
}

class GuildArrowTest : public questtest::QuestFixture {};

TEST_F(GuildArrowTest, TheArrowTurnsTowardsItsTargetPlusTheCameraAngle) {
    // The angle is taken in the x-z plane, counted from +x towards +z, and height is ignored: (10,
    // 5, 10) gives 45. In the next line the target lies 5 towards -z, so -90 plus the camera's 30
    // makes -60.
    EXPECT_FLOAT_EQ(GuideArrowAngle({0, 0, 0}, {10, 5, 10}, 0.0f), 45.0f);
    EXPECT_FLOAT_EQ(GuideArrowAngle({1, 0, 1}, {1, 0, -4}, 30.0f), -60.0f);
    EXPECT_FLOAT_EQ(GuideArrowAngle({0, 0, 0}, {-3, 0, 0}, 0.0f), 180.0f);

    SceneNode* node = stage::World::GetInstance().CreateNode("Arrow");
    stage::World::GetInstance().CreateNode("Sprite_Arrow")->SetParent(node, false);
    // Non-zero x and y angles show that OnFrame writes z alone and keeps the other two.
    node->GetPlacement().SetLocalEulerAngles({10, 20, 0});
    auto* arrow = node->AddComponent<GuildArrowCtrl>();
    ASSERT_NE(arrow->GetSpriteArrow(), nullptr);
    EXPECT_EQ(arrow->GetSpriteArrow()->Name(), "Sprite_Arrow");
    ASSERT_NE(GameMain::MainPlayer(), nullptr);
    arrow->vecTarget = {0, 0, 10};
    EXPECT_NEAR(arrow->GetGuideUIAngleVec(), 90.0f, 1e-3);
    arrow->OnFrame();
    const Vector3 e = node->GetPlacement().LocalEulerAngles();
    EXPECT_NEAR(e.x, 10.0f, 1e-3);
    EXPECT_NEAR(e.y, 20.0f, 1e-3);
    EXPECT_NEAR(e.z, 90.0f, 1e-3);
    arrow->ShowArrow(false);
    // This target would turn the arrow to 0; z staying at 90 shows that a hidden arrow is not
    // turned.
    arrow->vecTarget = {10, 0, 0};
    arrow->OnFrame();
    EXPECT_NEAR(node->GetPlacement().LocalEulerAngles().z, 90.0f, 1e-3);
}

// The turns the arrow logs: headings in [0, 360), and the short way round.
TEST_F(GuildArrowTest, TheLoggedTurnIsTheShortWayBetweenHeadings) {
    // Whole turns are added or removed: 385 - 360 = 25, -90 + 360 = 270, and 720 ends at 0, not
    // 360.
    EXPECT_FLOAT_EQ(GuideArrowHeading(385.0f), 25.0f);
    EXPECT_FLOAT_EQ(GuideArrowHeading(-90.0f), 270.0f);
    EXPECT_FLOAT_EQ(GuideArrowHeading(720.0f), 0.0f);
    EXPECT_FLOAT_EQ(GuideArrowTurn(355.0f, 5.0f), 10.0f);
    EXPECT_FLOAT_EQ(GuideArrowTurn(395.0f, 46.0f), 11.0f);
    EXPECT_FLOAT_EQ(GuideArrowTurn(0.0f, 180.0f), 180.0f);

    SceneNode* node = stage::World::GetInstance().CreateNode("Arrow");
    auto* arrow = node->AddComponent<GuildArrowCtrl>();
    ASSERT_NE(GameMain::MainPlayer(), nullptr);
    stage::LogCapture log;
    // The headings are 0, about 5.7, 90 and about -5.7, which becomes 354.3. The second is too
    // close to the logged 0 and leaves no line, so four frames give three lines.
    for (const Vector3 to : {Vector3{10, 0, 0}, Vector3{10, 0, 1}, Vector3{0, 0, 10}, Vector3{10, 0, -1}}) {
        arrow->vecTarget = to;
        arrow->OnFrame();
    }
    // East, then north, then just south of east; a few degrees from the
    // last logged heading is no turn.
    std::vector<std::string> turns;
    for (const std::string& line : log.Messages()) {
        // The capture takes in all messages, so the arrow's own are picked out by their prefix.
        if (line.starts_with("GuildArrowCtrl: ")) turns.push_back(line);
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"GuildArrowCtrl: the guide arrow turns to 0 degrees",
                                               "GuildArrowCtrl: the guide arrow turns to 90 degrees",
                                               "GuildArrowCtrl: the guide arrow turns to 354 degrees"}));
}

}  // namespace

namespace {

TEST_F(GuideOverlayTest, TheEffectComesBackOnlyWithAResourceAndScenePositionModeFollowsOtherScreens) {
    Show(target, 40.0f);
    auto* eff = UI().GetTexture_GuildEffectObject()->GetComponent<UIEffectCtrl>();
    // The effect is switched off by hand so that ShowGuideEffet has something to bring back; with
    // the resource name cleared it must leave the effect off.
    eff->SetEnabled(false);
    logic.ShowGuideEffet();
    EXPECT_TRUE(eff->Enabled());
    eff->SetEnabled(false);
    eff->strResName.clear();
    logic.ShowGuideEffet();
    EXPECT_FALSE(eff->Enabled());

    // Scene-position mode: no hole button, no mask; another screen opened
    // over the overlay hides the hole at the next update.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    // The true after the text turns scene-position mode on; the radius of 40 would otherwise cut a
    // circle into the mask.
    logic.ShowGroup(target, 0, "eff_guide", false, 2, "tip", true, {80, 80, 0}, {}, {}, 1.0f, 40.0f, false,
                    nullptr, {}, 0.0f);
    EXPECT_TRUE(logic.IsShow());
    EXPECT_FALSE(Hole()->GetComponent<stage::UiCollider>()->Enabled());
    EXPECT_FALSE(UI().Get2DSprite_GuideObject()->Node()->ActiveSelf());
    struct Other : Logic {
        Other() : Logic(eUI_Shop) {}
    } other;
    stage::World::GetInstance().CreateNode("OtherScreen");
    other.InitLogic("OtherScreen");
    // The guide is opened first, so the other screen comes to lie over it.
    GameUIManager::GetInstance().OpenUI(&logic);
    GameUIManager::GetInstance().OpenUI(&other);
    // Works in two stages: UpdateGuideShow decides the flag, and the next UpdateUI applies it to
    // the hole and the info node. Closing the other screen brings the hole back by the same two
    // calls.
    logic.UpdateGuideShow();
    EXPECT_FALSE(logic.ShowGuide());
    logic.UpdateUI(0.0f, 0.1f);
    EXPECT_FALSE(Hole()->ActiveSelf());
    EXPECT_FALSE(UI().GetGuildInfoObject()->ActiveSelf());
    GameUIManager::GetInstance().CloseUI(&other);
    logic.UpdateGuideShow();
    EXPECT_TRUE(logic.ShowGuide());
    logic.UpdateUI(0.0f, 0.1f);
    EXPECT_TRUE(Hole()->ActiveSelf());
}

}  // namespace
