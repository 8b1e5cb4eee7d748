// The calm states: idling, standing, talking, picking, dancing, sitting,
// digging, the failed-pick shake and the entrance pose.

#include "StatesTestSupport.h"

#include <functional>

#include "HaldenEngine/Animation/AnimationClipManager.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/States/DanceState.h"
#include "Tervalo/Creatures/States/PickState.h"
#include "Tervalo/Creatures/States/StandState.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "Utilites/Time/GameSet.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

namespace crttest {
namespace {

using CalmStatesTest = StatesTest;

TEST_F(CalmStatesTest, IdlePlaysTheStandClipOnceAndThenAimsAtAuto) {
    auto c = Spawn();
    Pass(c, 0.0f);
    ASSERT_EQ(Current(c), StateID_Idle);
    EXPECT_EQ(c->offered, (std::vector<std::string>{"stand"}));
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("stand"));
    Pass(c, 0.1f);  // taken, and the clip is not playing: aim at Auto
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto);
    Pass(c, 0.2f);
    EXPECT_EQ(Current(c), StateID_Auto);
    EXPECT_EQ(c->offered.size(), 1u) << "offered until taken, then no more";
}

// The managers make each monster and item with the spare of its first
// state, so the frame it first runs in renews that spare instead of making
// one; the renewed idle plays as a new one would.
TEST_F(CalmStatesTest, AMadeCreaturesFirstIdleIsItsOwnSpareRenewed) {
    const std::shared_ptr<CBiology> made[] = {
        GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 71, false),
        GameItemMgr::GetInstance().Create(72, 1, 1, 0, false, 0.0f, 0, 0),
    };
    for (const auto& c : made) {
        ASSERT_NE(c, nullptr);
        const ObjectState* spare = c->SpareStates(StateID_Idle).front().get();
        ASSERT_NE(spare, nullptr) << c->GetUid();
        EXPECT_EQ(spare->m_obj, nullptr) << "kept without its creature";
        EXPECT_EQ(c->SpareStates(StateID_Idle).back(), nullptr) << "one is enough";
    }
    GameMonsterMgr::GetInstance().RemoveMonster(71);
    GameItemMgr::GetInstance().RemoveItem(72);

    auto c = Spawn();
    ObjectState::PrepareFirstState(c);
    const ObjectState* spare = c->SpareStates(StateID_Idle).front().get();
    Pass(c, 0.0f);
    ASSERT_EQ(Current(c), StateID_Idle);
    EXPECT_EQ(c->CurState().get(), spare);
    EXPECT_EQ(c->CurState()->m_obj, c);
    EXPECT_EQ(c->SpareStates(StateID_Idle).front(), nullptr) << "taken";
    EXPECT_EQ(c->offered, (std::vector<std::string>{"stand"}));
    Pass(c, 0.1f);
    Pass(c, 0.2f);
    EXPECT_EQ(Current(c), StateID_Auto);
}

// Without a model the idle offer could only fail: the state waits for the
// model and offers in the pass the model is there, as the failing offers
// would have come to. A kind whose idle sync needs no model is still
// offered every pass until it takes.
TEST_F(CalmStatesTest, IdleWithoutAModelWaitsForTheModel) {
    auto c = Spawn(11, tEntity_Class_Monster, false);
    for (int i = 0; i < 3; ++i) Pass(c, 0.1f * static_cast<float>(i));
    EXPECT_EQ(Current(c), StateID_Idle);
    EXPECT_TRUE(c->offered.empty());

    c->m_ent = Shared(DynamicEntityTest::Make(60, {0.0f, 0.0f, 0.0f}));
    Pass(c, 0.3f);
    EXPECT_EQ(c->offered, (std::vector<std::string>{"stand"})) << "offered in the pass the model came";
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("stand"));
    Pass(c, 0.4f);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto);

    auto free = Spawn(12, tEntity_Class_Monster, false);
    free->syncNeedsModel = false;
    for (int i = 0; i < 3; ++i) Pass(free, 0.1f * static_cast<float>(i));
    EXPECT_EQ(Current(free), StateID_Idle);
    EXPECT_EQ(free->offered.size(), 3u) << "a sync that needs no model is offered until it takes";
}

