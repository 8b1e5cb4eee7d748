// The floating fight numbers: the number styles and their sprites, the
// recycled entry of a following display, the fixed-position displays with
// their nine places, the default curves over time, following the creature
// on screen, single sprites, texts, the clean-up when a creature goes, and
// the kept displays that show a number exactly as a new one would.
// The manager, its configurations and the atlas are the bundled content's.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Fight/CAttTargetResult.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/UiCamera.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/TestPaths.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace {

using Names = std::vector<std::string>;

// A monster standing where the test puts it, without a model; the HUD
// finds it in the monster manager.
class HudMonster : public CMonster {
public:
    // The same id is the key the fixture files the monster under and the number the fight calls
    // name it by, so a test needs only the id to tie them together.
    explicit HudMonster(std::uint64_t id) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, id, false) {}
    // Reads the field afresh at each call, so a test moves the monster by writing pos and a
    // following display sees it on its next frame.
    stage::Vector3 GetPos() override { return pos; }
    stage::Vector3 pos{0.0f, 0.0f, 0.0f};
};

// The frame length is what the step counts below are worked out from: Step(6) is 0.3 s and
// StepSeconds(3.2) is 64 frames.
stage::WorldFixture::Options HudOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    o.frameDelta = 0.05;
    return o;
}

// Gives null for an entry without a panel, such as the empty one Only() falls back to.
stage::SceneNode* PanelOf(const UIHUDEffect::Entry& e) { return e.widgetPanel ? e.widgetPanel->Node() : nullptr; }

// The sprites an entry's panel shows, left to right, with their x (the
// widgets switched off are kept for a longer number).
Names SpritesOf(const UIHUDEffect::Entry& e, std::vector<float>* xs = nullptr) {
    Names names;
    if (stage::SceneNode* panel = PanelOf(e)) {
        for (const stage::ImageSprite* s : panel->GetComponentsInChildren<stage::ImageSprite>(true)) {
            // Tests the widget's own switch and not its parents', so the names are still listed
            // while the whole panel is hidden.
            if (!s->Node()->ActiveSelf()) continue;
            names.push_back(s->SpriteName());
            // Appends without clearing, so the caller passes an empty vector to get one x for each
            // name, in the same order.
            if (xs) xs->push_back(s->Node()->GetPlacement().LocalPosition().x);
        }
    }
    return names;
}

// Builds one sprite name for each digit: "player_vs_monster0" with "45" gives player_vs_monster04
// and player_vs_monster05.
Names Digits(const std::string& prefix, const std::string& digits) {
    Names out;
    for (char d : digits) out.push_back(prefix + d);
    return out;
}

// Runs the call in its next frame's update, as the fight's blows come.
class InFrame : public stage::NodeComponent {
public:
    void OnFrame() override {
        // The call is emptied before it runs, so it runs in one frame only, and one that sets a
        // new call does not have it wiped afterwards.
        if (call) std::exchange(call, nullptr)();
    }
    std::function<void()> call;
};

// What a display shows and how it moves on: its object, its fields, and
// each entry with its panel and the widgets switched on, in tree order.
std::string Shown(const UIHUDEffect& hud) {
    // The text is compared as a whole. The display's own name and its place among its siblings are
    // left out, because displays of different creatures differ in both even when they show the
    // same thing.
    std::ostringstream o;
    // World position is written beside the local one, so a difference that comes from a parent
    // shows up too.
    const auto placed = [&](const stage::SceneNode& n) {
        const stage::Placement& p = n.GetPlacement();
        const stage::Vector3 pos = p.LocalPosition(), scale = p.LocalScale(), world = p.WorldPosition();
        const stage::Rotation& r = p.LocalRotation();
        o << " layer " << n.Layer() << " on " << n.ActiveSelf() << " at " << pos.x << "," << pos.y << "," << pos.z
          << " world " << world.x << "," << world.y << "," << world.z << " scale " << scale.x << "," << scale.y << ","
          << scale.z << " turn " << r.EulerAngles().x << "," << r.EulerAngles().y << "," << r.EulerAngles().z;
    };
    // The parent is read without a test, so the display must hang under some node; those compared
    // here hang under the manager's.
    const stage::SceneNode& node = *hud.Node();
    o << "display under " << node.Parent()->Name();
    placed(node);
    o << "\n visible " << hud.m_IsVisible << " offset " << hud.m_fOffsetFromTarget.y << " follows "
      << hud.Follows() << " shows " << hud.m_nShowCount << " " << hud.m_bShow << " counter " << hud.m_nCounter
      << " cameras " << hud.m_gameCamera.Get() << " " << hud.m_uiCamera.Get() << "\n";
    for (const UIHUDEffect::Entry& e : hud.Entries()) {
        o << " entry " << e.eType << " time " << e.time << " stay " << e.stay << " offset " << e.offset.x << ","
          << e.offset.y << " val " << e.val << " size " << e.nDisplaySize.x << "," << e.nDisplaySize.y;
        // Keys and tangents are written, not just the current values, so a curve left over from an
        // earlier use is noticed before it changes what is seen.
        for (const stage::KeyedCurve* c : {&e.x_offsetCurve, &e.y_offsetCurve, &e.alphaCurve, &e.scaleCurve}) {
            o << " curve";
            for (const auto& k : c->Keys()) o << " " << k.time << ":" << k.value << ":" << k.inTangent << ":" << k.outTangent;
        }
        const stage::ClipPanel* panel = e.widgetPanel.Get();
        if (!panel) continue;
        o << "\n  panel " << panel->Node()->Name() << " depth " << panel->Depth() << " alpha " << panel->Alpha()
          << " enabled " << panel->Enabled();
        placed(*panel->Node());
        // Written only where the panel has a body: gravity or speed left from an earlier number
        // would carry the next one off course.
        if (const auto* body = panel->Node()->GetComponent<stage::PhysicsBody>()) {
            o << " body " << body->useGravity << " " << body->velocity.x << "," << body->velocity.y;
        }
        for (const auto& child : panel->Node()->Children()) {
            // A kept display may hold more widgets than a new one. After 1234567 it has eight, of
            // which 45 needs two, and the six switched off are no difference.
            if (!child->ActiveSelf()) continue;
            o << "\n   " << child->Name();
            placed(*child);
            if (const auto* w = child->GetComponent<stage::ImageSprite>()) {
                o << " sprite " << w->SpriteName() << " of " << w->AtlasName() << " pivot "
                  << static_cast<int>(w->GetPivot()) << " " << w->Width() << "x" << w->Height() << " depth "
                  << w->Depth() << " alpha " << w->Alpha();
            }
        }
        o << "\n";
    }
    return o.str();
}

