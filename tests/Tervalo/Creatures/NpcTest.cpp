// NPCs on their models: the set-up from the row and its failures, the
// loaded model's scale, layer and agent, the quest marks, the transport
// prompts and their order, the dialog trigger, the tower floor, hiding, the
// bounds, the selection effect and the plate rule.

#include "NpcTestSupport.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Entity/DynamicEntityFactory.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/anim/ClipData.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/ParticleEmitter.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"

namespace npctest {
namespace {

// Sets up NPCs from table rows, lets their models load and runs them frame by frame to check what
// the player meets: marks, prompts, dialogs, names and visibility. Settings, maps, quests and the
// role's place are arranged first, because set-up and frames read them. Deliver brings in loaded
// models, Frame runs one update, and the box, the sent requests and the asked NPC are then read
// back. Much of this state sits in singletons, so several tests reset them. The function here
// gives an NPC's model id, or 0 when it has no entity.
std::uint32_t ModelOf(const CBiology& c) {
    return c.GetEntity() ? c.GetEntity()->GetEntityBaseInfo()->m_nResID : 0;
}

// The default model steps in only for a row without one. A missing default and an unknown row both
// end the set-up with an error, no entity and no state.
TEST_F(NpcTest, SetUpTakesTheRowsModelOrTheDefaultAndEndsAtTheFirstFailure) {
    struct Case {
        std::int32_t row;
        std::int32_t emptyResId;
        bool ok;
        std::uint32_t model;
        std::string error;
    };
    const std::vector<Case> cases = {
        {kPlain, 0, true, kNpcModel, ""},
        {kNoModel, static_cast<std::int32_t>(kBareModel), true, kBareModel, ""},
        {kNoModel, 0, false, 0, "配置的默认模型资源信息错误"},
        {99, 0, false, 0, "error npcid---99"},
    };
    std::uint64_t uid = 700;
    for (const Case& c : cases) {
        // Set anew for each case before the set-up reads it: the third case needs 0 here to make
        // the same row fail that succeeded in the second.
        CommonXML::Instance().m_nEmptyResID = c.emptyResId;
        stage::LogCapture log;
        auto npc = std::make_shared<CNpc>(uid++, false);
        npcs.push_back(npc);
        npc->NpcID(c.row);
        EXPECT_EQ(npc->InitConfigureAndChangeModel(), c.ok) << c.row;
        EXPECT_EQ(ModelOf(*npc), c.model) << c.row;
        if (c.ok) {
            // The entity carries the NPC's uid as a string, which ties a model in the scene back
            // to its NPC.
            EXPECT_EQ(*npc->GetEntity()->GetUserString(CreatureUserString::LogicModelID), std::to_string(npc->GetUid()));
            EXPECT_NE(npc->CurState(), nullptr) << "the creature's own set-up ran";
        } else {
            EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.error)) << c.row;
            // The first failure ends the set-up before the creature's own part, so no current
            // state exists.
            EXPECT_EQ(npc->CurState(), nullptr);
        }
    }

    // No bone entities can be made: the set-up ends with a warning.
    EntityManager::ResetToDefaults();
    // With just this factory registered, asking for a bone entity yields nothing although the row
    // and its model are valid. That reaches the last failure, which is a warning and not an error.
    EntityManager::AddFactory(std::make_shared<DynamicEntityFactory>());
    stage::LogCapture log;
    auto npc = std::make_shared<CNpc>(uid, false);
    npcs.push_back(npc);
    npc->NpcID(kPlain);
    EXPECT_FALSE(npc->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "cnpc m_ent null"));
}

TEST_F(NpcTest, TheLoadedModelTakesTheBodyScaleALayerByKindAndItsAgentSwitch) {
    auto plain = Npc(kPlain);
    auto solo = Npc(kSolo);
    auto area = std::make_shared<CNpc>(800, true);
    area->NpcID(kPlain);
    // Set before the set-up and the load, because the loaded model's agent is switched by it: on
    // with radius 0.2 in battle, off with radius 0 otherwise.
    area->InBattle = true;
    npcs.push_back(area);
    ASSERT_TRUE(area->InitConfigureAndChangeModel());
    // Layer, scale and agent are applied to the loaded model, so nothing below can be checked
    // before this.
    Deliver();
    ASSERT_TRUE(plain->IsInited() && solo->IsInited() && area->IsInited());

    EXPECT_EQ(plain->GetEntity()->GetObject()->Layer(), CNpc::kModelLayer);
    EXPECT_EQ(area->GetEntity()->GetObject()->Layer(), CNpc::kAreaLayer);
    EXPECT_EQ(plain->GetScale().x, 1.0f);
    EXPECT_EQ(solo->GetScale().x, 2.0f);
    const stage::PathFollower* calm = plain->GetNav();
    const stage::PathFollower* fighting = area->GetNav();
    ASSERT_TRUE(calm && fighting);
    EXPECT_FALSE(calm->Enabled());
    EXPECT_EQ(calm->radius, 0.0f);
    EXPECT_TRUE(fighting->Enabled());
    EXPECT_EQ(fighting->radius, 0.2f);
}