// On a model with neither an animator nor clips every idle offer is
// refused; the refusal is kept, and what could make the model take it (a
// clip player attached to its object, another model) is seen in the very
// pass it comes.
TEST_F(CalmStatesTest, ARefusedIdleOfferIsTakenInThePassTheModelCanPlayIt) {
    DynModel(62, "[]");
    const std::function<void(StateCreature&)> changes[] = {
        [](StateCreature& c) {
            auto* clips = c.m_ent->GetObject()->AddComponent<stage::ClipPlayer>();
            clips->AddClip(stage::ClipInfo{"stand", 1.0f, false, {}, {}, {}}, "stand");
        },
        [this](StateCreature& c) { c.m_ent = Shared(DynamicEntityTest::Make(60, {0.0f, 0.0f, 0.0f})); },
    };
    std::uint64_t id = 30;
    for (const auto& change : changes) {
        auto c = Spawn(++id, tEntity_Class_Monster, false);
        c->m_ent = Shared(DynamicEntityTest::Make(62, {0.0f, 0.0f, 0.0f}));
        for (int i = 0; i < 3; ++i) Pass(c, 0.1f * static_cast<float>(i));
        EXPECT_EQ(c->offered.size(), 3u) << id << ": refused, offered again each pass";
        EXPECT_NE(c->CurState()->m_aimStateID, StateID_Auto) << id;
        change(*c);
        Pass(c, 0.3f);
        EXPECT_EQ(c->offered.size(), 4u) << id;
        Pass(c, 0.4f);
        EXPECT_EQ(c->offered.size(), 4u) << id << ": taken in the pass the change came";
        if (auto* clips = c->m_ent->GetObject()->GetComponent<stage::ClipPlayer>()) {
            EXPECT_TRUE(clips->IsPlaying("stand")) << id;
        } else {
            EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("stand")) << id;
        }
    }
}

TEST_F(CalmStatesTest, StandAimsAtIdleAfterItsRandomInterval) {
    auto c = Spawn();
    c->s_fAutoIdleIntervalMin = 5.0f;
    c->s_fAutoIdleIntervalMax = 10.0f;
    stage::ChanceSource::GetInstance().QueueFloatDraws({7.3f});
    Enter(c, StateID_Stand, 1.0f);
    ASSERT_EQ(Current(c), StateID_Stand);
    auto* stand = c->CurState().get();
    EXPECT_FLOAT_EQ(dynamic_cast<StandState*>(stand)->m_fRandChangeToIdleTime, 7.3f);
    Pass(c, 8.3f);  // exactly the interval: not more
    EXPECT_EQ(stand->m_aimStateID, StateID_Stand);
    Pass(c, 8.31f);
    EXPECT_EQ(stand->m_aimStateID, StateID_Idle);
    Pass(c, 8.34f);
    EXPECT_EQ(Current(c), StateID_Idle);
}