class GameHUDTest : public ::testing::Test {
protected:
    // The shared state is reset before anything is built, so nothing an earlier test left is
    // picked up. If an ASSERT here fails, the test body is skipped but TearDown still runs, which
    // is why that must cope with an empty creature map.
    void SetUp() override {
        CreatureWorld::ResetToDefaults();
        GameMonsterMgr::ResetInstance();
        GlobleConfig::ResetToDefaults();
        GameData::ResetInstance();
        GameKinds::Register();
        stage::World& w = fx.GetWorld();
        stage::SceneNode* cam = w.CreateNode("GameMainCamera");
        cam->SetTag(stage::CameraView::kMainCameraTag);
        // Ten units back on z: the origin is in view, a creature at z = -30 is behind the camera,
        // and one at z = 10 is 20 away from it.
        cam->GetPlacement().SetWorldPosition({0.0f, 0.0f, -10.0f});
        mainCamera = cam->AddComponent<stage::CameraView>();
        stage::SceneNode* uiCam = w.CreateNode("GameMainUICamera");
        // Stands 100 units from the main camera, so a display placed by the main camera's
        // coordinates, without going through the viewport, would be clearly off.
        uiCam->GetPlacement().SetWorldPosition({100.0f, 0.0f, 0.0f});
        uiCamera = uiCam->AddComponent<stage::UiCamera>();
        GameData::GetInstance().InitData();

        bundle = stage::BundleFile::Open(std::string(TERVALO_SOURCE_DIR) + "/content/res/hud_package.bundle");
        ASSERT_TRUE(bundle);
        // Loaded before the template is instantiated, because a configuration whose atlas is not
        // loaded gives displays without entries, as the last test shows.
        ASSERT_TRUE(bundle->LoadAsset<stage::SpriteAtlas>("HUDAtlas"));
        auto tmpl = bundle->LoadAsset<stage::NodeTemplate>("GameHUD");
        ASSERT_TRUE(tmpl);
        hudRoot = w.Instantiate(*tmpl);
        mgr = GameHUDMgr::getSingleton();
        ASSERT_NE(mgr, nullptr);
        // Creature 11 stands at the origin in each test of this fixture; other ids have no
        // creature until the test places one.
        Place(11, {0.0f, 0.0f, 0.0f});
        fx.Step();
    }
    void TearDown() override {
        // Done while the world and the manager still stand, since a creature's end reaches into
        // the manager's displays. A test may have destroyed a creature and left it in the map, so
        // Destroy can run on it a second time.
        for (auto& [id, c] : creatures) c->Destroy();
        creatures.clear();
        GameMonsterMgr::ResetInstance();
        CreatureWorld::ResetToDefaults();
        // Undoes the main role that the perspective test sets up, so that no later test measures
        // distances from it.
        mainroletest::Forget();
        GlobleConfig::ResetToDefaults();
        GameData::ResetInstance();
    }

    // Creates and registers the creature the first time an id is used, and afterwards only moves
    // it. An id whose creature was destroyed must be erased from the map first, or the dead one is
    // moved and nothing is registered.
    HudMonster& Place(std::uint64_t id, const stage::Vector3& pos) {
        auto& c = creatures[id];
        if (!c) {
            c = std::make_shared<HudMonster>(id);
            EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(c));
        }
        c->pos = pos;
        return *c;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. When there is
    // no entry, the static empty one keeps the returned reference valid and the test goes on to
    // report its failure.
    const UIHUDEffect::Entry& Only(std::uint64_t id) {
        const UIHUDEffect* hud = mgr->FindHUD(id);
        EXPECT_NE(hud, nullptr);
        EXPECT_EQ(hud ? hud->Entries().size() : 0u, 1u);
        static const UIHUDEffect::Entry none;
        return hud && !hud->Entries().empty() ? hud->Entries().front() : none;
    }
    // Goes to the display that follows the creature, the one FindHUD returns; there is one for
    // each id.
    void Hit(std::uint64_t id, FightNumberType type, std::int32_t n) {
        mgr->ShowFightNumber(id, 0, type, n, stage::Colour::White());
    }
    // Goes to the fixed-position displays of creature 11, which FindHUDEx lists and FindHUD does
    // not see.
    void Heal(std::int32_t n, FightNumberType type = FNT_Restore) {
        mgr->ShowFightNumberEx(11, 0, "", type, n, stage::Vector3(0.0f), 2.0f);
    }

    // Declared first and so destroyed last: the raw pointers below lead into its world, and the
    // bundle and the creatures go before it does.
    stage::WorldFixture fx{HudOptions()};
    std::shared_ptr<stage::BundleFile> bundle;
    stage::CameraView* mainCamera = nullptr;
    stage::UiCamera* uiCamera = nullptr;
    stage::SceneNode* hudRoot = nullptr;
    GameHUDMgr* mgr = nullptr;
    std::map<std::uint64_t, std::shared_ptr<HudMonster>> creatures;
};