TEST_F(NpcTest, QuestMarksFollowTheKindAndStandOverTheHeadOnLayer31) {
    // The arena NPC's body scale 2 reaches the mark's depth offset.
    MarkQuests(kSolo);
    // Far from the NPC, so the role is present without coming near enough for a dialog.
    Role({40.0f, 0.0f, 40.0f});
    // The quest runs before the NPC is made, so its set-up already finds the mark it has to show.
    RunQuest(7);
    auto npc = Npc(kSolo, {2.0f, 0.0f, 5.0f});
    ASSERT_NE(npc->m_taskEnt, nullptr);
    EXPECT_EQ(npc->GetTaskState(), eNpcTips_HaveQuest);
    EXPECT_EQ(npc->m_taskEnt->GetEntityBaseInfo()->m_nResID, kMarkEffect);
    Deliver();
    ASSERT_TRUE(npc->m_taskEnt->IsInited());
    // The mark's particles show at twice their start size.
    std::vector<float> sizes;
    for (auto* p : npc->m_taskEnt->GetObject()->GetComponentsInChildren<stage::ParticleEmitter>(true))
        sizes.push_back(p->StartSizeMultiplier());
    EXPECT_EQ(sizes, (std::vector<float>{3.0f, 2.0f}));

    // The mark is placed before the arena floor lifts the NPC: a frame late.
    Frame(npc);
    // The centre is 1 unit up and the body scale doubles it. The NPC still stands at height 0 when
    // this is worked out.
    EXPECT_EQ(npc->m_taskEnt->GetPos().y, 2.0f) << "the controller's centre at body scale 2";
    // By now the first frame has lifted the NPC to the floor at 12, so the mark follows to 12 + 2
    // = 14. Its depth is 5 + 3.6 + 1.5 = 10.1, where only the 1.8 grows with the scale.
    Frame(npc);
    const stage::Vector3 at = npc->m_taskEnt->GetPos();
    EXPECT_EQ(at.x, 2.0f);
    EXPECT_EQ(at.y, 14.0f);
    EXPECT_EQ(at.z, 5.0f + 1.8f * 2.0f + 1.5f);
    EXPECT_EQ(npc->m_taskEnt->GetObject()->Layer(), CNpc::kMarkLayer);

    // 2 and 3 show the same effect, yet a change between them makes a new mark.
    const std::uint32_t before = npc->m_taskEnt->GetEntityHandle();
    // The same quest, now finished. Because the effect id does not change, only the entity handle
    // can show that the mark was made anew.
    RunQuest(7, true);
    npc->UpdateTaskState();
    ASSERT_EQ(npc->GetTaskState(), eNpcTips_QuestDone);
    ASSERT_NE(npc->m_taskEnt, nullptr);
    EXPECT_NE(npc->m_taskEnt->GetEntityHandle(), before);
    EXPECT_EQ(npc->m_taskEnt->GetEntityBaseInfo()->m_nResID, kMarkEffect);
    EXPECT_EQ(EntityManager::GetEntity(before, false), nullptr) << "the old mark is deleted";

    const struct {
        std::int32_t quest;  // 0: none
        std::int32_t kind;
        std::uint32_t effect;
    } kinds[] = {{8, eNpcTips_SectsHaveQuest, kSectsMark}, {9, eNpcTips_SlideQuestDone, kSlideMark}, {0, 0, 0}};
    // The rows run on one NPC, so each also checks that the mark before it is replaced. The last
    // row runs no quest and must leave no mark at all.
    for (const auto& k : kinds) {
        RunQuest(k.quest);
        npc->UpdateTaskState();
        EXPECT_EQ(npc->GetTaskState(), k.kind);
        EXPECT_EQ(npc->m_taskEnt ? npc->m_taskEnt->GetEntityBaseInfo()->m_nResID : 0u, k.effect) << k.kind;
    }
}