TEST_F(CalmStatesTest, StandDrawsItsIntervalFromTheCreaturesRange) {
    auto c = Spawn();
    c->s_fAutoIdleIntervalMin = 2.0f;
    c->s_fAutoIdleIntervalMax = 3.0f;
    for (int i = 0; i < 10; ++i) {
        Enter(c, StateID_Stand);  // a new Stand each time
        const float f = dynamic_cast<StandState*>(c->CurState().get())->m_fRandChangeToIdleTime;
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
}

// A standing creature told to stand again (a pet beside its master, every
// half second) takes the Stand object the re-entry before left, renewed as
// new: two objects take turns, each starting afresh.
TEST_F(CalmStatesTest, AStandTakenAgainRenewsTheObjectTheOneBeforeLeft) {
    auto c = Spawn();
    c->s_fAutoIdleIntervalMin = 2.0f;
    c->s_fAutoIdleIntervalMax = 3.0f;
    Pass(c, 0.0f);  // its first Idle
    std::vector<const ObjectState*> taken;
    for (int i = 0; i < 6; ++i) {
        const std::size_t offered = c->offered.size();
        Enter(c, StateID_Stand, static_cast<float>(i));
        ASSERT_EQ(Current(c), StateID_Stand);
        const auto* stand = dynamic_cast<const StandState*>(c->CurState().get());
        taken.push_back(stand);
        EXPECT_EQ(stand->m_obj, c);
        EXPECT_EQ(stand->m_command, nullptr);
        EXPECT_FLOAT_EQ(stand->m_fStartTime, static_cast<float>(i));
        EXPECT_GE(stand->m_fRandChangeToIdleTime, 2.0f);
        EXPECT_LE(stand->m_fRandChangeToIdleTime, 3.0f);
        EXPECT_EQ(c->offered.size(), offered + 1) << "each entry offers its stand once: " << i;
        // The one left is kept without its creature (no cycle through it).
        if (i > 0) {
            const ObjectState* spare = c->SpareStates(StateID_Stand).front().get();
            ASSERT_NE(spare, nullptr);
            EXPECT_EQ(spare, taken[static_cast<std::size_t>(i - 1)]);
            EXPECT_EQ(spare->m_obj, nullptr);
        }
    }
    for (std::size_t i = 2; i < taken.size(); ++i) EXPECT_EQ(taken[i], taken[i - 2]) << i;
    EXPECT_NE(taken[0], taken[1]);

    // A state someone still holds is not taken again.
    const ObjectState::Ptr held = c->CurState();
    Enter(c, StateID_Stand, 6.0f);
    Enter(c, StateID_Stand, 7.0f);
    EXPECT_NE(c->CurState(), held);
    EXPECT_EQ(held->m_obj, c) << "a held state keeps its creature";

    // Clearing the creature's states drops its kept ones too.
    c->ClearState();
    EXPECT_EQ(c->SpareStates(StateID_Stand).front(), nullptr);
}

TEST_F(CalmStatesTest, StandSheathesAHeldWeaponThenRunsTheStandCheck) {
    auto c = Spawn();
    c->m_bHoldWeapon = true;
    Enter(c, StateID_Stand);
    EXPECT_EQ(c->offered.back(), "stand/end") << "the weapon goes on the upper body";
    EXPECT_EQ(c->holds, (std::vector<bool>{false}));
    EXPECT_FALSE(c->holdWeapon());
    EXPECT_EQ(c->standChecks, 0);
    Pass(c, 0.1f);
    Pass(c, 0.2f);
    EXPECT_EQ(c->standChecks, 2) << "once taken, every pass runs the stand check";
    EXPECT_EQ(c->offered.size(), 2u) << "Idle's stand, then the sheathing stand";

    auto bare = Spawn(12, tEntity_Class_Monster, false);  // nothing takes the action
    Enter(bare, StateID_Stand);
    Pass(bare, 0.1f);
    // The stand offers on entering and each pass; the idle before it, with
    // no model to play on, offered nothing.
    EXPECT_EQ(bare->offered, (std::vector<std::string>{"stand", "stand"}));
    EXPECT_EQ(bare->standChecks, 0);
}

TEST_F(CalmStatesTest, ACreatureLeftAloneCyclesThroughItsCalmStatesFrameByFrame) {
    // Frames of 1/30 s on the engine clock, through the creature's update.
    auto c = Spawn();
    c->baseAI = true;
    c->s_fAutoIdleIntervalMin = c->s_fAutoIdleIntervalMax = 0.2f;
    GlobleConfig::m_bLogState = true;
    stage::LogCapture logs;
    const float d = 1.0f / 30.0f;
    for (int i = 0; i < 15; ++i) {
        NextFrame(d);
        manager.Update(stage::FrameClock::GetInstance().Time(), d);
    }
    std::vector<std::string> steps;
    for (const std::string& m : logs.Messages()) {
        if (m.find("=>") != std::string::npos) steps.push_back(m.substr(m.find("StateID_")));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"StateID_Idle=>StateID_Auto ", "StateID_Auto=>StateID_Stand",
                                               "StateID_Stand=>StateID_Idle ", "StateID_Idle=>StateID_Auto ",
                                               "StateID_Auto=>StateID_Stand"}));
}