TEST_F(GameHUDTest, ACriticalHitLeadsWithItsSpriteAndShowsItsDigitsEnlarged) {
    // On a new display, and on one that already showed a normal number.
    Hit(12, FNT_NormalAttack, 7);
    fx.Step();
    // Creature 11 has no display yet, while 12 has one whose entry is used again; both must come
    // out alike.
    for (std::uint64_t id : {11u, 12u}) {
        SCOPED_TRACE(id);
        Hit(id, FNT_Crit, 1234);
        std::vector<float> xs;
        Names want{"player_vs_critical"};
        for (auto& d : Digits("player_vs_monster", "1234")) want.push_back(d);
        EXPECT_EQ(SpritesOf(Only(id), &xs), want);
        // The lead sprite is 64 wide, the critical digits 30.
        EXPECT_EQ(xs, (std::vector<float>{0, 64, 94, 124, 154}));
        EXPECT_EQ(Only(id).nDisplaySize, stage::Vector2(1.5f));
    }
    // Six frames are 0.3 s, just past the 0.25 s a number takes to grow, so the scale has reached
    // the full display size. Depth is not enlarged.
    fx.Step(6);
    for (std::uint64_t id : {11u, 12u}) {
        const stage::Vector3 scale = PanelOf(Only(id))->GetPlacement().LocalScale();
        EXPECT_NEAR(scale.x, 1.5f, 1e-4f);
        EXPECT_NEAR(scale.y, 1.5f, 1e-4f);
        EXPECT_NEAR(scale.z, 1.0f, 1e-4f);
    }
    const UIHUDEffect* hud = mgr->FindHUD(11);
    EXPECT_EQ(hud->Node()->Name(), "11");
    EXPECT_EQ(hud->Node()->Parent(), hudRoot);
    EXPECT_EQ(hud->Node()->Layer(), 5);
}

TEST_F(GameHUDTest, ASecondHitWhileTheFirstRisesRestartsTheSameEntryWithTheNewDigits) {
    Hit(11, FNT_NormalAttack, 987);
    // 0.4 s in, the first number is fully grown and far from its end at 3 s, so the second hit
    // meets an entry still in use.
    fx.Step(8);
    const UIHUDEffect* hud = mgr->FindHUD(11);
    stage::SceneNode* panel = PanelOf(Only(11));
    Hit(11, FNT_NormalAttack, 45);
    EXPECT_EQ(mgr->FindHUD(11), hud);
    EXPECT_EQ(PanelOf(Only(11)), panel);
    // The third digit's widget is switched off, not just blank.
    EXPECT_EQ(SpritesOf(Only(11)), Digits("player_vs_monster0", "45"));
    // The restart sets the entry's start time to now, and the curves are read from that time.
    EXPECT_FLOAT_EQ(Only(11).time, fx.Clock().RealtimeSinceStartup());
    fx.Step();
    // One frame after the restart the number is 0.05 s old and small again; had the old time been
    // kept it would be 0.45 s old and at full size.
    EXPECT_LT(panel->GetPlacement().LocalScale().x, 0.5f);
    EXPECT_TRUE(panel->ActiveSelf());
    // The names of the longer number before are not shown by a shorter one,
    // on another display either.
    Hit(12, FNT_Miss, 0);
    EXPECT_EQ(SpritesOf(Only(12)), Names{"player_vs_miss"});
}

TEST_F(GameHUDTest, EachStyleHasItsLeadSpriteDigitPrefixAndSize) {
    struct Case {
        FightNumberType type;
        std::int32_t number;
        Names want;
        bool enlarged;
    };
    // A normal hit of 0 and a negative restore both turn into a miss, and a miss drops its number,
    // here 5. The digit prefix goes with the style: 7 gives "poison7" for a status but 8 gives
    // "player_vs_monster08" for a pet's hit.
    const Case cases[] = {
        {FNT_NormalAttack, 0, {"player_vs_miss"}, false},
        {FNT_Miss, 5, {"player_vs_miss"}, false},
        {FNT_ParryAttack, 12, {"player_vs_ward", "player_vs_monster01", "player_vs_monster02"}, false},
        {FNT_Restore, 30, {"restore_hp", "restore_hp3", "restore_hp0"}, false},
        {FNT_Restore, -30, {"player_vs_miss"}, false},
        {FNT_CritPetAttackMonster, 9, {"player_vs_critical", "player_vs_monster09"}, true},
        {FNT_CritMonsterAttackPlayer, 90, {"player_vs_critical", "player_vs_monster09", "player_vs_monster00"}, true},
        {FNT_Status, 7, {"poison7"}, false},
        {FNT_PetAttackMonsterNormal, 8, {"player_vs_monster08"}, false},
    };
    std::uint64_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.number);
        // Each case gets an id of its own, from 101 up, so no display has shown another style
        // before. None of these creatures is placed: a number is shown without one.
        Hit(++id, c.type, c.number);
        EXPECT_EQ(SpritesOf(Only(id)), c.want);
        EXPECT_EQ(Only(id).nDisplaySize, stage::Vector2(c.enlarged ? 1.5f : 1.0f));
    }
}

TEST_F(GameHUDTest, TheStyleOfAFightResultIsTheFirstTestThatHolds) {
    struct Case {
        std::int16_t status;
        std::int32_t target, source;
        FightNumberType want;
    };
    // The order shows where two tests hold at once. 16 wins over 2 and 256 even with a target of
    // -5, and 2 wins over 256. A target of -1 with 4096 gives restore, while 5 with 4096 gives
    // status, so the sign is tested before that bit. A negative source alone also gives restore.
    const Case cases[] = {
        {16 | 2 | 256, -5, 0, FNT_Crit}, {2 | 256, 0, 0, FNT_Miss},     {256 | 1024, -5, 0, FNT_ParryAttack},
        {1024, -5, 0, FNT_Immunity},     {2048, 0, 0, FNT_Immunity},    {4096, -1, 0, FNT_Restore},
        {0, 5, -1, FNT_Restore},         {4096, 5, 0, FNT_Status},       {0, 5, 0, FNT_NormalAttack},
    };
    for (const Case& c : cases) {
        CAttTargetResult r;
        r.ucStatus = c.status;
        r.stTagNum = c.target;
        r.stSrcNum = c.source;
        EXPECT_EQ(GameHUDMgr::GetFightNumberType(r), c.want) << c.status << " " << c.target << " " << c.source;
    }
    // The form that takes only the status keeps the order of 16 before 2, but has no parry: 256
    // alone gives the normal style.
    EXPECT_EQ(GameHUDMgr::GetFightNumberType(16 | 2), FNT_Crit);
    EXPECT_EQ(GameHUDMgr::GetFightNumberType(2 | 256), FNT_Miss);
    EXPECT_EQ(GameHUDMgr::GetFightNumberType(256), FNT_NormalAttack);
}

