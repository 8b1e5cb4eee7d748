// Monsters: the row each one takes, its model once loaded, the plate and the
// name colours, hiding, the path time, the proximity trigger with the
// ready-fight time, the fight questions, and the creature base's steps that
// ask whether a monster is red.

#include "MonsterTestSupport.h"

#include <tuple>

#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CSkillInfoRow.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace crttest {
namespace {

// A fight's phalanx with these red and blue members.
CPhalanx Sides(const std::vector<std::uint64_t>& red, const std::vector<std::uint64_t>& blue) {
    CPhalanx phalanx;
    // Both sides are laid out the same way, with the cell count starting again at 0 for the second
    // side. Sides({91}, {92, 93}) puts 91 and 92 at column 0 and 93 at column 1, so the camp flag,
    // not the point, tells the sides apart.
    for (const auto& [ids, flag] : {std::pair{red, eCamp_Red}, std::pair{blue, eCamp_Bule}}) {
        float cell = 0.0f;
        for (std::uint64_t id : ids) {
            auto member = std::make_shared<CPhalanx::CMember>();
            member->m_nOnlyID = id;
            member->m_eFlag = flag;
            member->m_vecPhalanxPoint = {cell++, 0.0f};
            phalanx.AddMember(member);
        }
    }
    return phalanx;
}

// In the fight state the row is looked up by the id modulo 1000, so 10003 finds row 3, while
// MonsterID keeps the full 10003. The second half repeats the id in another state, where nothing
// is dropped and the lookup fails.
TEST_F(MonsterTest, TheFightStateDropsTheRowIdsThousandsAndAMissingRowEndsTheSetUp) {
    Row(3);
    State(kFight);
    auto fighter = Monster(21, 10003);
    ASSERT_TRUE(fighter->InitConfigureAndChangeModel());
    EXPECT_EQ(fighter->MonsterInfo()->m_nID, 3);
    EXPECT_EQ(fighter->MonsterID(), 10003);
    // The creature's copy, not the shared row.
    EXPECT_NE(fighter->MonsterInfo().get(), monsters->GetMonsterPair(3).get());
    EXPECT_EQ(fighter->GetName(), "Wolf");
    EXPECT_EQ(*fighter->GetEntity()->GetUserString(CreatureUserString::LogicModelID), "21");

    State(kProbe);
    // The capture has to be open before the failing set-up, because the logged error is part of
    // what is checked.
    stage::LogCapture log;
    auto lost = Monster(22, 10003);
    EXPECT_FALSE(lost->InitConfigureAndChangeModel());
    // The message carries the uid and the undropped id, which shows that row 10003 was looked for
    // although row 3 is still in the table.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "error monsterid---22,id--10003"));
    EXPECT_FALSE(lost->MonsterInfo());
    EXPECT_FALSE(lost->GetEntity());

    // An arena fighter falls back to row 1; without it the copy is missing.
    auto arena = Monster(23, 77);
    arena->SetArenaHero(true, std::make_shared<SArenaHeroInfo>());
    EXPECT_FALSE(arena->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "error monsterid---23"));
    Row(1, "Bear");
    // The same object is set up again after its failure: a failed set-up leaves the monster
    // usable, and the row added in between is picked up.
    EXPECT_TRUE(arena->InitConfigureAndChangeModel());
    EXPECT_EQ(arena->MonsterInfo()->m_nID, 1);
    // After SetArenaHero with true the monster does not answer as an arena hero, even though it
    // took the arena fallback to row 1. The hero test further down passes false and gets the
    // opposite answer.
    EXPECT_FALSE(arena->IsArenaHero());

    // With no table at all the set-up has to report failure just as it does for a missing row.
    CMonsterTable::m_instance = nullptr;
    EXPECT_FALSE(Monster(24, 3)->InitConfigureAndChangeModel());
}

// Hit points live in the fight values, which the set-up creates. Before that there is nowhere to
// store them, so the setters are dropped, the getters answer 0, and 0 hit points count as dead.
TEST_F(MonsterTest, WithoutFightValuesAMonsterHasNoHitPointsAndCountsAsDead) {
    auto m = Monster(31);
    EXPECT_TRUE(m->IsDied());
    m->SetMaxHp(50);
    m->SetHp(40);
    EXPECT_EQ(m->GetHp(), 0);
    EXPECT_EQ(m->GetMaxHp(), 0);
    EXPECT_FALSE(m->GetFormularData());

    Row(1);
    ASSERT_TRUE(m->InitConfigureAndChangeModel());
    ASSERT_TRUE(m->GetFormularData());
    // The 40 set before the set-up is gone: the monster starts with the full 100.
    EXPECT_EQ(m->GetHp(), 100);
    EXPECT_EQ(m->GetFormularData()->GetCharAttr(eCharAttr_OnlyID), 31);
    // Values above the maximum are cut to it, so 500 reads back as 100.
    m->SetHp(500);
    EXPECT_EQ(m->GetHp(), 100);
    m->SetHp(0);
    EXPECT_TRUE(m->IsDied());
    EXPECT_EQ(m->GetFormularData()->GetCharAttr(eCharAttr_HP), 0);
    // A second set-up keeps the values.
    const auto values = m->GetFormularData();
    m->InitConfigureAndChangeModel();
    // The pointers are compared, not the contents: a repeated set-up must not swap the object, or
    // the hit points already lost in a fight would come back.
    EXPECT_EQ(m->GetFormularData(), values);
}