// ---- dialog ----

TEST_F(CalmStatesTest, PlayerDialogTurnsToANearTargetThenStands) {
    auto npc = Spawn(30, tEntity_Class_Npc, true, {0.0f, 0.0f, 5.0f});
    auto player = Spawn(11, tEntity_Class_Player, true, {0.0f, 0.0f, 4.5f});
    player->native = false;
    player->fInteractiveRadius = 1.0f;
    player->m_ent->SetRot(stage::Rotation::LookRotation({1.0f, 0.0f, 0.0f}));
    player->SetTarget(npc);
    Enter(player, StateID_Dialog);
    ASSERT_EQ(Current(player), StateID_Dialog);
    EXPECT_EQ(Pending(player), StateID_Null) << "near enough: no walk";
    const stage::Vector3 fwd = player->GetForward();
    EXPECT_NEAR(fwd.z, 1.0f, 1e-5f) << "turned to the target";
    Pass(player, 0.1f);
    EXPECT_EQ(Current(player), StateID_Stand);
}

TEST_F(CalmStatesTest, PlayerDialogWalksToAFarTarget) {
    auto npc = Spawn(30, tEntity_Class_Npc, true, {0.0f, 0.0f, 5.0f});
    auto player = Spawn(11, tEntity_Class_Player, true, {0.0f, 0.0f, 0.0f});
    player->SetTarget(npc);
    Enter(player, StateID_Dialog);
    EXPECT_EQ(Pending(player), StateID_Move);
    EXPECT_EQ(player->aimPoint, stage::Vector2(0.0f, 5.0f));
    EXPECT_EQ(player->controlMode, eCM_mouse);
    Pass(player, 0.1f);
    EXPECT_EQ(Current(player), StateID_Move) << "the walk's command comes before the aim";
}

TEST_F(CalmStatesTest, NpcDialogLastsWhileThePlayerStaysWithinBothReaches) {
    auto player = Spawn(11, tEntity_Class_Player, true, {0.0f, 0.0f, 0.0f});
    auto npc = Spawn(30, tEntity_Class_Npc, true, {0.0f, 0.0f, 2.5f});
    npc->native = false;
    npc->fInteractiveRadius = 1.5f;
    player->fInteractiveRadius = 1.0f;
    npc->SetTarget(player);
    Enter(npc, StateID_Dialog);
    EXPECT_EQ(Pending(npc), StateID_Null) << "an NPC never walks to its partner";
    for (int i = 1; i <= 3; ++i) Pass(npc, 0.1f * static_cast<float>(i));
    EXPECT_EQ(Current(npc), StateID_Dialog);
    player->SetPos(0.0f, -0.01f, 0.0f);  // 2.51 apart: out of reach
    Pass(npc, 0.5f);
    Pass(npc, 0.6f);
    EXPECT_EQ(Current(npc), StateID_Stand);
}

// ---- pick ----

class PickTest : public CalmStatesTest {
protected:
    void SetUp() override {
        CalmStatesTest::SetUp();
        sounds = std::make_unique<soundplays::Plays>(std::vector<soundplays::Plays::Row>{{0, "TeXiao", 5}});
        GameSet::ResetToDefaults();
        logs = std::make_unique<stage::LogCapture>();
    }
    void TearDown() override {
        logs.reset();
        GameDropItemMgr::ResetInstance();
        GameSet::ResetToDefaults();
        sounds.reset();
        GameLogicManager::ResetInstance();
        SoundManager::ResetInstance();
        CMonsterTable::ResetStatics();
        CalmStatesTest::TearDown();
    }
    // Sound 0 is the effect of resource 5; its model never loads, so it never plays.
    std::unique_ptr<soundplays::Plays> sounds;
    // The test's items are not in the drop index, which logs each one asked.
    std::unique_ptr<stage::LogCapture> logs;
    // The pick-up the creature's pick state handed to the drop index.
    static std::optional<PickState::PickUp> Picked(const std::shared_ptr<StateCreature>& c) {
        const auto* pick = dynamic_cast<const PickState*>(c->CurState().get());
        return pick ? pick->m_pickUp : std::nullopt;
    }
};