TEST_F(GameHUDTest, FixedPositionNumbersTakeTheNinePlacesAndReuseEndedDisplays) {
    Heal(50);
    // The first display is still showing, so this number gets a second one at the next place.
    Heal(60);
    const auto* list = mgr->FindHUDEx(11);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    UIHUDEffect* first = (*list)[0].Get();
    UIHUDEffect* second = (*list)[1].Get();
    EXPECT_FALSE(first->Follows());
    // Here a symbol sprite stands between the lead and the digits; the following display leaves it
    // out for the same style.
    EXPECT_EQ(SpritesOf(first->Entries().front()), (Names{"restore_hp", "restore_hp_symbol", "restore_hp5", "restore_hp0"}));
    const stage::Vector3 middle = first->Node()->GetPlacement().LocalPosition();
    // The places are offsets from a common middle: the first number takes (0, 0) and the second
    // (80, 40), so their difference is the second place itself.
    const stage::Vector3 step = second->Node()->GetPlacement().LocalPosition() - middle;
    EXPECT_NEAR(step.x, 80.0f, 1e-3f);
    EXPECT_NEAR(step.y, 40.0f, 1e-3f);

    // The curves end at 3 s, so after 3.2 s both displays are free to be used again.
    fx.StepSeconds(3.2);
    EXPECT_FALSE(first->m_bShow);
    // Takes the first ended display and starts again at the middle place, so neither the list nor
    // the place count goes on growing.
    Heal(70);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_TRUE(first->m_bShow);
    EXPECT_EQ(first->Node()->GetPlacement().LocalPosition(), middle);
    // A normal hit of 0 has nothing to show.
    Heal(0, FNT_NormalAttack);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_FALSE(second->m_bShow);

    struct Place {
        std::int32_t count;
        float x, y;
    };
    // Counts 0 to 8 are the nine places and 9 to 17 go round them once more: 9 is the middle again
    // and 17 equals 8. From 18 on the place no longer changes: 18 and 40 both give that of count
    // 2.
    for (const Place& p : {Place{0, 0, 0}, Place{1, 80, 40}, Place{2, -80, -40}, Place{3, 80, -40}, Place{8, 0, -40},
                           Place{9, 0, 0}, Place{17, 0, -40}, Place{18, -80, -40}, Place{40, -80, -40}}) {
        EXPECT_EQ(GameHUDMgr::RandHUDPos(p.count), stage::Vector3(p.x, p.y, 0.0f)) << p.count;
    }
}

TEST_F(GameHUDTest, WithTheHUDSwitchedOffNoNumberIsShown) {
    // A static switch that outlives the test; the reset in TearDown turns it back for the tests
    // after this one.
    GlobleConfig::m_bCloseHUD = true;
    Hit(11, FNT_Crit, 300);
    Heal(40);
    // No display is made at all, rather than one made and hidden.
    EXPECT_EQ(mgr->FindHUD(11), nullptr);
    EXPECT_EQ(mgr->FindHUDEx(11), nullptr);
}

