// Where a creature's plate stands and whether it shows: the head point, the
// UI's world, the fight clamp, the UI camera's size and the visibility rule.

#include "CreatureTestSupport.h"

#include <functional>
#include <vector>

#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CNpc.h"
#include "TervaloUtil/Tables/CNpcPair.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"

namespace crttest {
namespace {

// A creature whose head point the test gives.
template <class Base>
class Placed : public Base {
public:
    using Base::Base;
    stage::Vector3 GetSceneCreaturePos() override { return at; }
    stage::Vector3 at{0.0f, 0.0f, 0.0f};
};

class PlateTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        GameData::ResetInstance();
        SetState(GameState::eGame);
    }
    void TearDown() override {
        GameData::ResetInstance();
        CreatureTest::TearDown();
    }
    stage::CameraView* Camera(const char* name, bool ortho, float size = 1.0f) {
        stage::SceneNode* n = stage::World::GetInstance().CreateNode(name);
        auto* cam = n->AddComponent<stage::CameraView>();
        cam->SetOrthographic(ortho);
        cam->SetOrthographicSize(size);
        GameData::GetInstance().InitData();
        return cam;
    }
    // A plate whose root is a fresh node, on a loaded model of the creature.
    template <class C>
    void GivePlate(const std::shared_ptr<C>& c, std::uint32_t model) {
        DynModel(model, "[]");
        c->m_ent = Shared(Make(model));
        const std::string name = "plate" + std::to_string(c->GetUid());
        stage::World::GetInstance().CreateNode(name);
        c->m_NameModule = std::make_shared<BiologyHUDLogic>();
        c->m_NameModule->InitLogic(name);
    }
    template <class C = TestCreature>
    std::shared_ptr<Placed<C>> Plated(std::uint64_t id, tEntity_Class kind, const stage::Vector3& at) {
        auto c = std::make_shared<Placed<C>>(id);
        c->m_classId = kind;
        c->at = at;
        all.push_back(c);
        GivePlate(c, static_cast<std::uint32_t>(100 + id));
        return c;
    }
    // A creature on a loaded model of the box document, with a plate.
    std::shared_ptr<TestCreature> ModelPlated(std::uint64_t id, const stage::Vector3& at) {
        auto c = Creature(id);
        c->m_ent = Shared(Make(60, at));
        const std::string name = "plate" + std::to_string(id);
        stage::World::GetInstance().CreateNode(name);
        c->m_NameModule = std::make_shared<BiologyHUDLogic>();
        c->m_NameModule->InitLogic(name);
        return c;
    }
    // One frame's plate pass over the creatures: how many read their head point.
    static int PlateFrame(const std::vector<CBiology*>& creatures) {
        int read = 0;
        const CBiology::PlatePass pass;
        for (CBiology* c : creatures) {
            c->m_plateHeadRead.model = nullptr;
            c->UpdatePlayerUIInfo();
            if (c->m_plateHeadRead.model != nullptr) ++read;
        }
        return read;
    }
    // A whole pass, nothing kept, finds nothing more to write on the plate.
    static bool WholeAgrees(CBiology& c) {
        c.m_plateRest = {};
        c.m_plateStands = {};
        c.m_platePlaced = {};
        c.m_plateSpot = {};
        const stage::Placement& placement = c.m_NameModule->GetRootObj()->GetPlacement();
        const std::uint64_t placed = placement.Changes();
        const std::uint64_t writes = BiologyHUDLogic::Writes();
        const bool shown = c.m_NameModule->GetRootObj()->ActiveSelf();
        PlateFrame({&c});
        return placement.Changes() == placed && BiologyHUDLogic::Writes() == writes &&
               c.m_NameModule->GetRootObj()->ActiveSelf() == shown;
    }
    // Whether the plates come to rest within a few frames (each plate's
    // whole check keeps it once no other plate wrote since its own pass).
    static bool Settles(const std::vector<CBiology*>& creatures) {
        for (int frame = 0; frame < 4; ++frame) {
            if (PlateFrame(creatures) == 0) return true;
        }
        return false;
    }
    static stage::Vector3 Local(const std::shared_ptr<CBiology>& c) {
        return c->m_NameModule->GetRootObj()->GetPlacement().LocalPosition();
    }
    static bool Shown(const std::shared_ptr<CBiology>& c) { return c->m_NameModule->GetRootObj()->ActiveSelf(); }