// The set-up makes the entity at once, but its model arrives later, when Deliver runs. Scale,
// layer, shadow, agent and ready report belong to that arrival, so they are checked after it.
TEST_F(MonsterTest, ALoadedModelIsScaledShadowedLayeredAndAFighterStandsAndReportsReady) {
    Plates();
    Row(1);
    auto shadowed = Monster(41, 1, tEntity_Class_Monster, true);
    shadowed->Position(2);
    // Made (and loaded) first: making a model runs the frames that load the others.
    auto shadow = Shared(Make(kPlainModel));
    shadowed->m_footshadowEnt = shadow;
    ASSERT_TRUE(shadowed->InitConfigureAndChangeModel());
    ASSERT_TRUE(shadowed->GetEntity());
    EXPECT_EQ(shadowed->GetEntity()->GetEntityType(), eBoneEntity);
    // Guards the test's own order: if the model were already loaded here, the checks below would
    // not show that the load does the work.
    EXPECT_FALSE(shadowed->GetEntity()->IsInited());
    Deliver();
    ASSERT_TRUE(shadowed->GetEntity()->IsInited());
    DynamicEntity& model = *shadowed->GetEntity();
    EXPECT_EQ(model.GetScale(), (stage::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(model.GetObject()->Layer(), CMonster::kModelLayer);
    ASSERT_TRUE(model.GetBind("Root_node"));
    // The shadow hangs under the model's bound root node rather than under the model itself, so it
    // follows that node.
    EXPECT_EQ(shadow->GetObject()->Parent(), model.GetBind("Root_node"));
    ASSERT_TRUE(model.GetNavAgent());
    EXPECT_TRUE(model.GetNavAgent()->Enabled());
    EXPECT_FLOAT_EQ(model.GetNavAgent()->radius, 0.2f);
    ASSERT_TRUE(shadowed->GetCreatureTitleModule());
    // The plate is parked far away from the model on load, at 3000 on each axis.
    EXPECT_EQ(shadowed->GetCreatureTitleModule()->GetRootObj()->GetPlacement().LocalPosition(),
              (stage::Vector3{3000.0f, 3000.0f, 3000.0f}));
    // The fighter reports its uid once. The list is kept, so the later size check of 1 shows that
    // the map monster added nothing.
    EXPECT_EQ(hub->ready, (std::vector<std::uint64_t>{41}));
    const auto& verified = FightVerifyMgr::Instance().FightLog();
    // A fighter without a hero id is blue and belongs in the monster list of the fight log; the
    // hero list has to stay empty.
    EXPECT_TRUE(verified->lstHero.empty());
    ASSERT_EQ(verified->lstMonster.size(), 1u) << "a blue fighter";
    EXPECT_EQ(verified->lstMonster[0]->nPosition, 2);
    EXPECT_EQ(Commanded(*shadowed), StateID_Stand);

    // Out of battle the agent is off; a map monster is not a fighter.
    auto idle = Monster(42);
    ASSERT_TRUE(idle->InitConfigureAndChangeModel());
    Deliver();
    ASSERT_TRUE(idle->GetEntity()->GetNavAgent());
    // The agent exists out of battle too, but it is disabled and has radius 0 instead of 0.2.
    EXPECT_FALSE(idle->GetEntity()->GetNavAgent()->Enabled());
    EXPECT_EQ(idle->GetEntity()->GetNavAgent()->radius, 0.0f);
    EXPECT_EQ(hub->ready.size(), 1u);

    // A boss has no plate; a red fighter is a component model.
    auto boss = Monster(43, 1, tEntity_Class_Boss);
    ASSERT_TRUE(boss->InitConfigureAndChangeModel());
    EXPECT_FALSE(boss->GetCreatureTitleModule());
    auto hero = Monster(44);
    // A nonzero hero id is what makes the fighter red outside a replay. It must be set before the
    // set-up, since the kind of entity is chosen there.
    hero->HeroMonsterID(7);
    ASSERT_TRUE(hero->InitConfigureAndChangeModel());
    EXPECT_EQ(hero->GetEntity()->GetEntityType(), eComponentEntity);
}

TEST_F(MonsterTest, NameColoursFollowTheLevelGapAndTheFightKind) {
    struct Case {
        std::int32_t needLevel;
        std::int32_t heroLevel;
        std::int32_t colour;
    };
    // The colour depends on the needed level minus the hero's level, with both ends of the middle
    // band included. Against a hero of level 20, 31 is 11 above and gives 16, 30 and 10 are
    // exactly 10 away and give 57, and 9 is 11 below and gives 19.
    const Case cases[] = {{31, 20, 16}, {30, 20, 57}, {20, 20, 57}, {10, 20, 57}, {9, 20, 19}};
    Plates();
    Row(1)->m_nNeedlv = 0;
    auto m = Monster(51);
    ASSERT_TRUE(m->InitConfigureAndChangeModel());
    Deliver();
    ASSERT_TRUE(m->GetCreatureTitleModule());
    auto* ctrl = m->GetCreatureTitleModule()->m_BiologyUI.m_uiCreatureNameCtrl;
    ASSERT_TRUE(ctrl && ctrl->NameText());
    const stage::TextLabel* name = ctrl->NameText();
    const std::shared_ptr<CHero> mainHero = fightmodes::Hero(1, 1, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.needLevel) + " " + std::to_string(c.heroLevel));
        // This changes the monster's own copy of the row, so the shared table keeps its value.
        m->MonsterInfo()->m_nNeedlv = c.needLevel;
        mainHero->SetLevel(c.heroLevel);
        m->UpdateNameColor();
        EXPECT_EQ(name->Text(), Colour(c.colour) + "Wolf[-]");
    }
    // The hero is still at level 20 from the last case, so a needed level of 99 would give colour
    // 16 by the gap rule. Getting 57 below therefore proves that the fight kind or the hero id
    // overrides the gap.
    m->MonsterInfo()->m_nNeedlv = 99;
    fightmodes::Tourn(true);
    m->UpdateNameColor();
    EXPECT_EQ(name->Text(), Colour(57) + "Wolf[-]");
    // The tournament is switched off first, so that the hero id alone has to bring the neutral
    // colour.
    fightmodes::Tourn(false);
    m->HeroMonsterID(5);
    m->UpdateNameColor();
    EXPECT_EQ(name->Text(), Colour(57) + "Wolf[-]");
}