TEST_F(NpcTest, ATransportPointPromptsOncePerStayWithinTwoUnits) {
    LoadBox();
    // Larger than the transport range on purpose: a prompt at 2.0 and none at 2.01 shows that the
    // gate does not use the dialog radius.
    CommonXML::Instance().m_nDialogRadius = 3;
    auto gate = Npc(kTransport, {0.0f, 0.0f, 0.0f}, true);
    // Explored to 70, enough for the onward prompt to offer the flight instead of asking for more
    // exploring.
    Role({2.0f, 0.0f, 0.0f}, 70);
    Frame(gate);
    ASSERT_EQ(ShownBox(), "Notice|Next map?|Yes No") << "2.0 units is in range";
    EXPECT_TRUE(role->m_bColliderStopMove);
    Answer("Yes");
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{R"(ReqFlyToMap {"1MD":"101","2NP":"1"})"}));
    EXPECT_EQ(TakeAsked(), 0) << "a transport point opens no dialog";

    // Dismissed, it does not come back while the role stays near.
    Role({1.0f, 0.0f, 0.5f});
    // The role is about 1.12 units away, still in range, so the gate remembers that it has already
    // asked.
    Frame(gate);
    Frame(gate);
    EXPECT_EQ(ShownBox(), "");
    // Out and back in: shown again.
    Role({2.01f, 0.0f, 0.0f});
    Frame(gate);
    // Leaving the range clears the memory of the prompt. At 2.01 units the role is just outside,
    // and the next approach asks again.
    EXPECT_FALSE(gate->HasShownMessage());
    Role({1.5f, 0.0f, 0.0f});
    Frame(gate);
    EXPECT_EQ(ShownBox(), "Notice|Next map?|Yes No");
    Answer("No");
    EXPECT_TRUE(TakeRequests().empty()) << "no is no flight";

    // Arriving on the map within the radius: the role must leave it once.
    auto arrival = Npc(kTransport, {10.0f, 0.0f, 0.0f}, true);
    Role({11.0f, 0.0f, 0.0f});
    // Notes that the role already stood in range on arrival. The flag holds the prompt back until
    // a frame sees the role outside, here at 3 units, so a traveller is not asked to leave at
    // once.
    arrival->UpdateFirstEnter();
    EXPECT_TRUE(arrival->IsFirstEnter());
    Frame(arrival);
    EXPECT_EQ(ShownBox(), "");
    Role({13.0f, 0.0f, 0.0f});
    Frame(arrival);
    Role({11.0f, 0.0f, 0.0f});
    Frame(arrival);
    EXPECT_EQ(ShownBox(), "Notice|Next map?|Yes No");
    Answer("No");

    // Only in the exploration states.
    auto town = Npc(kTransport, {20.0f, 0.0f, 0.0f}, true);
    // In this state neither the prompt nor the arrival flag reacts, although the role stands right
    // on the gate.
    State(GameMain::eFight);
    Role({20.0f, 0.0f, 0.0f});
    Frame(town);
    town->UpdateFirstEnter();
    EXPECT_EQ(ShownBox(), "");
    EXPECT_FALSE(town->IsFirstEnter());
}