TEST_F(PickTest, AGroundItemWithinReachIsPickedAtOnce) {
    auto role = Spawn(11, tEntity_Class_Player, true, {0.0f, 0.0f, 0.0f});
    auto item = Spawn(40, tEntity_Class_Item, true, {1.9f, 0.0f, 0.0f});
    role->SetTarget(item);
    item->masterUid = 77;
    Enter(role, StateID_Pick);
    ASSERT_EQ(Current(role), StateID_Pick);
    const PickState::PickUp expected{40, 77, false, 65535, 1};
    EXPECT_EQ(Picked(role), expected) << "the item, its owner, no walk, the ground item's id and count";
    EXPECT_EQ(role->offered.back(), "pick:stand");
    EXPECT_NEAR(role->GetForward().x, 1.0f, 1e-5f);
    EXPECT_EQ(role->dialogs, 0);
    Pass(role, 0.1f);
    EXPECT_EQ(Current(role), StateID_Stand) << "no pick runs: the state moves on";
}

TEST_F(PickTest, ANativeCreatureWalksUpToAFarItemFirst) {
    auto role = Spawn(11, tEntity_Class_Player, true, {0.0f, 0.0f, 0.0f});
    auto item = Spawn(40, tEntity_Class_Item, true, {2.1f, 0.0f, 0.0f});
    role->SetTarget(item);
    // A free point a random step of depth 1 past the item on each axis, drawn
    // from the shared placement generator (no scene: no block is blocked).
    stage::ChanceSource draws{static_cast<std::uint32_t>(GameSet::kStartSeed)};
    const float dx = static_cast<float>(draws.NextDouble() + 0.5);
    const float dz = static_cast<float>(draws.NextDouble() + 0.5);
    Enter(role, StateID_Pick);
    EXPECT_EQ(Picked(role), std::nullopt) << "it walks first";
    EXPECT_EQ(Pending(role), StateID_Move);
    EXPECT_EQ(role->aimPoint, stage::Vector2(2.1f + dx, 0.0f + dz));
    // No free point (off the scene's grid): the item's own place.
    auto far = Spawn(41, tEntity_Class_Item, true, {3.0e8f, 0.0f, 0.0f});
    auto walker = Spawn(12, tEntity_Class_Player, true, {0.0f, 0.0f, 0.0f});
    walker->SetTarget(far);
    Enter(walker, StateID_Pick);
    EXPECT_EQ(walker->aimPoint, stage::Vector2(3.0e8f, 0.0f));
    // Another player picks from afar.
    auto other = Spawn(13, tEntity_Class_Player, true, {0.0f, 0.0f, 0.0f});
    other->native = false;
    other->SetTarget(item);
    Enter(other, StateID_Pick);
    const PickState::PickUp expected{40, 0, false, 65535, 1};
    EXPECT_EQ(Picked(other), expected);
}