TEST_F(MonsterTest, ANewTotalCountRefreshesThePlateAndTheSameOneLeavesIt) {
    Plates();
    Row(1);
    auto m = Monster(55);
    ASSERT_TRUE(m->InitConfigureAndChangeModel());
    BiologyHUDLogic& plate = *m->GetCreatureTitleModule();
    m->TotalCount(3);
    // The state flag serves as a marker: a refresh of the plate clears it. It survives a repeated
    // count of 3 and is gone after the change to 4.
    plate.ShowState(true);
    m->TotalCount(3);
    EXPECT_TRUE(plate.IsShowState());
    m->TotalCount(4);
    EXPECT_FALSE(plate.IsShowState());
    EXPECT_EQ(m->TotalCount(), 4);
}

TEST_F(MonsterTest, AStatusWithAnIconShowsItOnThePlate) {
    Plates();
    Row(1);
    auto statuses = std::make_shared<CStatusTable>();
    // Row 4 has an icon and row 5 exists with an empty icon name. Row 6 is left out on purpose, so
    // the loop below covers no status, a row without an icon and an unknown id.
    for (auto [id, icon] : {std::pair<std::int32_t, const char*>{4, "poison"}, {5, ""}}) {
        auto row = std::make_shared<CStatusPair>();
        row->m_nID = id;
        row->m_strIconName = icon;
        statuses->m_dic.Set(id, row);
    }
    CStatusTable::m_instance = statuses;
    auto m = Monster(57);
    ASSERT_TRUE(m->InitConfigureAndChangeModel());
    BiologyHUDLogic& plate = *m->GetCreatureTitleModule();
    for (std::int32_t id : {0, 5, 6}) {
        m->UpdateStatusIcon({}, id);
        EXPECT_FALSE(plate.m_BiologyUI.m_uiCreatureNameCtrl->IsShowStatusEff()) << id;
    }
    m->UpdateStatusIcon({}, 4);
    EXPECT_TRUE(plate.m_BiologyUI.m_uiCreatureNameCtrl->IsShowStatusEff());
    // The icon belongs to the name control and has its own flag; showing it must not switch on the
    // plate's own status flag.
    EXPECT_FALSE(plate.IsShowStatus());
}