TEST_F(NpcTest, ThePromptsFollowTheirOrder) {
    LoadBox();
    // A hidden map 300 the map point of map 50 leads to.
    tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
        {{"m_nMapId", "100"}, {"m_nNextMap", "101"}, {"m_nEntenNextMapExploreNeed", "60"}},
        {{"m_nMapId", "101"}, {"m_nEntenNextMapExploreNeed", "30"}},
        {{"m_nMapId", "900"}, {"m_strMapName", "Hidden Valley"}, {"m_bIsHideMap", "True"}},
        {{"m_nMapId", "901"}, {"m_strMapName", "Open Field"}},
        {{"m_nMapId", "50"}, {"m_nRandMonsterMaxLevel", "8"}},
        {{"m_nMapId", "300"}, {"m_bIsHideMap", "True"}},
    });
    // One unit from the gate, so distance holds back no prompt and the cases differ only in map,
    // exploring and events.
    const stage::Vector3 at{0.0f, 0.0f, 1.0f};
    const std::string fly101 = R"(ReqFlyToMap {"1MD":"101","2NP":"1"})";
    struct Case {
        std::string name;
        std::function<void()> arrange;  // the map first; a role it makes stands at `at`
        std::int32_t hideMap;
        std::int32_t explored;  // -1: no fog record of the map
        std::string box;
        std::vector<std::string> requests;  // the world requests, then those of the answer "Yes"
        // Each trip is two digits, the force flag and then the load flag, so "01" is a return to
        // town that is not forced and does load.
        std::vector<std::string> trips = {};
        bool endsAdventure = false;  // the answer ends the adventure
    };
    // Each row sets up one branch of the decision. Adventures win although 70 is explored; then
    // come entrances to hidden maps, the way out of one, and the onward flight. The limits are
    // tested from both sides: 39 against 40 for the entrance, 59 against 60 onward. A map without
    // a fog record counts as too little explored.
    const std::vector<Case> cases = {
        {"adventure", [] { GameState::GetInstance().CurRandAdventureID(3); }, 0, 70,
         "Notice|Back to the last map?|Yes No", {}, {}, true},
        {"main-city adventure",
         [] {
             // An adventure started from the main city has the same id as the one above; the flag
             // set next changes only the wording of the question.
             GameState::GetInstance().CurRandAdventureID(3);
             LogicCommon::GetInstance().IsMainCityAdventure(true);
         },
         0, 70, "Notice|Back to the main town?|Yes No", {}, {}, true},
        {"no map row", [] { GameState::GetInstance().SetCurMapID(555); }, 0, 70, "", {}, {"01"}},
        {"entrance, too little explored", [&] { Role(at); HoldHiddenMapEvent(); }, kHiddenMap, 39,
         "Notice|Explore 40% first|Confirm", {}},
        {"entrance, no record", [&] { Role(at); HoldHiddenMapEvent(); }, kHiddenMap, -1,
         "Notice|Explore 40% first|Confirm", {}},
        {"entrance reached", [&] { Role(at); HoldHiddenMapEvent(); }, kHiddenMap, 40, "",
         {R"(ReqDelMapElement {"1OD":"600","2MD":"12","3CL":"0"})", R"(ReqFlyToMap {"1MD":"900","2NP":"1"})"}},
        {"entrance to a map not hidden", [&] { Role(at); HoldHiddenMapEvent(); }, kNotHidden, 40,
         "Notice|Not a hidden map|Confirm", {}},
        {"entrance without the event", [] {}, kHiddenMap, 40, "", {}},
        {"out of the hidden map",
         [&] {
             // Map 300 is hidden and map 50 leads to it, so the flight goes to 50. The event map
             // id is what makes the request to delete the map element possible.
             GameState::GetInstance().SetCurMapID(300);
             Role(at)->SetEventMapID(kEventMap);
         },
         0, 0, "Notice|Back to the last map?|Yes No",
         {R"(ReqDelMapElement {"1OD":"600","2MD":"12","3CL":"0"})", R"(ReqFlyToMap {"1MD":"50","2NP":"0"})"}},
        {"onward, too little explored", [] {}, 0, 59, "Notice|Explore 60% first|Confirm", {}},
        {"onward, no record", [] {}, 0, -1, "Notice|Explore 60% first|Confirm", {}},
        {"onward", [] {}, 0, 60, "Notice|Next map?|Yes No", {fly101}},
        {"home from the last map", [] { GameState::GetInstance().SetCurMapID(101); }, 0, 60,
         "Notice|Back to town?|Yes No", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hub's returns to town, as the transitions row asks for them.
        std::vector<std::string> trips;
        // Replaces the real return to town with a record of its flags, so the case can compare the
        // call without leaving the map.
        GameTransitions::Get().enterMainCity = [&trips](bool bForce, bool bLoad) {
            trips.push_back(std::string(bForce ? "1" : "0") + (bLoad ? "1" : "0"));
        };
        // The cases share singletons, so each starts from fresh managers. The old role is
        // destroyed before its player manager is reset, and the map is set only after the resets,
        // since they could wipe it.
        GameLogicManager::ResetInstance();
        GameNpcMgr::ResetInstance();
        LogicCommon::ResetInstance();
        GameLogicManager::GetInstance();
        GameState::GetInstance().SetCurMapID(kCurMap);
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        LogicCommonNet::IsLock(false);
        State(GameMain::eProbe);  // a flight of the case before left it
        // Runs before the role gets its exploring record. A case that needs a role for its event
        // makes one itself, and the call below then brings the degree.
        c.arrange();
        Role(at, c.explored);
        role->IsOpenAdventure(true);
        // The uid 600 is the one expected in the delete requests, so it has to stay the same in
        // every case.
        auto gate = Npc(kTransport, {0.0f, 0.0f, 0.0f}, true, c.hideMap, 600);
        Frame(gate);
        EXPECT_EQ(ShownBox(), c.box);
        // A box that ends in Confirm only informs and has no Yes to press. The cases with no box
        // have already sent their requests in the frame.
        if (box.IsShow()) Answer(c.box.ends_with("Confirm") ? "Confirm" : "Yes");
        EXPECT_EQ(TakeRequests(), c.requests);
        EXPECT_EQ(trips, c.trips);
        // Ending an adventure leaves id 0. The other cases must end on some other value, so this
        // also catches an adventure that is ended by mistake.
        EXPECT_EQ(GameState::GetInstance().CurRandAdventureID() == 0, c.endsAdventure);
        // The gate is remembered as the entrance only on the way out of a hidden map; no other
        // branch may set it.
        EXPECT_EQ(GameNpcMgr::GetInstance().HideMapEnter(), c.name == "out of the hidden map" ? gate : nullptr);
        // Holds for the cases without a box too: acting at once or doing nothing also counts as
        // having asked.
        EXPECT_TRUE(gate->HasShownMessage());
        gate->Destroy();
        manager.creatures.erase(600);
        // The hook refers to this round's trips, which end with the loop body, so it must not
        // outlive it.
        GameTransitions::Get() = {};
    }
    LogicCommon::ResetInstance();
}