TEST_F(PickTest, CollectionsAndOtherTargetsAskTheServer) {
    // Monster row 7 exists; a collection point without a row only turns.
    CMonsterTableFixture rows;
    rows.Row({{"m_nID", "7"}});
    const std::string text = rows.Text();
    auto table = std::static_pointer_cast<CMonsterTable>(CMonsterTable::CreateTable());
    ASSERT_TRUE(table->Load(std::vector<std::uint8_t>(text.begin(), text.end()), stage::TextEncoding::Utf8,
                            CMonsterTable::kCsvName));
    CMonsterTable::m_instance = table;
    const struct {
        tEntity_Class kind;
        std::uint32_t configure;
        int dialogs;
    } cases[] = {{tEntity_Class_Collect, 7, 1}, {tEntity_Class_Collect, 8, 0}, {tEntity_Class_Monster, 8, 1}};
    std::uint64_t id = 50;
    for (const auto& k : cases) {
        auto role = Spawn(id++, tEntity_Class_Player);
        auto target = Spawn(id++, k.kind, true, {1.0f, 0.0f, 0.0f});
        target->configureId = k.configure;
        role->SetTarget(target);
        Enter(role, StateID_Pick);
        EXPECT_EQ(role->dialogs, k.dialogs) << k.kind << " " << k.configure;
        EXPECT_EQ(Picked(role), std::nullopt) << k.kind << " " << k.configure;
    }
}

TEST_F(PickTest, WithoutATargetOrWithADeadOneNothingIsPicked) {
    // The start aims at Auto, but the first check, in the same pass, aims
    // where a pick that does not run goes.
    auto role = Spawn();
    Enter(role, StateID_Pick);
    EXPECT_EQ(role->CurState()->m_aimStateID, StateID_Stand);
    EXPECT_EQ(Pending(role), StateID_Null);

    auto taker = Spawn(12, tEntity_Class_Player);
    taker->m_bHoldWeapon = true;
    auto item = Spawn(40, tEntity_Class_Item, true, {1.0f, 0.0f, 0.0f});
    item->dead = true;
    taker->SetTarget(item);
    Enter(taker, StateID_Pick);
    EXPECT_EQ(Picked(taker), std::nullopt);
    Pass(taker, 0.1f);
    EXPECT_EQ(Current(taker), StateID_BattleIng) << "weapon held";
}

TEST_F(PickTest, PickAndDanceAreRefusedAndLeavingEndsARunningPick) {
    auto role = Spawn(11, tEntity_Class_Player);
    auto point = Spawn(40, tEntity_Class_Collect, true, {1.0f, 0.0f, 0.0f});
    role->SetTarget(point);
    Enter(role, StateID_Pick);
    auto* pick = dynamic_cast<PickState*>(role->CurState().get());
    ASSERT_NE(pick, nullptr);
    pick->m_bPicking = true;  // as while the server's answer would be awaited
    for (StateID refused : {StateID_Pick, StateID_Dance}) {
        EXPECT_FALSE(pick->PermitCommand(0.0f, refused));
        EXPECT_FALSE(pick->PermitState(0.0f, refused));
    }
    EXPECT_EQ(role->stopPicks, 0);
    EXPECT_EQ(role->Target(), point);
    NextFrame();
    role->PushCommand(StateID_Manual);
    Pass(role, 0.2f);
    EXPECT_EQ(Current(role), StateID_Manual);
    EXPECT_EQ(role->stopPicks, 1);
    EXPECT_EQ(role->Target(), nullptr) << "a collection target is let go";
}

TEST_F(PickTest, APickStopsAndIsMarkedEndedOnDestroy) {
    auto role = Spawn(11, tEntity_Class_Player);
    auto item = Spawn(40, tEntity_Class_Item, true, {1.0f, 0.0f, 0.0f});
    role->SetTarget(item);
    Enter(role, StateID_Pick);
    auto* pick = dynamic_cast<PickState*>(role->CurState().get());
    pick->m_bPicking = true;
    pick->m_aimStateID = StateID_Pick;
    Pass(role, 0.1f);
    Pass(role, 0.2f);
    EXPECT_EQ(Current(role), StateID_Pick) << "stays while picking";
    // Sound 0 (resource 5) plays while picking and starts again once it is gone.
    const std::uint32_t first = pick->soundHandle;
    EXPECT_EQ(sounds->Resources(eSG_Effect), std::vector<std::int32_t>{5});
    EntityManager::DeleteEntity(first, false, false);
    Pass(role, 0.3f);
    EXPECT_NE(pick->soundHandle, first);
    ASSERT_NE(EntityManager::GetEntity(pick->soundHandle, false), nullptr) << "the new sound's handle";
    EXPECT_EQ(sounds->Resources(eSG_Effect), std::vector<std::int32_t>{5});
    pick->Destroy();
    EXPECT_FALSE(pick->m_bPicking);
    EXPECT_EQ(role->stopPicks, 1);
    EXPECT_EQ(role->Target(), item) << "a ground item stays the target";
}