TEST_F(MonsterTest, OnlyAHerosSpecialWeaponWithAnEffectIsBound) {
    auto equips = std::make_shared<CEquipTable>();
    // Each row fails or passes by one property: 900 is special and has an effect, 901 is not
    // special, 902 has no effect.
    for (auto [id, special, effect] : {std::tuple{900, true, 55}, {901, false, 55}, {902, true, 0}}) {
        auto row = std::make_shared<CEquipPair>();
        row->m_nID = id;
        row->m_bIsSpeWeapon = special;
        row->m_nEquipEffect = effect;
        equips->m_dic.Set(id, row);
    }
    CEquipTable::m_instance = equips;
    // The effect row and the factory are in place before the refused cases, so an empty list of
    // made effects comes from the monster's checks and not from an effect that could not be built.
    effecttest::InstallEffects({effecttest::Row(55)});
    EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
    const std::shared_ptr<CHero> hero = fightmodes::Hero(4);
    auto m = Monster(58);
    // 903 has no row and 0 means no weapon in hand. The hero is valid throughout, so the weapon is
    // the reason for each refusal.
    for (std::int32_t item : {901, 902, 903, 0}) {
        fightmodes::Wield(*hero, item);
        m->HeroMonsterID(4);
        m->UpdateSpeWeaponEffect();
    }
    // Now the weapon is right but the monster has no hero id, which must be enough to refuse it.
    fightmodes::Wield(*hero, 900);
    m->HeroMonsterID(0);
    m->UpdateSpeWeaponEffect();
    // One check covers all five attempts, since the list of made effects would still hold an
    // effect from any of them.
    EXPECT_TRUE(effecttest::Made().empty());
    m->HeroMonsterID(4);
    m->UpdateSpeWeaponEffect();
    EXPECT_EQ(effecttest::Made(), (std::vector<std::uint32_t>{55})) << "the weapon's effect, bound to the monster";
}

TEST_F(MonsterTest, HidingKeepsTheFirstStateAndShowingCommandsItAgain) {
    auto m = Standing(61, 0.0f, 0.0f);
    ASSERT_TRUE(m->CurState());
    // The state before hiding is remembered, because showing the monster has to command this same
    // state again.
    const StateID first = m->CurState()->m_StateID();
    m->SetHide(true, false);
    EXPECT_TRUE(m->IsHide());
    EXPECT_FALSE(m->GetEntity()->IsActive());
    // The kept state is overwritten as a marker. If the repeated request ran the hiding again, it
    // would store a state here and the marker would be lost.
    m->m_tempState = StateID_Null;
    m->SetHide(true, false);  // the same request changes nothing
    EXPECT_EQ(m->m_tempState, StateID_Null);
    m->m_tempState = first;
    // The queue is emptied so that the command read below can only come from showing the monster.
    m->m_commands.clear();
    m->SetHide(false, false);
    EXPECT_FALSE(m->IsHide());
    EXPECT_TRUE(m->GetEntity()->IsActive());
    EXPECT_EQ(Commanded(*m), first);

    // A dead monster stays hidden; maps of types 1, 3 and 4 ignore hiding.
    m->SetHide(true, false);
    m->SetHp(0);
    m->SetHide(false, false);
    EXPECT_TRUE(m->IsHide());
    for (std::uint32_t type : {1u, 3u, 4u}) {
        scenestand::CurrentMapType(type);
        // The map type is set before the monster is made, and each type gets its own uid: 63, 65
        // and 66.
        auto shown = Standing(62 + type, 0.0f, 0.0f);
        shown->SetHide(true, false);
        EXPECT_FALSE(shown->IsHide()) << type;
    }
}

TEST_F(MonsterTest, ThePathTimeAlsoCountsTheStepToTheRecordedEndPoint) {
    auto m = Monster(71);
    const SearchNode* last = nullptr;
    // Without a path there is no time to add up: the result is the large stand-by value 99999, and
    // the last node stays null.
    EXPECT_EQ(m->SyncTotalTime(0.5f, last), 99999.0f);
    EXPECT_EQ(m->CalcTimePerTile(), 0.012f);
    for (auto [x, y] : {std::pair<int, int>{0, 0}, {1, 0}, {2, 1}})
        m->movePaths.Append(SearchNode(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
    // The end point lies in the last cell's column: a straight step.
    m->movePaths.Last()->position = {1.2f, 3.0f};
    const float t = 0.5f;
    // The path is one straight step and one diagonal, then the step to the end point. With t at
    // 0.5 that is 0.5 + 0.707 + 0.5, about 1.707. The comparison is exact, so the expected sum is
    // written in the order of the steps; another order could round differently.
    EXPECT_EQ(m->SyncTotalTime(t, last), t + t * 1.414f + t);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetX(), 2);
    // Neither its column nor its row: a diagonal step.
    m->movePaths.Last()->position = {3.0f, 3.0f};
    // Only the final step changes, from t to t * 1.414, which makes about 1.914.
    EXPECT_EQ(m->SyncTotalTime(t, last), t + t * 1.414f + t * 1.414f);
}

// The frame's turning step installs the animation-point callbacks on the
// model's helper once; a model taken later gets them on its next frame.
TEST_F(MonsterTest, TheTurningStepGivesEachNewModelsHelperItsAnimationPointCallbacks) {
    auto m = Standing(31, 0.0f, 0.0f);
    const auto complete = [](const GameObjectHelper& h) {
        return h.HasCallBackOnFreezePoint() && h.HasCallBackOnSearchAnimPoint() && h.HasCallBackOnGeneralAnimPoint() &&
               h.HasCallBackOnShakeCameraAnimPoint();
    };
    for (int model = 0; model < 3; ++model) {
        SCOPED_TRACE(model);
        if (model > 0) {
            // Replacing the entity brings a new helper with no callbacks, so an installation
            // remembered for the monster as a whole would miss it.
            m->m_ent = Shared(Make(kPlainModel, {0.0f, 0.0f, 0.0f}));
        }
        GameObjectHelper* helper = m->m_ent->GetObjectHelper();
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(complete(*helper), false) << "a fresh helper has none of its own";
        // The last model's helper had one callback put in by someone else.
        if (model == 2) {
            // One callback already present must not be taken as a sign that the others are there
            // too: the remaining three still have to be installed.
            helper->SetCallBackOnFreezePoint([](float, float, const std::string&) {});
        }
        // The second frame checks that the callbacks are still complete after the step has run
        // again on the same model.
        for (int frame = 0; frame < 2; ++frame) m->ProcessRotate(1.0f, 0.1f);
        EXPECT_TRUE(complete(*helper));
    }
}

// Gives the trigger tests a current map and a clock held at 100000 milliseconds, which the tests
// then move by hand. The base set-up runs first, since the map and the clock are laid on top of
// it.
class MonsterTriggerTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        CurrentMap(9, 900);
        ClockAt(100000);
    }
};