    // The shared game state the plates read.
    static void SetState(GameState::eGameState s) { GameState::GetInstance().SetGameState(s); }
};

TEST_F(PlateTest, WorldToUIGoesThroughTheScreenOfTheMainCamera) {
    EXPECT_EQ(Creature()->WorldToUI({1.0f, 2.0f, 3.0f}), stage::Vector3(0.0f, 0.0f, 0.0f)) << "no UI camera";
    stage::CameraView* ui = Camera("GameMainUICamera", true);
    // Without a main camera the zero screen point: the UI view's bottom-left corner.
    const stage::Vector3 corner = Creature()->WorldToUI({1.0f, 2.0f, 3.0f});
    EXPECT_NEAR(corner.x, -ui->Aspect(), 1e-4f);
    EXPECT_NEAR(corner.y, -1.0f, 1e-4f);
    EXPECT_EQ(corner.z, 0.0f);
    Camera("GameMainCamera", false);
    const stage::Vector3 ahead = Creature()->WorldToUI({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);
}

TEST_F(PlateTest, TheHeadPointIsTheBoxTopRaisedAndTurnedIntoTheUIWorld) {
    DynModel(60, R"([{"type": "phys.box", "settings": {"size": [1, 2, 1], "center": [0, 1, 0]}}])");
    auto c = Creature();
    EXPECT_EQ(c->GetSceneCreaturePos(), stage::Vector3(0.0f, 0.0f, 0.0f)) << "no model";
    EXPECT_EQ(c->GetHeadNameHeight(), 0.0f);
    c->m_ent = Shared(Make(60, {0.0f, 0.0f, 10.0f}));
    EXPECT_NEAR(c->GetHeadNameHeight(), 2.2f, 1e-5f);
    EXPECT_NEAR(c->GetSceneCreaturePos().y, 2.2f, 1e-5f) << "perspective or no UI camera: the world point";
    Camera("GameMainCamera", false);
    Camera("GameMainUICamera", true);
    const stage::Vector3 ui = c->GetSceneCreaturePos();
    EXPECT_NEAR(ui.x, 0.0f, 1e-4f);
    EXPECT_GT(ui.y, 0.0f);
    EXPECT_LT(ui.y, 1.0f);
    EXPECT_EQ(ui.z, 0.0f);
    EXPECT_NEAR(c->GetHeadNamePos().x, 640.0f, 1e-2f) << "the model on the main camera's screen";
}

// The UI point is kept between frames: each change of what it comes from
// must still move it.
TEST_F(PlateTest, TheUIPointFollowsTheModelAndEachCameraChange) {
    DynModel(60, R"([{"type": "phys.box", "settings": {"size": [1, 2, 1], "center": [0, 1, 0]}}])");
    auto c = Creature();
    c->m_ent = Shared(Make(60, {0.0f, 0.0f, 10.0f}));
    stage::CameraView* main = Camera("GameMainCamera", false);
    stage::CameraView* ui = Camera("GameMainUICamera", true);
    const stage::Vector3 still = c->GetSceneCreaturePos();
    EXPECT_EQ(c->GetSceneCreaturePos(), still);
    EXPECT_NEAR(still.x, 0.0f, 1e-4f);

    c->m_ent->SetPos({1.0f, 0.0f, 10.0f});
    const stage::Vector3 moved = c->GetSceneCreaturePos();
    EXPECT_GT(moved.x, 0.01f) << "the model moved right";
    main->Node()->GetPlacement().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(c->GetSceneCreaturePos().x, 0.0f, 1e-4f) << "the main camera followed it";
    main->SetFieldOfView(80.0f);
    EXPECT_LT(c->GetSceneCreaturePos().y, still.y) << "a wider view brings the head toward the middle";
    main->SetFieldOfView(60.0f);
    EXPECT_NEAR(c->GetSceneCreaturePos().y, still.y, 1e-4f);
    ui->SetOrthographicSize(2.0f);
    EXPECT_NEAR(c->GetSceneCreaturePos().y, 2.0f * still.y, 1e-4f) << "the UI camera's size";
    ui->Node()->GetPlacement().SetLocalPosition({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(c->GetSceneCreaturePos().y, 2.0f * still.y + 1.0f, 1e-4f) << "the UI camera moved";
    stage::World::GetInstance().DestroyImmediate(main->Node());
    EXPECT_NEAR(c->GetSceneCreaturePos().y, 1.0f - 2.0f, 1e-4f) << "without the main camera the screen's corner";
}

// A plate pass reads the cameras' views once for all its plates: a camera
// moved within it shows after Forget, or after the (outermost) pass.
TEST_F(PlateTest, APlatePassSharesTheCamerasViewsUntilForgotten) {
    DynModel(60, R"([{"type": "phys.box", "settings": {"size": [1, 2, 1], "center": [0, 1, 0]}}])");
    auto c = Creature();
    c->m_ent = Shared(Make(60, {0.0f, 0.0f, 10.0f}));
    stage::CameraView* main = Camera("GameMainCamera", false);
    Camera("GameMainUICamera", true);
    const stage::Vector3 still = c->GetSceneCreaturePos();
    stage::Placement& eye = main->Node()->GetPlacement();
    {
        const CBiology::PlatePass pass;
        EXPECT_EQ(c->GetSceneCreaturePos(), still);
        eye.SetLocalPosition({1.0f, 0.0f, 0.0f});
        EXPECT_EQ(c->GetSceneCreaturePos(), still) << "the views as the pass read them";
        CBiology::PlatePass::Forget();
        EXPECT_LT(c->GetSceneCreaturePos().x, -0.01f) << "read again: the camera moved right";
        eye.SetLocalPosition({0.0f, 0.0f, 0.0f});
        {
            const CBiology::PlatePass inner;
        }
        EXPECT_LT(c->GetSceneCreaturePos().x, -0.01f) << "an inner pass's end leaves the outer one's views";
    }
    EXPECT_EQ(c->GetSceneCreaturePos(), still) << "after the pass each plate reads the views";
}

TEST_F(PlateTest, InTheFightAPlateKeepsInsideTheScreenAndABigUICameraShrinksIt) {
    SetState(GameMain::eFight);
    auto c = Plated(12, tEntity_Class_Monster, {700.0f, 5.0f, 0.0f});
    c->UpdatePlayerUIInfo();
    EXPECT_EQ(Local(c), stage::Vector3(590.0f, 5.0f, 0.0f));
    EXPECT_TRUE(Shown(c));
    c->at = {-800.0f, 5.0f, 0.0f};
    Camera("GameMainUICamera", true, 2.0f);
    c->UpdatePlayerUIInfo();
    EXPECT_EQ(Local(c), stage::Vector3(-295.0f, 2.5f, 0.0f));
    SetState(GameMain::eGame);
    c->at = {700.0f, 4.0f, 0.0f};
    c->UpdatePlayerUIInfo();
    EXPECT_EQ(Local(c), stage::Vector3(350.0f, 2.0f, 0.0f)) << "no clamp outside the fight";
}

TEST_F(PlateTest, APlateThatDidNotMoveIsNotChanged) {
    Camera("GameMainUICamera", true, 2.0f);
    auto c = Plated(13, tEntity_Class_Monster, {10.0f, 4.0f, 0.0f});
    c->UpdatePlayerUIInfo();
    const stage::Placement& placement = c->m_NameModule->GetRootObj()->GetPlacement();
    const std::uint64_t placed = placement.Changes();
    c->UpdatePlayerUIInfo();
    c->UpdatePlayerUIInfo();
    EXPECT_EQ(placement.Changes(), placed) << "the same place is not stored again";
    EXPECT_EQ(Local(c), stage::Vector3(5.0f, 2.0f, 0.0f));
    c->at = {12.0f, 4.0f, 0.0f};
    c->UpdatePlayerUIInfo();
    EXPECT_EQ(placement.Changes(), placed + 1) << "a move is stored once, divided";
    EXPECT_EQ(Local(c), stage::Vector3(6.0f, 2.0f, 0.0f));
}

// A plate kept in place is worked out again as soon as anything it was
// worked out from changed: its parent moved, the UI camera's size, a write
// of its root by someone else, the fight's clamp.
TEST_F(PlateTest, AKeptPlateIsPlacedAgainWhenWhatPlacedItChanged) {
    stage::CameraView* ui = Camera("GameMainUICamera", true, 2.0f);
    auto c = Plated(14, tEntity_Class_Monster, {10.0f, 4.0f, 0.0f});
    stage::SceneNode* holder = stage::World::GetInstance().CreateNode("plates");
    stage::SceneNode* root = c->m_NameModule->GetRootObj();
    root->SetParent(holder);
    struct Change {
        const char* what;
        std::function<void()> change;
        stage::Vector3 local;
    };
    const std::vector<Change> changes = {
        {"the parent moved", [&] { holder->GetPlacement().SetLocalPosition({2.0f, 0.0f, 0.0f}); }, {4.0f, 2.0f, 0.0f}},
        {"the UI camera's size", [&] { ui->SetOrthographicSize(4.0f); }, {2.0f, 1.0f, 0.0f}},
        {"the root written elsewhere", [&] { root->GetPlacement().SetLocalPosition({0.0f, 0.0f, 0.0f}); },
         {2.0f, 1.0f, 0.0f}},
        {"the fight's clamp", [&] {
             SetState(GameMain::eFight);
             c->at = {2400.0f, 4.0f, 0.0f};
         }, {147.5f, 1.0f, 0.0f}},
    };
    c->UpdatePlayerUIInfo();
    ASSERT_EQ(Local(c), stage::Vector3(5.0f, 2.0f, 0.0f));
    for (const Change& ch : changes) {
        ch.change();
        const CBiology::PlatePass pass;
        c->UpdatePlayerUIInfo();
        EXPECT_EQ(Local(c), ch.local) << ch.what;
        const std::uint64_t placed = root->GetPlacement().Changes();
        c->UpdatePlayerUIInfo();
        EXPECT_EQ(root->GetPlacement().Changes(), placed) << ch.what << ": then kept";
        EXPECT_EQ(Local(c), ch.local) << ch.what;
    }
}

// A plate whose every input stands skips the rest of its pass; each input
// that moves brings the pass back in the same call, and the plate shows what
// a whole pass would have made of it.
TEST_F(PlateTest, AStandingPlateSkipsItsPassUntilAnInputMoves) {
    stage::CameraView* ui = Camera("GameMainUICamera", true, 2.0f);
    SetState(GameMain::eProbe);
    auto c = Plated(15, tEntity_Class_Monster, {10.0f, 4.0f, 0.0f});
    stage::SceneNode* root = c->m_NameModule->GetRootObj();
    stage::SceneNode* elsewhere = stage::World::GetInstance().CreateNode("elsewhere");
    struct Change {
        const char* what;
        std::function<void()> change;
        bool shown;
        stage::Vector3 local;
    };
    const std::vector<Change> changes = {
        {"the head point", [&] { c->at = {12.0f, 4.0f, 0.0f}; }, true, {6.0f, 2.0f, 0.0f}},
        // (The plate stands through it; the root's write next is still seen.)
        {"a node elsewhere moved", [&] { elsewhere->GetPlacement().Translate({1.0f, 0.0f, 0.0f}); }, true,
         {6.0f, 2.0f, 0.0f}},
        {"the root written elsewhere", [&] { root->GetPlacement().SetLocalPosition({0.0f, 0.0f, 0.0f}); }, true,
         {6.0f, 2.0f, 0.0f}},
        {"the UI camera's size", [&] { ui->SetOrthographicSize(4.0f); }, true, {3.0f, 1.0f, 0.0f}},
        {"the plate hidden by another", [&] { c->m_NameModule->SetNameVisible(false); }, true, {3.0f, 1.0f, 0.0f}},
        {"the creature hidden", [&] { c->m_bNeedHide = true; }, false, {3.0f, 1.0f, 0.0f}},
        {"the creature shown again", [&] { c->m_bNeedHide = false; }, true, {3.0f, 1.0f, 0.0f}},
        {"the creature dead", [&] { c->dead = true; }, false, {3.0f, 1.0f, 0.0f}},
        {"the creature alive", [&] { c->dead = false; }, true, {3.0f, 1.0f, 0.0f}},
        {"the creature inactive", [&] { c->m_bActive = false; }, false, {3.0f, 1.0f, 0.0f}},
        {"the creature active", [&] { c->m_bActive = true; }, true, {3.0f, 1.0f, 0.0f}},
        {"behind the camera", [&] { c->at = {12.0f, 4.0f, -1.0f}; }, false, {3.0f, 1.0f, -0.25f}},
        {"the fight's clamp", [&] {
             SetState(GameMain::eFight);
             c->at = {2400.0f, 4.0f, 0.0f};
         }, true, {147.5f, 1.0f, 0.0f}},
    };
    c->UpdatePlayerUIInfo();
    c->UpdatePlayerUIInfo();
    ASSERT_EQ(c->m_plateStands.plate, c->m_NameModule.get()) << "a standing exploration plate is kept";
    for (const Change& ch : changes) {
        ch.change();
        c->UpdatePlayerUIInfo();
        EXPECT_EQ(Shown(c), ch.shown) << ch.what;
        EXPECT_EQ(Local(c), ch.local) << ch.what;
        const std::uint64_t placed = root->GetPlacement().Changes();
        const std::uint64_t writes = BiologyHUDLogic::Writes();
        c->UpdatePlayerUIInfo();
        EXPECT_EQ(root->GetPlacement().Changes(), placed) << ch.what << ": then kept";
        EXPECT_EQ(BiologyHUDLogic::Writes(), writes) << ch.what << ": then kept";
        EXPECT_EQ(Shown(c), ch.shown) << ch.what;
    }
    EXPECT_EQ(c->m_plateStands.plate, nullptr) << "a fight plate is always worked out";
}

// A plate on a model that stands, under cameras and a state that stand,
// rests on one check a pass: it reads no head point. Each change of what the
// plate was placed from brings its work back in that frame's pass, and the
// plate then holds what a whole pass makes of it.
TEST_F(PlateTest, AStandingModelsPlateRestsOnOneCheckUntilWhatPlacedItMoves) {
    DynModel(60, R"([{"type": "phys.box", "settings": {"size": [1, 2, 1], "center": [0, 1, 0]}}])");
    stage::CameraView* main = Camera("GameMainCamera", false);
    stage::CameraView* ui = Camera("GameMainUICamera", true, 2.0f);
    SetState(GameMain::eProbe);
    auto c = ModelPlated(70, {0.0f, 0.0f, 10.0f});
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* holder = world.CreateNode("holder");
    c->m_ent->GetObject()->SetParent(holder);
    stage::SceneNode* root = c->m_NameModule->GetRootObj();
    stage::SceneNode* elsewhere = world.CreateNode("elsewhere");
    const auto frame = [&] { return PlateFrame({c.get()}) == 1; };
    const auto wholeAgrees = [&] { return WholeAgrees(*c); };
    const auto box = [&] { return c->m_ent->GetObject()->GetComponent<stage::BoxCollider>(); };
    struct Change {
        const char* what;
        std::function<void()> change;
        bool moves;  // the plate's place changes
        bool shown;
    };
    const std::vector<Change> changes = {
        {"the model moved", [&] { c->m_ent->SetPos({1.0f, 0.0f, 10.0f}); }, true, true},
        {"its parent moved", [&] { holder->GetPlacement().SetLocalPosition({0.0f, 1.0f, 0.0f}); }, true, true},
        {"a node elsewhere moved", [&] { elsewhere->GetPlacement().Translate({1.0f, 0.0f, 0.0f}); }, false, true},
        {"the main camera moved", [&] { main->Node()->GetPlacement().SetLocalPosition({0.5f, 0.0f, 0.0f}); }, true,
         true},
        // (The UI's world grows with the size, the plate's place is divided by it.)
        {"the UI camera's size", [&] { ui->SetOrthographicSize(4.0f); }, false, true},
        {"the bound grew", [&] { box()->SetSize({1.0f, 4.0f, 1.0f}); }, true, true},
        {"another model", [&] { c->m_ent = Shared(Make(60, {-1.0f, 0.0f, 10.0f})); }, true, true},
        // (Put back where it was.)
        {"the root written elsewhere", [&] { root->GetPlacement().SetLocalPosition({0.0f, 0.0f, 0.0f}); }, false,
         true},
        {"the state", [&] { SetState(GameMain::ePetProbe); }, false, true},
        {"the plate hidden by another", [&] { c->m_NameModule->SetNameVisible(false); }, false, true},
        {"the creature hidden", [&] { c->m_bNeedHide = true; }, false, false},
        {"the creature shown again", [&] { c->m_bNeedHide = false; }, false, true},
        {"the creature dead", [&] { c->dead = true; }, false, false},
        {"the creature alive", [&] { c->dead = false; }, false, true},
        {"the creature inactive", [&] { c->m_bActive = false; }, false, false},
        {"the creature active", [&] { c->m_bActive = true; }, false, true},
    };
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame()) << "the whole check finds the plate standing and keeps it";
    EXPECT_FALSE(frame()) << "then it rests";
    EXPECT_FALSE(frame());
    for (const Change& ch : changes) {
        const stage::Vector3 before = Local(c);
        ch.change();
        frame();
        EXPECT_EQ(Local(c) != before, ch.moves) << ch.what;
        EXPECT_EQ(Shown(c), ch.shown) << ch.what;
        EXPECT_TRUE(wholeAgrees()) << ch.what;
        frame();
        EXPECT_FALSE(frame()) << ch.what << ": then it rests again";
        EXPECT_TRUE(wholeAgrees()) << ch.what << ": and rested right";
    }
    // Outside a pass every frame reads the head point.
    c->UpdatePlayerUIInfo();
    c->m_plateHeadRead.model = nullptr;
    c->UpdatePlayerUIInfo();
    EXPECT_NE(c->m_plateHeadRead.model, nullptr);
}

// The plates of one pass share the cameras' number: a camera moved and
// forgotten within the pass brings back the plates after it, and a creature
// moved by the one before it is seen in its own turn.
TEST_F(PlateTest, APassOfRestingPlatesSeesWhatChangesWithinIt) {
    DynModel(60, R"([{"type": "phys.box", "settings": {"size": [1, 2, 1], "center": [0, 1, 0]}}])");
    stage::CameraView* main = Camera("GameMainCamera", false);
    Camera("GameMainUICamera", true, 2.0f);
    SetState(GameMain::eProbe);
    auto a = ModelPlated(71, {0.0f, 0.0f, 10.0f});
    auto b = ModelPlated(72, {2.0f, 0.0f, 10.0f});
    ASSERT_TRUE(Settles({a.get(), b.get()}));
    {
        const CBiology::PlatePass pass;
        a->UpdatePlayerUIInfo();
        main->Node()->GetPlacement().SetLocalPosition({0.5f, 0.0f, 0.0f});
        CBiology::PlatePass::Forget();
        const stage::Vector3 was = Local(b);
        b->UpdatePlayerUIInfo();
        EXPECT_NE(Local(b), was) << "the cameras read again";
        EXPECT_TRUE(WholeAgrees(*b));
        ASSERT_EQ(PlateFrame({b.get()}), 1);
        b->m_ent->SetPos({3.0f, 0.0f, 10.0f});
        const stage::Vector3 before = Local(b);
        b->UpdatePlayerUIInfo();
        EXPECT_NE(Local(b), before) << "moved within the pass";
        EXPECT_TRUE(WholeAgrees(*b));
    }
    EXPECT_TRUE(Settles({a.get(), b.get()}));
    EXPECT_TRUE(WholeAgrees(*a)) << "a's plate follows the camera after the pass";
}

// An NPC's plate stands as a monster's does, and its name follows the NPC
// in the pass after the NPC changed whether it shows it.
TEST_F(PlateTest, AnNpcPlateStandsUntilItsNameShouldChange) {
    Camera("GameMainUICamera", true, 2.0f);
    auto npc = std::make_shared<Placed<CNpc>>(61, false);
    npc->at = {10.0f, 4.0f, 0.0f};
    npc->m_pNpc = std::make_shared<CNpcPair>();  // a row that hides the name
    GivePlate(npc, 161);
    npc->UpdatePlayerUIInfo();
    npc->UpdatePlayerUIInfo();
    ASSERT_EQ(npc->m_plateStands.plate, npc->m_NameModule.get()) << "a standing NPC plate is kept";
    EXPECT_TRUE(Shown(npc));
    for (const std::int32_t entry : {7, 0}) {
        std::uint64_t writes = BiologyHUDLogic::Writes();
        npc->UpdatePlayerUIInfo();
        EXPECT_EQ(BiologyHUDLogic::Writes(), writes) << entry << ": nothing changed, nothing written";
        npc->HideMapEnterID(entry);
        npc->UpdatePlayerUIInfo();
        EXPECT_EQ(BiologyHUDLogic::Writes(), writes + 1) << entry << ": the name shown or hidden again";
        writes = BiologyHUDLogic::Writes();
        npc->UpdatePlayerUIInfo();
        EXPECT_EQ(BiologyHUDLogic::Writes(), writes) << entry << ": then kept";
        EXPECT_TRUE(Shown(npc)) << entry;
    }
}

TEST_F(PlateTest, TheMainRolePlacesItsPlateOnce) {
    Camera("GameMainUICamera", true, 2.0f);
    auto role = Plated<MainRoleCreature>(1001, tEntity_Class_Player, {10.0f, 4.0f, 0.0f});
    role->UpdatePlayerUIInfo();
    EXPECT_EQ(Local(role), stage::Vector3(5.0f, 2.0f, 0.0f));
    EXPECT_FALSE(role->m_NameModule->IsFirstSetting());
    role->at = {20.0f, 4.0f, 0.0f};
    role->UpdatePlayerUIInfo();
    role->UpdatePlayerUIInfo();
    EXPECT_EQ(Local(role), stage::Vector3(5.0f, 2.0f, 0.0f)) << "neither moved nor shrunk again";
}

TEST_F(PlateTest, APerspectiveUIHangsThePlateOnTheModelTurnedLikeTheCamera) {
    stage::CameraView* main = Camera("GameMainCamera", false);
    main->Node()->GetPlacement().SetEulerAngles({30.0f, 0.0f, 0.0f});
    Camera("GameMainUICamera", false);
    auto c = Plated(50, tEntity_Class_Monster, {0.0f, 2.0f, 10.0f});
    c->UpdatePlayerUIInfo();
    stage::SceneNode* root = c->m_NameModule->GetRootObj();
    EXPECT_EQ(root->Parent(), c->m_ent->GetObject());
    const stage::Vector3 fwd = root->GetPlacement().Forward();
    const stage::Vector3 camFwd = main->Node()->GetPlacement().Forward();
    EXPECT_NEAR(stage::vec::Distance(fwd, camFwd), 0.0f, 1e-5f);
    EXPECT_NEAR(stage::vec::Distance(root->GetPlacement().WorldPosition(), {0.0f, 2.0f, 10.0f}), 0.0f, 1e-4f);
    EXPECT_EQ(c->newFomat, 0.0f) << "no main role: no reference distance, the scale is kept";
}

TEST_F(PlateTest, WhoShowsAPlate) {
    struct Case {
        tEntity_Class kind;
        GameState::eGameState state;
        float depth;
        bool dead;
        bool hidden;
        bool hud;
        bool shown;
    };
    const Case cases[] = {
        {tEntity_Class_Monster, GameMain::eFight, 0.0f, false, false, true, true},
        {tEntity_Class_Monster, GameMain::eFight, -1.0f, false, false, true, false},
        {tEntity_Class_Monster, GameMain::eProbe, 0.0f, true, false, true, false},
        {tEntity_Class_Monster, GameMain::eProbe, 0.0f, false, true, true, false},
        {tEntity_Class_Monster, GameMain::ePetProbe, 0.0f, false, false, true, true},
        {tEntity_Class_Item, GameMain::eGame, 0.0f, false, false, false, true},
        {tEntity_Class_Npc, GameMain::eGame, 0.0f, false, false, false, true},
    };
    std::uint64_t id = 20;
    for (const Case& k : cases) {
        SetState(k.state);
        auto c = Plated(++id, k.kind, {0.0f, 0.0f, k.depth});
        c->m_NameModule->SetNameVisible(false);  // a hidden plate must come back when it should show
        c->dead = k.dead;
        c->m_bNeedHide = k.hidden;
        c->m_bShowHUD = k.hud;
        c->UpdatePlayerUIInfo();
        EXPECT_EQ(Shown(c), k.shown) << "case of creature " << id;
    }
    // Outside the fight and exploration states a monster's plate is left as it is.
    SetState(GameMain::eGame);
    auto kept = Plated(40, tEntity_Class_Monster, {0.0f, 0.0f, 0.0f});
    kept->m_NameModule->SetNameVisible(false);
    kept->UpdatePlayerUIInfo();
    EXPECT_FALSE(Shown(kept));
    // A broken object hides its plate whatever the state.
    SetState(GameMain::eFight);
    auto broken = Plated(41, tEntity_Class_Monster, {0.0f, 0.0f, 0.0f});
    broken->m_bIsBrokenObject = true;
    broken->UpdatePlayerUIInfo();
    EXPECT_FALSE(Shown(broken));
}

}  // namespace
}  // namespace crttest