// ---- shake ----

TEST_F(CalmStatesTest, ShakePlaysThePickFailedClipAndHoldsUntilACommand) {
    auto clip = std::make_shared<stage::ClipInfo>();
    clip->name = "anim_PickFailed";
    clip->length = 1.75f;
    AnimationClipManager::GetInstance().m_DicAnimation.Add("anim_PickFailed", clip);
    DynModel(61, "[]");  // no animator: loose clips
    auto c = Spawn(11, tEntity_Class_Monster, false);
    c->m_ent = Shared(DynamicEntityTest::Make(61));
    Enter(c, StateID_Shake);
    ASSERT_EQ(Current(c), StateID_Shake);
    const auto* legacy = c->m_ent->GetObject()->GetComponent<stage::ClipPlayer>();
    ASSERT_NE(legacy, nullptr);
    EXPECT_TRUE(legacy->IsPlaying("anim_PickFailed"));
    EXPECT_FLOAT_EQ(c->GetAnimationClipLength("anim_PickFailed"), 1.75f);
    c->CurState()->m_aimStateID = StateID_Auto;
    for (int i = 1; i <= 3; ++i) Pass(c, static_cast<float>(i));
    EXPECT_EQ(Current(c), StateID_Shake) << "no aim leaves it";
    NextFrame();
    c->PushCommand(StateID_Stand);
    Pass(c, 4.0f);
    EXPECT_EQ(Current(c), StateID_Stand);
    AnimationClipManager::ResetInstance();
}

TEST_F(CalmStatesTest, ShakeWithoutAModelStillHolds) {
    auto c = Spawn(11, tEntity_Class_Monster, false);
    Enter(c, StateID_Shake);
    Pass(c, 1.0f);
    EXPECT_EQ(Current(c), StateID_Shake);
}

// ---- dance ----

TEST_F(CalmStatesTest, DanceFromBattleReadinessSkipsTheLevelAndMapTest) {
    auto c = Spawn();
    c->level = 3;
    Enter(c, StateID_BattleIng);
    NextFrame();
    c->PushCommand(StateID_Dance);
    Pass(c, 0.0f);
    ASSERT_EQ(Current(c), StateID_Dance);
    EXPECT_TRUE(c->dances.empty()) << "the dance is not asked to show";
    for (int i = 1; i <= 3; ++i) Pass(c, 0.1f * static_cast<float>(i));
    EXPECT_EQ(Current(c), StateID_Dance);
    EXPECT_EQ(std::count(c->offered.begin(), c->offered.end(), "dance"), 4) << "offered every pass";
}

TEST_F(CalmStatesTest, DanceNeedsLevelTenAndAMapOfTypeZero) {
    // The record of the current scene (none is loaded: the record under
    // "no scene"); -1 for no record.
    const struct {
        std::int32_t level;
        std::int32_t mapType;
        StateID after;
    } cases[] = {{9, 0, StateID_Auto}, {10, 0, StateID_Dance}, {10, -1, StateID_Dance}, {10, 1, StateID_Auto}};
    std::uint64_t id = 20;
    for (const auto& k : cases) {
        SceneManager::ResetInstance();
        if (k.mapType >= 0) {
            auto map = std::make_shared<SceneData>();
            map->nMapID = SceneManager::GetInstance().GetCurSceneID();
            map->uType = static_cast<std::uint32_t>(k.mapType);
            SceneManager::GetInstance().FillSceneData(map);
        }
        auto c = Spawn(id++);
        c->level = k.level;
        Enter(c, StateID_Dance);
        Pass(c, 0.1f);
        EXPECT_EQ(Current(c), k.after) << k.level << " " << k.mapType;
    }
    SceneManager::ResetInstance();
}