TEST_F(NpcTest, ADegreeTextAskingForMoreThanTheDegreeIsLoggedAndShownAsItStands) {
    // The degree prompt supplies one value, but this text asks for {1} as well. Formatting fails,
    // and the raw text goes into the box so the player still sees something.
    tablefixture::Install<CStringTable, CStringTableFixture>(
        {{{"m_nID", "57"}, {"m_strInfo", "Notice"}}, {{"m_nID", "206"}, {"m_strInfo", "Explore {0}% of {1}"}}});
    LoadBox();
    stage::LogCapture log;
    // 10 is below the 60 the map needs, which brings up the text with the degree.
    Role({0.0f, 0.0f, 1.0f}, 10);
    auto gate = Npc(kTransport, {0.0f, 0.0f, 0.0f}, true);
    Frame(gate);
    EXPECT_EQ(ShownBox(), "Notice|Explore {0}% of {1}|Confirm");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "string 206"));
}

TEST_F(NpcTest, TheDialogOpensOncePerApproachWithinItsRadius) {
    CommonXML::Instance().m_nDialogRadius = 3;
    auto elder = Npc(kPlain, {0.0f, 0.0f, 0.0f});
    auto smith = Npc(kBuilding, {0.0f, 0.0f, 0.0f});
    auto arena = Npc(kSolo, {40.0f, 0.0f, 0.0f});
    // Runs all three NPCs each time, so one value from TakeAsked shows which of them spoke and
    // that the others kept quiet.
    const auto frame = [&] {
        for (const auto& n : {elder, smith, arena}) Frame(n);
    };
    // Elder and smith are ask NPCs: a talk shows the ask screen.
    Role({3.0f, 0.0f, 0.0f});
    frame();
    // The radius includes its edge: 3.0 units opens the dialog. The smith stands on the same spot
    // and would show up here if it spoke too.
    EXPECT_EQ(TakeAsked(), kPlain) << "the building's NPC never talks by itself";
    frame();
    EXPECT_EQ(TakeAsked(), 0) << "once per approach";
    // Just past the radius, which ends the approach. Without a frame out here the return to 2.0
    // would stay silent.
    Role({3.1f, 0.0f, 0.0f});
    frame();
    Role({2.0f, 0.0f, 0.0f});
    frame();
    EXPECT_EQ(TakeAsked(), kPlain);

    // A solo arena's radius grows with its body scale: 3 × 2 (its talk shows
    // no screen: the arena keeps its approach).
    Role({46.1f, 0.0f, 0.0f});
    // The arena stands at 40, so the role is 6.1 units away, just outside 3 * 2 = 6. The next step
    // puts it exactly on the edge, which counts as inside.
    frame();
    EXPECT_FALSE(arena->m_bCheckMessage);
    Role({46.0f, 0.0f, 0.0f});
    frame();
    EXPECT_TRUE(arena->m_bCheckMessage);
    EXPECT_EQ(TakeAsked(), 0);
}