TEST_F(MonsterTriggerTest, TheRadiusIsTheConfiguredOneOrTwoBelowOne) {
    struct Case {
        std::int32_t configured;
        float distance;
        bool triggers;
    };
    // Each radius is tested just inside and just outside. A configured 0 is below 1 and becomes 2,
    // so 1.99 triggers and 2.01 does not; 3 is used as it stands.
    const Case cases[] = {{0, 1.99f, true}, {0, 2.01f, false}, {3, 2.99f, true}, {3, 3.01f, false}};
    std::uint64_t uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.configured) + " " + std::to_string(c.distance));
        CommonXML::Instance().m_nMonsterRadius = c.configured;
        // Passing true clears the ready-fight time and passing false stamps it with the current
        // clock. Without clearing it here, the fight of the first case would still be running at
        // this fixed clock and would hold back the fight of the third.
        GameMonsterMgr::GetInstance().SetReadyFight(true);
        auto role = Role(0.0f, 0.0f);
        role->m_bColliderStopMove = false;
        auto m = Standing(++uid, c.distance, 0.0f);
        hub->fights.clear();
        m->CheckMainRoleDistance();
        EXPECT_EQ(m->m_bCheckMessage, c.triggers);
        EXPECT_EQ(hub->fights.size(), c.triggers ? 1u : 0u);
        // Taking the role's approach also stops the role's movement; outside the radius the flag
        // must stay as it was.
        EXPECT_EQ(role->m_bColliderStopMove, c.triggers);
    }
}

// The approach check keeps the monster's own position while it stands: each
// way the position can change brings the trigger on the very next check.
TEST_F(MonsterTriggerTest, AStandingMonsterTakesTheApproachOnTheCheckAfterAnyMoveOfItsPlace) {
    struct Case {
        const char* what;
        std::function<void(CMonster&, stage::SceneNode& holder)> move;
    };
    const std::vector<Case> cases = {
        {"its node moved", [](CMonster& m, stage::SceneNode&) { m.m_ent->SetPos({1.0f, 0.0f, 0.0f}); }},
        {"the node above it moved",
         [](CMonster&, stage::SceneNode& holder) { holder.GetPlacement().SetLocalPosition({-7.0f, 0.0f, 0.0f}); }},
        {"a ride model came", [this](CMonster& m, stage::SceneNode&) {
             // The monster's own model stays 8 away and only the ride model is near, so the
             // distance has to be measured from the ride model once there is one.
             m.m_rideEnt = Shared(Make(kPlainModel, {1.0f, 0.0f, 0.0f}));
         }},
        {"another model came", [this](CMonster& m, stage::SceneNode&) {
             m.m_ent = Shared(Make(kPlainModel, {0.0f, 0.0f, 1.0f}));
         }},
    };
    Role(0.0f, 0.0f);
    std::uint64_t uid = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMonsterMgr::GetInstance().SetReadyFight(true);
        auto m = Standing(++uid, 8.0f, 0.0f);
        stage::SceneNode* holder = stage::World::GetInstance().CreateNode("holder");
        // Under a holder the monster can be moved without touching its own node. Shifting the
        // holder by -7 brings it from 8 to 1, inside the radius, while its local position is
        // unchanged.
        m->m_ent->GetObject()->SetParent(holder);
        // Two checks before the move let the monster's position be kept and reused. With one, the
        // check after the move might still be a first reading and prove nothing.
        for (int i = 0; i < 2; ++i) m->CheckMainRoleDistance();
        ASSERT_FALSE(m->m_bCheckMessage);
        c.move(*m, *holder);
        m->CheckMainRoleDistance();
        EXPECT_TRUE(m->m_bCheckMessage);
    }
}