TEST_F(CalmStatesTest, DanceReturnsWhereItCameFromAndStopsOnLeaving) {
    auto c = Spawn();
    c->danceShown = false;  // the dance cannot show
    Enter(c, StateID_Manual);
    NextFrame();
    c->PushCommand(StateID_Dance);
    Pass(c, 0.0f);
    ASSERT_EQ(Current(c), StateID_Dance);
    Pass(c, 0.1f);
    EXPECT_EQ(Current(c), StateID_Manual);
    EXPECT_EQ(c->dances, (std::vector<bool>{true, false}));

    auto d = Spawn(12);
    Enter(d, StateID_Dance);
    auto* dance = d->CurState().get();
    EXPECT_FALSE(dance->PermitCommand(0.0f, StateID_Dance));
    EXPECT_EQ(d->dances, (std::vector<bool>{true}));
    NextFrame();
    d->PushCommand(StateID_Stand);
    Pass(d, 0.2f);
    EXPECT_EQ(Current(d), StateID_Stand);
    EXPECT_EQ(d->dances, (std::vector<bool>{true, false}));
}

// ---- entrance, sit, dig ----

TEST_F(CalmStatesTest, EntrancePoseLogsAndPlaysThenAimsAtAuto) {
    auto c = Spawn();
    stage::LogCapture logs;
    Enter(c, StateID_EnterSceneJoy, 2.5f);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Info, "播放进场动画时间：2.5"));
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("born"));
    Pass(c, 2.6f);
    Pass(c, 2.7f);
    EXPECT_EQ(Current(c), StateID_Auto);
}

TEST_F(CalmStatesTest, SeatedNativeCreatureRefusesSitAndTakesAnythingElse) {
    auto c = Spawn();
    Enter(c, StateID_Sit);
    ASSERT_EQ(Current(c), StateID_Sit);
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("sit"));
    EXPECT_TRUE(c->m_ent->GetAnimator()->GetBool(AnimatorHasID::g_strOnceTrigger));
    auto* seated = c->CurState().get();
    NextFrame();
    c->PushCommand(StateID_Sit);
    Pass(c, 0.1f);
    EXPECT_EQ(c->CurState().get(), seated) << "the same seated state";
    for (int i = 2; i <= 4; ++i) Pass(c, 0.1f * static_cast<float>(i));
    EXPECT_EQ(Current(c), StateID_Sit) << "no aim of its own";
    NextFrame();
    c->PushCommand(StateID_Dialog);
    Pass(c, 0.5f);
    EXPECT_NE(Current(c), StateID_Sit);
}

TEST_F(CalmStatesTest, DigPushesIdleWhenTheDigClipHasPlayed) {
    auto c = Spawn();
    Enter(c, StateID_Dig, 1.0f);  // "dig" lasts 2.5 s
    ASSERT_EQ(Current(c), StateID_Dig);
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("dig"));
    Pass(c, 3.49f);
    EXPECT_EQ(Pending(c), StateID_Null);
    NextFrame();
    Pass(c, 3.5f);
    EXPECT_EQ(Pending(c), StateID_Idle);
    Pass(c, 3.53f);
    EXPECT_EQ(Current(c), StateID_Idle);
    EXPECT_FALSE(ObjectState::CreateState(c, StateID_Dig)->PermitState(0.0f, StateID_Dig));
}

TEST_F(CalmStatesTest, DigWithoutAModelExitsAtOnce) {
    // The clip length of a missing model is 0: the exit is due at the start.
    auto c = Spawn(11, tEntity_Class_Monster, false);
    Enter(c, StateID_Dig, 1.0f);
    EXPECT_EQ(Pending(c), StateID_Idle);
}

}  // namespace
}  // namespace crttest