TEST_F(NpcTest, TowerAndArenaNpcsStandNoLowerThanTheFloor) {
    const struct {
        std::int32_t row;
        float y;
        float after;
    } cases[] = {{kTower, 10.0f, 12.0f}, {kTower, 15.0f, 15.0f}, {kSolo, 3.0f, 12.0f}, {kPlain, 10.0f, 10.0f}};
    for (const auto& c : cases) {
        auto npc = Npc(c.row, {4.0f, c.y, 6.0f});
        // The set-up leaves the height alone; lifting is the work of the first frame.
        ASSERT_EQ(npc->GetPos().y, c.y);
        Frame(npc);
        EXPECT_EQ(npc->GetPos(), (stage::Vector3{4.0f, c.after, 6.0f})) << c.row << " at " << c.y;
    }
    // The kind follows the row the NPC holds now, not the one it was read from.
    auto npc = Npc(kTower, {4.0f, 10.0f, 6.0f});
    Frame(npc);
    // Only the row pointer changes, without a new set-up, so the frames below show that the kind
    // is looked up each time.
    npc->m_pNpc = CNpcTable::Instance()->GetNpcPair(kPlain);
    npc->SetPos({4.0f, 10.0f, 6.0f});
    Frame(npc);
    EXPECT_EQ(npc->GetPos().y, 10.0f) << "a plain row stands where it is";
    npc->m_pNpc = CNpcTable::Instance()->GetNpcPair(kSolo);
    Frame(npc);
    EXPECT_EQ(npc->GetPos().y, 12.0f);
}

TEST_F(NpcTest, HidingHidesTheModelAndMarkAndShowingResumesTheState) {
    MarkQuests(kPlain);
    Role({40.0f, 0.0f, 40.0f});
    RunQuest(7);
    auto npc = Npc(kPlain);
    Deliver();
    ASSERT_NE(npc->CurState(), nullptr);
    const StateID was = npc->CurState()->m_StateID();
    npc->SetHide(true, true);
    EXPECT_TRUE(npc->IsHide());
    EXPECT_FALSE(npc->GetEntity()->GetObject()->ActiveSelf());
    EXPECT_FALSE(npc->m_taskEnt->GetObject()->ActiveSelf());
    EXPECT_EQ(npc->m_tempState, was);
    // Planted so that two things can be told apart: a repeated hide would overwrite it with the
    // current state, and showing must command this state and not the earlier one.
    npc->m_tempState = StateID_Dialog;
    npc->SetHide(true, true);
    EXPECT_EQ(npc->m_tempState, StateID_Dialog) << "the same flag changes nothing";

    npc->SetHide(false, true);
    EXPECT_TRUE(npc->GetEntity()->GetObject()->ActiveSelf());
    EXPECT_TRUE(npc->m_taskEnt->GetObject()->ActiveSelf());
    // Showing queues the remembered state as a command. The current state changes only once a pass
    // carries it out.
    ASSERT_NE(npc->CurState()->m_command, nullptr);
    EXPECT_EQ(npc->CurState()->m_command->m_StateID(), StateID_Dialog) << "the remembered state is commanded again";

    // A slow call is logged: each reading of the tick count moves it on 400 ms.
    stage::LogCapture log;
    // A hide and show on the normal clock come first, to show that a quick call logs nothing.
    npc->SetHide(true, true);
    npc->SetHide(false, true);
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "NPCHide--Time:"));
    std::int64_t ns = 0;
    // Two readings in one call are at least 400 ms apart with this clock, enough for the call to
    // count as slow without the test waiting.
    stage::FrameClock::GetInstance().SetMonotonicSource([&ns] {
        ns += 400'000'000;
        return std::chrono::nanoseconds(ns);
    });
    npc->SetHide(true, true);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "NPCHide--Time:"));
    // Puts the normal clock back, because the source refers to a local of this test.
    stage::FrameClock::GetInstance().SetMonotonicSource(nullptr);
    npc->SetHide(false, true);

    // Leaving and entering the sight.
    npc->OnMsgExitMySight(false);
    EXPECT_TRUE(npc->IsHide());
    EXPECT_TRUE(npc->IsDisAppear());
    npc->OnMsgEnterMySight();
    EXPECT_FALSE(npc->IsHide());
    EXPECT_FALSE(npc->IsDisAppear());

    // Maps of types 1, 3 and 4 keep NPCs shown.
    SceneManager::ResetInstance();
    auto map = std::make_shared<SceneData>();
    // The map type is looked up by the current scene's id, so the made-up map has to carry that id
    // to have an effect.
    map->nMapID = SceneManager::GetInstance().GetCurSceneID();
    map->uType = 3;
    SceneManager::GetInstance().FillSceneData(map);
    npc->SetHide(true, true);
    EXPECT_FALSE(npc->IsHide());
    // Removes the map of type 3, which would keep NPCs shown in later tests.
    SceneManager::ResetInstance();
}