// In the frame's pass, with another node moving every frame (a sliding map
// piece), a standing monster still takes the approach on the frame that it or
// the role comes close, and forgets it on the frame the role leaves.
TEST_F(MonsterTriggerTest, InThePassAMoveActsOnItsFrameWhileAnotherNodeMovesEveryFrame) {
    auto role = Role(0.0f, 0.0f);
    auto m = Standing(1, 8.0f, 0.0f);
    // The frames below run through the manager's pass, so the monster must be registered for it
    // before a missing trigger can mean anything.
    ASSERT_TRUE(m->IsBiologyNotified());
    stage::SceneNode* sliding = stage::World::GetInstance().CreateNode("sliding");
    GameMonsterMgr& mgr = GameMonsterMgr::GetInstance();
    mgr.SetReadyFight(true);
    float x = 0.0f;
    // One frame moves the unrelated node first and then runs the pass, so something in the scene
    // has changed each time. The result is whether the monster holds the trigger after that frame.
    const auto frame = [&] {
        x += 1.0f;
        sliding->GetPlacement().SetLocalPosition({x, 0.0f, 0.0f});
        mgr.Update(1.0f, 0.1f);
        return m->m_bCheckMessage;
    };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(frame());
    m->m_ent->SetPos({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(frame()) << "the monster came close";
    EXPECT_EQ(hub->fights.size(), 1u);
    role->m_ent->SetPos({10.0f, 0.0f, 10.0f});
    EXPECT_FALSE(frame()) << "the role left";
    EXPECT_EQ(role->m_lTrigMonster, 0u);
    // A further frame with the role away must not bring the trigger back from an old position.
    EXPECT_FALSE(frame());
    // The monster now stands at 1 and the role returns to 1.5, so they are half a unit apart.
    role->m_ent->SetPos({1.5f, 0.0f, 0.0f});
    EXPECT_TRUE(frame()) << "the role came back";
}

TEST_F(MonsterTriggerTest, TheFirstMonsterInRangeStartsTheFightAndTheSecondOnlyShowsTheAnimation) {
    auto role = Role(0.0f, 0.0f);
    auto first = Standing(1, 1.0f, 0.0f);
    auto second = Standing(2, 0.0f, 1.0f);
    first->TotalCount(3);
    for (const auto& m : {first, second}) m->CheckMainRoleDistance();
    // The entry starts with the uid and ends with the total count set above. The second monster is
    // in range too but adds no entry, because the ready fight stamped by the first is still
    // running.
    EXPECT_EQ(hub->fights, (std::vector<std::string>{"1 1 3"}));
    // Both show the battle animation as they take the role's approach.
    EXPECT_TRUE(first->m_bCheckMessage && second->m_bCheckMessage);
    EXPECT_EQ(GameMonsterMgr::GetInstance().GetReadyFight(), 100000);
    EXPECT_EQ(role->m_lTrigMonster, 1u);
    // Already triggered: nothing more while the role stays.
    first->CheckMainRoleDistance();
    EXPECT_EQ(hub->fights.size(), 1u);

    // Leaving the radius forgets the trigger and the role's monster.
    role->m_ent->SetPos({10.0f, 0.0f, 10.0f});
    // The role is now more than 13 units from the first monster. The same check that sets the
    // trigger also clears it.
    first->CheckMainRoleDistance();
    EXPECT_FALSE(first->m_bCheckMessage);
    EXPECT_EQ(role->m_lTrigMonster, 0u);
}

TEST_F(MonsterTriggerTest, WithATalkTheReadyFightTimeWaitsForThePlot) {
    // The talk plays on the NPC dialogue, which runs the completion at its end.
    tablefixture::Install<CTaskTable, CTaskTableFixture>(
        {{{"m_nID", "1"}, {"m_nPlotID", "77"}, {"m_nIndex", "1"}, {"m_strQuest", "Halt!"}}});
    // The dialogue must be on its screen before the first check, which starts the talk there.
    NpcChatDialogLogic dialog;
    Screen(eUI_NpcChatDialog, &dialog);
    // The point carries the same 77 as the plot id in the task row above; this is what gives the
    // first monster a talk.
    MapPoint(1, 900, 77);
    Role(0.0f, 0.0f);
    auto first = Standing(1, 1.0f, 0.0f);
    auto second = Standing(2, 0.0f, 1.0f);
    first->CheckMainRoleDistance();
    EXPECT_EQ(dialog.CurTaskID(), 77);
    EXPECT_TRUE(hub->fights.empty());
    // Starting the talk neither hands over the fight nor stamps the time, so another monster is
    // still free to start its own.
    EXPECT_FALSE(GameMonsterMgr::GetInstance().IsReadyFight());
    second->CheckMainRoleDistance();
    // Without a ready fight the second one hands over its own.
    EXPECT_EQ(hub->fights, (std::vector<std::string>{"2 1 1"}));
    // The second monster's fight has stamped the time. It is cleared here so that the last check
    // shows the stamp made when the talk is over.
    GameMonsterMgr::GetInstance().SetReadyFight(true);
    ASSERT_TRUE(dialog.HasOverCallBack());
    dialog.CallTaskLua(77);
    // The completion hands over the first monster's fight, the one that was held back, after the
    // second one's.
    EXPECT_EQ(hub->fights.back(), "1 1 1");
    CTaskTable::ResetStatics();
    EXPECT_TRUE(GameMonsterMgr::GetInstance().IsReadyFight());
}

TEST_F(MonsterTriggerTest, AReadyFightLastsThreeSecondsAndTheTriggerSleepsOutsideTheGame) {
    Role(0.0f, 0.0f);
    auto far = Standing(1, 8.0f, 0.0f);
    GameMonsterMgr& mgr = GameMonsterMgr::GetInstance();
    // False stamps the time at 100000, so the fight counts as ready up to 102999 and has ended at
    // 103000.
    mgr.SetReadyFight(false);
    ClockAt(100000 + 2999);
    // The manager is asked after a check because the check is what ages the time. A monster far
    // out of range does this as well.
    far->CheckMainRoleDistance();
    EXPECT_TRUE(mgr.IsReadyFight());
    ClockAt(100000 + 3000);
    far->CheckMainRoleDistance();
    EXPECT_FALSE(mgr.IsReadyFight());

    // Nothing at all happens outside the exploring states, while a result is
    // awaited, while every hero is dead, or outside the game.
    auto near = Standing(2, 1.0f, 0.0f);
    DoneBattleLogic result;
    Screen(eUI_DoneBattle, &result);
    // Each blocker is switched on with true and undone with false, so one condition at a time is
    // responsible for the missing trigger.
    const std::vector<std::function<void(bool)>> blockers = {
        [](bool b) { State(b ? kFight : kProbe); },
        [&result](bool b) { result.m_bWaitServerResult = b; },
        // The roster's check of a formation without heroes finds them all dead.
        [](bool b) {
            if (b) {
                // This leaves the roster with its heroes counted as dead; resetting the instance
                // is the way back.
                GameHeroMgr::Instance().CheckFightHeroList();
            } else {
                GameHeroMgr::ResetInstance();
            }
        },
        [](bool b) { LogicCommon::m_bNotGame = b; },
    };
    for (const auto& block : blockers) {
        block(true);
        near->CheckMainRoleDistance();
        EXPECT_FALSE(near->m_bCheckMessage);
        block(false);
    }
    // With the blockers lifted the same monster triggers, which proves it was in range throughout
    // and that no blocker was left on.
    near->CheckMainRoleDistance();
    EXPECT_TRUE(near->m_bCheckMessage);
}

TEST_F(MonsterTriggerTest, TheMonstersOfOneFrameAgeTheReadyFightAtOneMoment) {
    Role(0.0f, 0.0f);
    std::vector<std::shared_ptr<CMonster>> far;
    // The distances are 9, 10 and 11, so none of them triggers and the checks do nothing but age
    // the time.
    for (std::uint64_t uid = 1; uid <= 3; ++uid) far.push_back(Standing(uid, 8.0f + static_cast<float>(uid), 0.0f));
    for (const auto& m : far) ASSERT_TRUE(m->IsBiologyNotified());
    GameMonsterMgr& mgr = GameMonsterMgr::GetInstance();
    mgr.SetReadyFight(false);
    // The clock crosses the three seconds while the frame runs: its first
    // read is still short of them, every later one past.
    int reads = 0;
    // The source answers in ticks, 10000 to the millisecond. It counts its reads, so the test can
    // tell one reading for the frame from one for each monster.
    UnManagedHelper::SetLocalTicksSource([&reads] { return (++reads == 1 ? 100000 + 2999 : 100000 + 3000) * 10000; });
    mgr.Update(1.0f, 0.1f);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(mgr.IsReadyFight()) << "no monster of the frame sees a later moment than the first";
    // The next frame takes a reading of its own, the second, which is exactly 3000 milliseconds
    // after the stamp and ends the ready fight.
    mgr.Update(1.1f, 0.1f);
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(mgr.IsReadyFight());
    // Outside the frame's pass each check reads the clock afresh.
    mgr.SetReadyFight(false);
    // The new stamp was made at 103000, so 106000 is again exactly the limit. A direct check must
    // see it rather than reuse the moment of the last frame.
    ClockAt(100000 + 3000 + 3000);
    far.front()->CheckMainRoleDistance();
    EXPECT_FALSE(mgr.IsReadyFight());
}

TEST_F(MonsterTest, TheSideFollowsTheHeroIdentifierAndReplaysAndTheHeroComesFromTheArenaRecordWhereItShould) {
    struct Case {
        bool beFight;
        std::int64_t heroId;
        bool red;
    };
    // The side is red when just one of the two holds: a nonzero hero id or a replay. In a replay
    // the sides are swapped, so a monster without a hero is red and one with hero 3 is blue.
    const Case cases[] = {{false, 0, false}, {false, 3, true}, {true, 0, true}, {true, 3, false}};
    auto m = Monster(85);
    for (const Case& c : cases) {
        fightmodes::Replay(c.beFight);
        m->HeroMonsterID(c.heroId);
        EXPECT_EQ(m->IsRed(), c.red) << c.beFight << " " << c.heroId;
    }
    fightmodes::Replay(false);
    const std::shared_ptr<CHero> hero = fightmodes::Hero(3);
    m->SetArenaHero(false, std::make_shared<SArenaHeroInfo>());
    EXPECT_TRUE(m->IsArenaHero());
    ASSERT_TRUE(m->m_pArenaHeroInfo);
    m->HeroMonsterID(3);
    // The arena record is set, yet outside cart and tournament fights a hero id leads to the
    // player's own hero.
    EXPECT_EQ(m->GetHero(), hero);
    fightmodes::Cart(true);
    EXPECT_EQ(m->GetHero(), hero) << "a red fighter of a cart fight is the player's";
    m->HeroMonsterID(0);
    // Without a hero id the fighter is blue, and a cart fight takes its hero from the arena
    // record.
    EXPECT_EQ(m->GetHero(), m->m_pArenaHeroInfo);
    fightmodes::Cart(false);
    fightmodes::Tourn(true);
    m->HeroMonsterID(3);
    // A tournament uses the record even though hero 3 exists and the id names it.
    EXPECT_EQ(m->GetHero(), m->m_pArenaHeroInfo);
    fightmodes::Tourn(false);
    m->HeroMonsterID(0);
    // Outside both fight kinds and without a hero id, the record is not used although it is still
    // set. The weapon type then falls back to 7 and the skill action to an empty name.
    EXPECT_FALSE(m->GetHero());
    EXPECT_EQ(m->GetWeaponType(), 7);
    EXPECT_EQ(m->GetSkillTypeAction("attack", true, false), "");
}

TEST_F(MonsterTest, AnAttackingMonsterTakesNoStrikeOrDodgeAndASideIsNoTarget) {
    auto m = Standing(81, 0.0f, 0.0f);
    // The state is put into the slot directly, so the refusals are tested in exactly this state
    // without playing a way into it.
    m->CurStateSlot() = ObjectState::CreateState(m, StateID_Attack);
    m->DoStrike(nullptr, eStrikeType_Normal);
    m->DoDodge();
    EXPECT_EQ(Commanded(*m), StateID_Attack);
    m->CurStateSlot() = ObjectState::CreateState(m, StateID_Stand);
    // The same call is repeated from standing, which shows that the refusal above came from the
    // attack state.
    m->DoDodge();
    EXPECT_EQ(Commanded(*m), StateID_Dodge);

    Fight fight;
    fight.Phalanx() = Sides({81, 82}, {83});
    auto ally = Monster(82);
    auto enemy = Monster(83);
    // The phalanx is filled but no fight is running yet, so there are no sides to compare and even
    // an ally is not ruled out.
    EXPECT_FALSE(m->IsInValidAttackTarget(ally));
    GameState::GetInstance().SetRunningFight(&fight);
    // The method answers true for a target that may not be attacked: 82 stands on the red side
    // with 81, while 83 is blue.
    EXPECT_TRUE(m->IsInValidAttackTarget(ally));
    EXPECT_FALSE(m->IsInValidAttackTarget(enemy));
}

TEST_F(MonsterTest, ARedMonsterFillsWholeEnemySideSkillsFromTheBlueMembersAndPlaysItsHerosAction) {
    Fight fight;
    fight.Phalanx() = Sides({91}, {92, 93});
    GameState::GetInstance().SetRunningFight(&fight);
    auto red = Monster(91);
    red->HeroMonsterID(5);
    // The returned pointers are dropped on purpose. The manager holds the monsters, and both the
    // target search and the lookup of 92 below find them there.
    Monster(92);
    Monster(93);
    auto row = std::make_shared<CSkillInfoRow>();
    // The row carries just the object type, and the other arguments are zero or null, so the
    // targets can only come from the sides in the phalanx.
    row->m_nObjectType = eSkilObjectType_DiFangQuanTi;
    red->FillTargets(row->m_nObjectType, row, 0, 0, 0.0f, 0.0f, nullptr);
    ASSERT_EQ(red->Targets().size(), 2u);
    EXPECT_EQ(red->Targets()[0]->GetUid(), 92u);
    EXPECT_EQ(red->Targets()[1]->GetUid(), 93u);

    // The weapon variant comes from the hero's skill action (none for this
    // one), only for red.
    fightmodes::Hero(5);
    State(kFight);
    auto action = std::make_shared<AnimationAction>();
    action->strFull("attack1");
    red->SyncAction(action, false, nullptr);
    // A hero without a matching skill action still gives an answer, an empty weapon name. That
    // differs from the null that the blue monster's action keeps, where no hero was asked.
    EXPECT_FALSE(action->strWeapon().IsNull());
    EXPECT_EQ(action->strWeapon().Value(), "");
    auto blue = GameMonsterMgr::GetInstance().Get(92);
    auto other = std::make_shared<AnimationAction>();
    other->strFull("attack1");
    blue->SyncAction(other, true, row);
    EXPECT_TRUE(other->strWeapon().IsNull());
}

}  // namespace
}  // namespace crttest