TEST_F(GameHUDTest, WithTheDefaultCurvesANumberGrowsDriftsFadesAndEnds) {
    Hit(11, FNT_NormalAttack, 5);
    stage::SceneNode* panel = PanelOf(Only(11));
    const stage::ClipPanel* clip = Only(11).widgetPanel.Get();
    const UIHUDEffect* hud = mgr->FindHUD(11);
    // Steps to the given age of the number (frames of 0.05 s).
    auto at = [&](double seconds) {
        // The age is measured from the entry's own start time, the same base the curves use.
        const double age = fx.Clock().RealtimeSinceStartup() - Only(11).time;
        // Rounded, not cut off: going from 0.05 to 0.25 may work out at 3.9999 frames, which would
        // lose one. The ages must be asked for in rising order, since time cannot step back.
        fx.Step(static_cast<int>(std::lround((seconds - age) / fx.FrameDelta())));
    };
    at(0.05);
    // A straight line to full size at 0.25 s would give 0.2 here, so the growth starts slower than
    // that.
    EXPECT_LT(panel->GetPlacement().LocalScale().x, 0.2f);
    at(0.25);
    EXPECT_NEAR(panel->GetPlacement().LocalScale().x, 1.0f, 1e-3f);
    at(1.0);
    EXPECT_NEAR(clip->Alpha(), 1.0f, 1e-3f);
    at(1.5);
    // Halfway through the 3 s the number has drifted half of its 40 units, both sideways and up.
    EXPECT_NEAR(panel->GetPlacement().LocalPosition().x, 20.0f, 0.05f);
    EXPECT_NEAR(panel->GetPlacement().LocalPosition().y, 20.0f, 0.05f);
    at(2.0);
    // Full at 1 s and half at 2 s: the fade takes up the last two seconds.
    EXPECT_NEAR(clip->Alpha(), 0.5f, 1e-3f);
    // The last frame before the end: the drift is all but complete and the number is still
    // switched on.
    at(2.95);
    EXPECT_NEAR(panel->GetPlacement().LocalPosition().x, 40.0f, 0.1f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(hud->m_bShow);
    at(3.1);
    // The panel and the display's own flag go off together; the flag is what lets a fixed-position
    // display be taken again.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(hud->m_bShow);
}

TEST_F(GameHUDTest, AFollowingDisplayHidesWhileItsCreatureIsOffScreen) {
    Hit(11, FNT_NormalAttack, 5);
    UIHUDEffect* hud = mgr->FindHUD(11);
    stage::SceneNode* panel = PanelOf(Only(11));
    fx.Step();
    // The display aims 1.8 above the creature's position. That point goes through the main
    // camera's viewport into the UI camera's world, which lines up two cameras standing in
    // different places.
    const stage::Vector3 p = mainCamera->WorldToViewportPoint(stage::Vector3(0.0f, 1.8f, 0.0f));
    const stage::Vector3 want = uiCamera->ViewportToWorldPoint(p);
    EXPECT_NEAR(hud->Node()->GetPlacement().WorldPosition().x, want.x, 1e-3f);
    EXPECT_NEAR(hud->Node()->GetPlacement().WorldPosition().y, want.y, 1e-3f);
    // Depth is flattened to 0 under the manager, so the creature's distance does not leak into the
    // UI.
    EXPECT_EQ(hud->Node()->GetPlacement().LocalPosition().z, 0.0f);

    // The first place is straight behind the camera, where x and y alone could still fall inside
    // the view, so depth must count too. The second is in front but far to the side.
    for (const stage::Vector3& away : {stage::Vector3(0.0f, 0.0f, -30.0f), stage::Vector3(500.0f, 0.0f, 0.0f)}) {
        Place(11, away);
        fx.Step();
        EXPECT_FALSE(hud->m_IsVisible);
        EXPECT_FALSE(panel->ActiveSelf());
        Place(11, {0.0f, 0.0f, 0.0f});
        fx.Step();
        EXPECT_TRUE(hud->m_IsVisible);
        EXPECT_TRUE(panel->ActiveSelf());
    }
    // A display whose creature the world no longer finds stays where it was;
    // the creature's end takes its displays with it.
    const stage::Vector3 last = hud->Node()->GetPlacement().WorldPosition();
    // Holds the creature alive after it leaves the map, so that it can be destroyed last, once the
    // manager has forgotten it.
    const auto gone = creatures[11];
    creatures.erase(11);
    ASSERT_TRUE(creatures.empty());
    GameMonsterMgr::ResetInstance();  // the manager forgets its only monster
    fx.Step();
    EXPECT_EQ(hud->Node()->GetPlacement().WorldPosition(), last);
    // The displays go on the creature's own end, though no table lists it any more.
    gone->Destroy();
    EXPECT_EQ(mgr->FindHUD(11), nullptr);
}

// A display keeps the creature its target was found as, and asks the tables
// again on the frame one of them or the target changed: a creature that
// arrives is followed from that frame, a new target at once, and one gone
// from every table is no longer followed.
TEST_F(GameHUDTest, ADisplayFollowsWhatTheCreatureTablesHoldForItsTargetOnTheFrameTheyChange) {
    const auto at = [&](const stage::Vector3& pos) {
        return uiCamera->ViewportToWorldPoint(mainCamera->WorldToViewportPoint(pos + stage::Vector3(0.0f, 1.8f, 0.0f)));
    };
    // Depth is left out of the comparison because the display's local z is held at 0 whatever the
    // projection gives.
    const auto near = [](const stage::Vector3& a, const stage::Vector3& b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    };
    // Creature 12 is not placed yet, so the text starts with a target that no table can answer
    // for.
    mgr->AddTextHUD(12, 0, "+5", stage::Colour::Green());
    UIHUDEffect* hud = mgr->HUDTexts()[0].m_Effect.Get();
    ASSERT_NE(hud, nullptr);
    stage::Placement& placement = hud->Node()->GetPlacement();
    fx.Step();
    const stage::Vector3 waiting = placement.WorldPosition();
    // The first step may still settle the display; the second shows that it rests.
    fx.Step();
    EXPECT_EQ(placement.WorldPosition(), waiting) << "no table holds 12: the display stays";
    EXPECT_FALSE(hud->HasLateFrameWork()) << "it waits out of the late frame";
    EXPECT_TRUE(mgr->HasLateFrameWork()) << "its manager asks the tables for it";

    Place(12, {1.0f, 0.5f, 0.0f});
    fx.Step();
    EXPECT_TRUE(near(placement.WorldPosition(), at({1.0f, 0.5f, 0.0f}))) << "followed from the frame it came";
    // Only the creature moves and no table changes, so this passes only if the display reads the
    // position of the creature it kept.
    creatures[12]->pos = {-1.0f, 0.0f, 0.0f};
    fx.Step();
    EXPECT_TRUE(near(placement.WorldPosition(), at({-1.0f, 0.0f, 0.0f}))) << "a kept creature still moves it";
    // Whatever the placement was worked out from brings the work back on
    // the frame it changed: the camera, the display's own placement.
    mainCamera->Node()->GetPlacement().SetWorldPosition({0.5f, 0.25f, -10.0f});
    fx.Step();
    EXPECT_TRUE(near(placement.WorldPosition(), at({-1.0f, 0.0f, 0.0f}))) << "the camera moved";
    // Pushed aside by hand, with a depth of 3: the next frame must bring back both the place and
    // the zero depth.
    placement.SetLocalPosition({40.0f, 40.0f, 3.0f});
    fx.Step();
    EXPECT_TRUE(near(placement.WorldPosition(), at({-1.0f, 0.0f, 0.0f}))) << "the display was moved";
    EXPECT_EQ(placement.LocalPosition().z, 0.0f);
    const stage::Vector3 standing = placement.WorldPosition();
    fx.Step();
    EXPECT_EQ(placement.WorldPosition(), standing);

    hud->SetTarget(11);
    // Setting a target wakes the display before any frame has run, so the lookup falls in the very
    // next step.
    EXPECT_TRUE(hud->HasLateFrameWork());
    fx.Step();
    EXPECT_TRUE(near(placement.WorldPosition(), at({0.0f, 0.0f, 0.0f}))) << "a new target is looked up at once";

    // Another table's change makes it ask again, and the answer stands.
    Place(13, {2.0f, 0.0f, 0.0f});
    fx.Step();
    EXPECT_TRUE(near(placement.WorldPosition(), at({0.0f, 0.0f, 0.0f})));

    hud->SetTarget(12);
    fx.Step();
    const stage::Vector3 last = placement.WorldPosition();
    GameMonsterMgr::ResetInstance();
    // Moved after the table was emptied: a display still holding on to the old creature would go
    // along and be caught here.
    creatures[12]->pos = {1.5f, 0.0f, 0.0f};
    fx.Step();
    EXPECT_EQ(placement.WorldPosition(), last) << "gone from every table: no longer followed";
    EXPECT_FALSE(hud->HasLateFrameWork());
    // No creature has id 0 yet, so the display wakes, asks once and goes back to rest.
    hud->SetTarget(0);
    EXPECT_TRUE(hud->HasLateFrameWork());
    fx.Step();
    ASSERT_FALSE(hud->HasLateFrameWork());
    // A table that moves while the display rests brings it back that frame.
    Place(0, {0.5f, 0.0f, 0.0f});
    fx.Step();
    EXPECT_TRUE(near(placement.WorldPosition(), at({0.5f, 0.0f, 0.0f})));
}

TEST_F(GameHUDTest, LevelUpAndFightEffectWordsFloatAsSingleSprites) {
    mgr->ShowLevelupSprite(11);
    mgr->ShowFightEffectSprite(11, E_Hedge);
    mgr->ShowFightEffectSprite(11, E_BaoJi);
    mgr->ShowFightEffectSprite(11, E_GeDang);
    // Has no word of its own and so adds no entry, which is why three sprites follow "levelup" and
    // not four.
    mgr->ShowFightEffectSprite(11, E_NULL);
    // A sprite the atlas lacks makes no entry.
    mgr->AddSpriteHUDEffect(11, "no_such_sprite", 0.0f, mgr->m_FightAttackConfig.Get());
    const UIHUDEffect* hud = mgr->FindHUD(11);
    ASSERT_TRUE(hud);
    Names shown;
    for (const auto& e : hud->Entries()) {
        EXPECT_EQ(e.eType, HUDT_SPRITE);
        for (auto& n : SpritesOf(e)) shown.push_back(n);
    }
    EXPECT_EQ(shown, (Names{"levelup", "piaozi_zi_01", "piaozi_zi_00", "piaozi_zi_02"}));
    EXPECT_EQ(hud->Entries().front().widgetPanel->StartingRenderQueue(), 2850);
    EXPECT_TRUE(hud->m_bShow);
    // Entries stay in the order their movement starts.
    mgr->AddSpriteHUDEffect(12, "levelup", 1.0f, mgr->m_LevelupTextConfig.Get());
    mgr->AddSpriteHUDEffect(12, "piaozi_zi_00", 0.0f, mgr->m_FightAttackConfig.Get());
    ASSERT_EQ(mgr->FindHUD(12)->Entries().size(), 2u);
    EXPECT_EQ(SpritesOf(mgr->FindHUD(12)->Entries()[0]), Names{"piaozi_zi_00"});
    EXPECT_EQ(mgr->FindHUD(12)->Entries()[1].stay, 1.0f);
}

TEST_F(GameHUDTest, ASpriteNumberStandsAtItsPositionRaisedByTheHeight) {
    mgr->AddSpriteNumber(13, "player_vs_critical", "player_vs_monster", 42, 0.0f, true, {1.0f, 2.0f, 3.0f}, 0.5f);
    UIHUDEffect* hud = mgr->FindHUD(13);
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->Follows());
    EXPECT_EQ(hud->Node()->Layer(), GameHUDMgr::eLayer_UITIPS);
    // The height is added to y in world units: 2.0 + 0.5 = 2.5. No creature 13 exists, so the
    // given position alone decides.
    EXPECT_EQ(hud->Node()->GetPlacement().WorldPosition(), stage::Vector3(1.0f, 2.5f, 3.0f));
    EXPECT_EQ(SpritesOf(Only(13)), (Names{"player_vs_critical", "player_vs_monster4", "player_vs_monster2"}));
    // The second call takes the same display and entry, so its position is set anew and the old
    // lead sprite must be gone.
    mgr->AddSpriteNumber(13, "", "player_vs_monster0", 7, 0.0f, false, {4.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(mgr->FindHUD(13), hud);
    EXPECT_EQ(hud->Node()->GetPlacement().WorldPosition(), stage::Vector3(4.0f, 1.0f, 0.0f));
    EXPECT_EQ(SpritesOf(Only(13)), Names{"player_vs_monster07"});
}

TEST_F(GameHUDTest, AFixedPositionSpriteNumberLeadsWithItsTitleAndKeepsItsPositionWithoutAHeight) {
    mgr->AddSpriteNumberEx(11, "levelup", "player_vs_critical", "player_vs_monster", 42, 0.5f, true,
                           {1.0f, 2.0f, 3.0f}, 0.0f);
    const auto* list = mgr->FindHUDEx(11);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    UIHUDEffect* hud = (*list)[0].Get();
    EXPECT_EQ(hud->Node()->GetPlacement().WorldPosition(), stage::Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_EQ(hud->Entries().size(), 1u);
    const UIHUDEffect::Entry& entry = hud->Entries().front();
    // The order is title, lead, symbol, then digits; without a title or a lead the row starts with
    // the symbol.
    EXPECT_EQ(SpritesOf(entry), (Names{"levelup", "player_vs_critical", "player_vs_monster_symbol",
                                       "player_vs_monster4", "player_vs_monster2"}));
    EXPECT_EQ(entry.stay, 0.5f);
    EXPECT_EQ(entry.nDisplaySize, stage::Vector2(1.5f));
    EXPECT_EQ(mgr->FindHUD(11), nullptr) << "the following display is not touched";

    // While that one shows, the next number gets a display of its own; a
    // number of 0 without title or lead has nothing to show.
    mgr->AddSpriteNumberEx(11, "", "", "restore_hp", 3, 0.0f, false, {5.0f, 0.0f, 0.0f}, 0.0f);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(SpritesOf((*list)[1]->Entries().front()), (Names{"restore_hp_symbol", "restore_hp3"}));
    mgr->AddSpriteNumberEx(11, "", "", "restore_hp", 0, 0.0f, false, {5.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(list->size(), 2u);
}

TEST_F(GameHUDTest, TextsGoToTheFloatingTextObjectBoundToTheCreature) {
    const auto& texts = mgr->HUDTexts();
    ASSERT_EQ(texts.size(), 8u);
    for (const auto& t : texts) {
        EXPECT_EQ(t.m_HUDText->Node()->Name(), "0");
        // Each text object starts out with two entries, so the count of 4 further down is these
        // two plus the two texts for creature 11.
        EXPECT_EQ(t.m_HUDText->EntryCount(), 2u);
        EXPECT_EQ(t.m_HUDText->Node()->Parent(), hudRoot->FindChild("HUDTexts"));
    }
    mgr->AddTextHUD(11, 0, "+5", stage::Colour::Green());
    mgr->AddTextHUD(12, 0, "+6", stage::Colour::Green());
    // Returns to the object already bound to 11, although 12 has taken the next one in between.
    mgr->AddTextHUD(11, 0, "+7", stage::Colour::Green());
    EXPECT_EQ(texts[0].m_uCreatureID, 11u);
    EXPECT_EQ(texts[0].m_HUDText->Node()->Name(), "11");
    EXPECT_EQ(texts[0].m_Effect->TargetID(), 11u);
    EXPECT_EQ(texts[0].m_HUDText->EntryCount(), 4u);
    EXPECT_EQ(texts[1].m_uCreatureID, 12u);
    // Once every object is bound, another creature gets a new one.
    for (std::uint64_t id = 13; id < 20; ++id) mgr->AddTextHUD(id, 0, "x", stage::Colour::Green());
    EXPECT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts.back().m_HUDText->Node()->Name(), "19");
}

TEST_F(GameHUDTest, ACreatureDestroyedTakesEveryDisplayOfItsUidAlong) {
    Place(12, {1.0f, 0.0f, 0.0f});
    Hit(11, FNT_NormalAttack, 5);
    Heal(5);
    Heal(6);
    Hit(12, FNT_NormalAttack, 5);
    // These references turn false when their node is destroyed, so they can tell a kept display
    // from a deleted one.
    const stage::NodeRef following(mgr->FindHUD(11)->Node());
    const stage::NodeRef fixed((*mgr->FindHUDEx(11))[1]->Node());
    // Counted after the four displays were taken, so the later rise of three is exactly what
    // creature 11 gives back: one following and two at fixed places.
    const std::size_t kept = mgr->SpareHUDCount();
    creatures[11]->Destroy();
    // The lookups forget the creature at once, before any frame has passed.
    EXPECT_EQ(mgr->FindHUD(11), nullptr);
    EXPECT_EQ(mgr->FindHUDEx(11), nullptr);
    EXPECT_NE(mgr->FindHUD(12), nullptr);
    fx.Step();
    // Its three displays wait, switched off and nameless, for other creatures.
    EXPECT_EQ(mgr->SpareHUDCount(), kept + 3);
    for (const stage::NodeRef* ref : {&following, &fixed}) {
        ASSERT_TRUE(*ref);
        EXPECT_FALSE((*ref)->ActiveSelf());
        EXPECT_EQ((*ref)->Name(), "0");
        EXPECT_TRUE((*ref)->GetComponent<UIHUDEffect>()->Entries().empty());
    }
    EXPECT_EQ(hudRoot->FindChild("11"), nullptr);
    // The kept displays go with the manager; without one the step does nothing.
    fx.GetWorld().DestroyImmediate(hudRoot);
    EXPECT_FALSE(following);
    EXPECT_FALSE(fixed);
    EXPECT_EQ(GameHUDMgr::getSingleton(), nullptr);
    // Creature 12 still had a display when the manager went; its end must get by without the
    // manager.
    creatures[12]->Destroy();
}

TEST_F(GameHUDTest, AKeptDisplayShowsTheNextNumberExactlyAsANewOne) {
    EXPECT_EQ(mgr->SpareHUDCount(), static_cast<std::size_t>(mgr->m_nHUDEffectCount)) << "made ahead at start";
    // A display that showed a long critical number, half faded, kept when
    // its creature went.
    Place(13, {0.0f, 0.0f, 0.0f});
    // The lead and seven digits make eight widgets, more than any number shown on this display
    // afterwards needs.
    Hit(13, FNT_Crit, 1234567);
    stage::SceneNode* used = mgr->FindHUD(13)->Node();
    // At 2 s the alpha is down to 0.5, a state that would show if it were carried over to the next
    // number.
    fx.StepSeconds(2.0);
    creatures[13]->Destroy();
    creatures.erase(13);
    fx.Step();

    // In one frame's update: that display, one made ahead at start, and
    // (once none is kept) a new one each take a creature's first number.
    for (std::uint64_t id : {14u, 15u, 16u}) Place(id, {0.0f, 0.0f, 0.0f});
    std::size_t children = 0;
    // Run inside the frame's update so that the three displays start at the same moment; their
    // start times are part of the text compared.
    auto* blows = hudRoot->AddComponent<InFrame>();
    blows->call = [&] {
        // The kept ones go oldest first: those made ahead, then that one.
        Hit(15, FNT_NormalAttack, 45);
        // Each hit on a new id uses up one kept display. Stopping at one leaves the display that
        // came back last, the used one, for creature 14.
        for (std::uint64_t id = 200; mgr->SpareHUDCount() > 1; ++id) {
            Place(id, {0.0f, 0.0f, 0.0f});
            Hit(id, FNT_NormalAttack, 3);
        }
        Hit(14, FNT_NormalAttack, 45);
        // Kept displays already count as children, so taking one leaves the number as it is and
        // only creature 16's new one raises it.
        children = hudRoot->ChildCount();
        Hit(16, FNT_NormalAttack, 45);
    };
    fx.Step();
    ASSERT_EQ(hudRoot->ChildCount(), children + 1) << "a new display";
    EXPECT_EQ(mgr->FindHUD(14)->Node(), used);
    const UIHUDEffect& kept = *mgr->FindHUD(14);
    const UIHUDEffect& ahead = *mgr->FindHUD(15);
    const UIHUDEffect& fresh = *mgr->FindHUD(16);
    EXPECT_EQ(kept.Node()->Name(), "14");
    // Each stood last under the manager when it was taken, as a new one does.
    EXPECT_LT(ahead.Node()->SiblingIndex(), kept.Node()->SiblingIndex());
    EXPECT_EQ(kept.Node()->SiblingIndex() + 1, fresh.Node()->SiblingIndex());
    EXPECT_EQ(fresh.Node()->SiblingIndex(), hudRoot->ChildCount() - 1);

    const auto same = [&](const char* when) {
        // The used display and the one made ahead are both measured against the new one, whose
        // state no earlier number can have touched.
        SCOPED_TRACE(when);
        EXPECT_EQ(Shown(kept), Shown(fresh));
        EXPECT_EQ(Shown(ahead), Shown(fresh));
    };
    same("the frame taken");
    fx.Step();
    same("the next frame");
    // Makes sure the cameras compared are really found; two displays that both lack one would also
    // match.
    EXPECT_NE(fresh.m_gameCamera.Get(), nullptr);
    fx.Step(5);
    same("growing");
    fx.StepSeconds(3.2);
    same("ended");
    // Now all three use their own ended entry again, with six widgets where the last number had
    // two.
    for (std::uint64_t id : {14u, 15u, 16u}) Hit(id, FNT_Crit, 98765);
    same("the next number");
    EXPECT_EQ(SpritesOf(Only(14)).size(), 6u);
    fx.Step(3);
    same("rising");
}

TEST_F(GameHUDTest, UnderAPerspectiveUICameraADisplayIsScaledByTheCreaturesDistance) {
    uiCamera->SetOrthographic(false);
    // No main role to measure from: the display keeps its own scale rather
    // than an infinite one.
    Hit(13, FNT_NormalAttack, 5);
    ASSERT_EQ(creatures.count(13), 0u);
    Place(12, {0.0f, 0.0f, 0.0f});
    Hit(12, FNT_NormalAttack, 5);
    // Creature 12 exists, so the lookup works; it is the distance to the role that is missing, and
    // the scale stays at 1.
    EXPECT_EQ(mgr->FindHUD(12)->Node()->GetPlacement().LocalScale(), stage::Vector3(1.0f));

    // A main role without a model stands at the origin, 10 from the camera.
    mainroletest::Master();
    Place(11, {0.0f, 0.0f, 10.0f});
    Hit(11, FNT_NormalAttack, 5);
    // The role is 10 from the camera, the creature 20: 0.05 / (10 / 20).
    EXPECT_NEAR(mgr->m_Fomat, 10.0f, 1e-4f);
    EXPECT_NEAR(mgr->FindHUD(11)->Node()->GetPlacement().LocalScale().x, 0.1f, 1e-6f);
}

// Stands outside the fixture because it needs a manager made bare, without the bundle's template
// and configurations; it therefore does its own resets at both ends.
TEST(GameHUDBadInput, AManagerWithoutConfigurationsOrTemplateShowsNothing) {
    stage::WorldFixture fx{HudOptions()};
    CreatureWorld::ResetToDefaults();
    GameData::ResetInstance();
    auto* mgr = fx.GetWorld().CreateNode("HUD")->AddComponent<GameHUDMgr>();
    fx.Step();
    EXPECT_EQ(GameHUDMgr::getSingleton(), mgr);
    EXPECT_TRUE(mgr->HUDTexts().empty());
    // Creature 11 is not placed either; each of these calls must return without touching the
    // configurations that are not there.
    mgr->ShowFightNumber(11, 0, FNT_Crit, 5, stage::Colour::White());
    mgr->ShowFightNumberEx(11, 0, "", FNT_Restore, 5, stage::Vector3(0.0f), 2.0f);
    mgr->ShowLevelupSprite(11);
    mgr->AddTextHUD(11, 0, "x", stage::Colour::White());
    mgr->AddSpriteNumber(11, "a", "b", 5, 0.0f, false, stage::Vector3(0.0f), 1.0f);
    EXPECT_EQ(mgr->FindHUD(11), nullptr);
    EXPECT_EQ(mgr->FindHUDEx(11), nullptr);
    // A configuration without its atlas shows nothing either.
    auto* config = fx.GetWorld().CreateNode("Config")->AddComponent<UIHUDConfig>();
    config->spriteAltasName = "NotLoaded";
    mgr->m_defaultConfig = stage::ComponentRef(config);
    mgr->ShowFightNumber(11, 0, FNT_Crit, 5, stage::Colour::White());
    // With a configuration the display itself is made before the sprites are looked for, so it
    // exists but stays without entries; without one, above, not even that was made.
    ASSERT_NE(mgr->FindHUD(11), nullptr);
    EXPECT_TRUE(mgr->FindHUD(11)->Entries().empty());
    fx.Step();
    GameData::ResetInstance();
}

}  // namespace