TEST_F(NpcTest, AnNpcHiddenBeforeItsModelLoadedIsHiddenOnceItHas) {
    MarkQuests(kPlain);
    Role({40.0f, 0.0f, 40.0f});
    RunQuest(7);
    auto npc = std::make_shared<CNpc>(900, false);
    npcs.push_back(npc);
    npc->NpcID(kPlain);
    ASSERT_TRUE(npc->InitConfigureAndChangeModel());
    // There is no loaded model to switch off yet, so the wish has to be kept and applied when the
    // model arrives.
    npc->SetHide(true, true);
    Deliver();
    // The mark is made once the NPC's model has loaded, so a second delivery is needed for the
    // mark's own model.
    Deliver();
    ASSERT_TRUE(npc->IsInited());
    EXPECT_FALSE(npc->GetEntity()->GetObject()->ActiveSelf());
    ASSERT_NE(npc->m_taskEnt, nullptr);
    EXPECT_FALSE(npc->m_taskEnt->IsActive()) << "the mark made on load starts hidden";
}

TEST_F(NpcTest, BoundsComeFromTheControllerCapsuleOrBox) {
    const struct {
        std::uint32_t model;
        bool empty;
    } cases[] = {{kNpcModel, false}, {kCapsuleModel, false}, {kBoxModel, false}, {kBareModel, true}};
    std::uint64_t uid = 910;
    for (const auto& c : cases) {
        auto npc = std::make_shared<CNpc>(uid++, false);
        npcs.push_back(npc);
        // The entity is attached directly and the set-up is skipped, since the bounds depend only
        // on the colliders of the model.
        npc->m_ent = Shared(Make(c.model));
        const stage::Bounds b = npc->GetNpcBounds();
        EXPECT_EQ(b.extents == (stage::Vector3{0.0f, 0.0f, 0.0f}), c.empty) << c.model;
        if (c.model == kBoxModel) {
            // A box is taken over unchanged, so it must agree with the creature's general bounds
            // in both centre and size.
            EXPECT_EQ(b.center, npc->GetBounds().center);
            EXPECT_EQ(b.extents, npc->GetBounds().extents);
        }
        if (c.model == kCapsuleModel) {
            EXPECT_EQ(b.extents.y, 1.5f);
        }
        if (c.model == kNpcModel) {
            EXPECT_EQ(b.extents.y, 1.0f);
        }
    }
    // Without an entity the bounds are empty as well, the same answer as for a model with no
    // collider.
    CNpc none(919, false);
    EXPECT_EQ(none.GetNpcBounds().extents, (stage::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(NpcTest, TheSelectionEffectRestartsOnTheModelAndSwitchesOff) {
    auto npc = Npc(kPlain);
    npc->CreateSelEff();
    stage::SceneNode* obj = npc->GetEntity()->GetObject();
    std::vector<UIEffectCtrl*> effects = obj->GetComponents<UIEffectCtrl>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->Enabled());
    EXPECT_EQ(effects[0]->tex.Get(), obj);
    npc->ClearSelEff();
    // Clearing switches the component off but leaves it on the model, so the pointer taken above
    // can still be read and the next selection can turn it on again.
    EXPECT_FALSE(effects[0]->Enabled());
    npc->CreateSelEff();
    EXPECT_EQ(obj->GetComponents<UIEffectCtrl>().size(), 1u) << "the component is reused";
    EXPECT_TRUE(effects[0]->Enabled());

    // An NPC without a model has nothing to put the effect on. Both calls must simply return.
    CNpc bare(920, false);
    bare.CreateSelEff();
    bare.ClearSelEff();
}

TEST_F(NpcTest, NamesAndThePlateRule) {
    auto elder = Npc(kPlain);
    auto gate = Npc(kTransport, {}, true);
    auto cave = Npc(kTransport, {}, true, kHiddenMap);
    auto ghost = std::make_shared<CNpc>(930, false);
    npcs.push_back(ghost);
    // Sets the id without running the set-up. The NPC therefore holds no row, although the table
    // has one for this id.
    ghost->NpcID(kNoModel);
    EXPECT_EQ(elder->GetName(), "Elder");
    EXPECT_EQ(gate->GetName(), "Gate");
    EXPECT_EQ(cave->GetName(), "Hidden Valley") << "an entrance takes its hidden map's name";

    EXPECT_TRUE(elder->IsShowName());
    EXPECT_FALSE(gate->IsShowName());
    // Both gates are transport points. The hidden map is what earns this one a name plate, and it
    // shows the map's name instead of the row's.
    EXPECT_TRUE(cave->IsShowName());
    EXPECT_FALSE(ghost->IsShowName()) << "no row, no name";
}

TEST_F(NpcTest, ThePhotoCopyTakesItsStandActionOnceAndIsDeleted) {
    // Gives the bare model a clip player, which the copy needs for the stand action added below.
    DynModel(kBareModel, R"([{"type": "anim.clips"}])");
    auto npc = Npc(kPlain);
    const std::uint32_t made = EntityManager::CreateEntity(eBoneEntity, nullptr, Record(kBareModel, false));
    Deliver();
    npc->m_copyEnt = Shared(EntityManager::GetEntity(made, false));
    ASSERT_NE(npc->m_copyEnt, nullptr);
    stage::ClipInfo stand;
    stand.name = GlobleConfig::s_strStand;
    npc->m_copyEnt->GetObject()->GetComponent<stage::ClipPlayer>()->AddClip(stand, stand.name);
    // Starts as true so that false afterwards proves the call changed it: the existing copy was
    // handed out and none was made.
    bool isNew = true;
    EXPECT_EQ(npc->GetPhotoObject(0, isNew), npc->m_copyEnt);
    EXPECT_FALSE(isNew);
    npc->ShowPhotoObject(0);
    // Marks the stand action as already given, which is what keeps later calls from starting it
    // again.
    EXPECT_TRUE(npc->m_copyEntActionSync);
    EXPECT_TRUE(npc->m_copyEnt->IsPlaying(GlobleConfig::s_strStand));
    // Read before the deletion, since afterwards the handle is the only way to ask whether the
    // entity is gone.
    const std::uint32_t copy = npc->m_copyEnt->GetEntityHandle();
    npc->DestoryPhotoObject(0);
    EXPECT_EQ(npc->m_copyEnt, nullptr);
    EXPECT_EQ(EntityManager::GetEntity(copy, false), nullptr);
}

TEST_F(NpcTest, AnNpcHasNoLifeAndItsOwnColour) {
    CColor_Configure::ResetInstance();
    CColor_Configure::Instance().m_colorstring_configure.Set(40, std::string("[A0C0E0]"));
    auto npc = Npc(kPlain);
    EXPECT_EQ(npc->m_classId, tEntity_Class_Npc);
    EXPECT_EQ(npc->PointIndex(), 12);
    // Without a row there is no point to name, and -1 stands for that.
    EXPECT_EQ(CNpc(1, false).PointIndex(), -1);
    EXPECT_FALSE(npc->IsNative());
    // Hit points are 0 throughout, yet the NPC does not count as dead. Code that judged death by
    // hit points would be wrong here.
    EXPECT_FALSE(npc->IsDied());
    // The value is ignored, and the reading below stays at 0.
    npc->SetHp(500);
    EXPECT_EQ(npc->GetHp(), 0);
    EXPECT_EQ(npc->GetMaxHp(), 0);
    EXPECT_EQ(npc->GetMp(), 3);
    EXPECT_EQ(npc->GetMaxMp(), 3);
    EXPECT_EQ(npc->GetTextColor(), 40);
    EXPECT_EQ(npc->GetTextColorString(), "[A0C0E0]");
    CColor_Configure::ResetInstance();
}

}  // namespace
}  // namespace npctest
