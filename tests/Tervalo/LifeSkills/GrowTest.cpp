// The crops in the world: set-up of a crop's model from its row and state,
// its event effect and tips, the registry's create, remove, frame pass,
// name-plate check and clean-up, the game's world-creature answer that
// GameMain and the logic hub reach, and the two zone components.

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Entity/DynamicEntityFactory.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/PlotZones.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/StationModels.h"
#include "TervaloUtil/Tables/CGrowTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace {

// The first two ids must match the model columns of the crop row installed in SetUp, 601 for sown
// and 606 for ripe. The third is the one model behind each effect row, so a test tells effects
// apart by their handle and not by their model.
constexpr std::uint32_t kSownModel = 601, kRipeModel = 606, kEffectModel = 650;

// Gives each test a small world of its own: entity factories, three models, one crop row, five tip
// texts and four event effects. Most of this lives in process-wide singletons and static pointers,
// so whatever SetUp installs has to be taken down again in TearDown or it would leak into the next
// test.
class GrowTest : public crttest::CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
        DynModel(kSownModel, "[]");
        DynModel(kRipeModel, "[]");
        DynModel(kEffectModel, "[]");
        tips = std::make_unique<logiccommontest::TipsScreen>();
        using tablefixture::Install;
        // Only the sown and the ripe model columns are filled. A crop in a state between them
        // therefore finds no model, and the set-up test relies on that for eGrowState_FaYa.
        Install<CGrowTable, CGrowTableFixture>({
            {{"m_nID", "5"}, {"m_nItemID", "501"}, {"m_nBoZhongModelID", "601"}, {"m_nChengShuModelID", "606"}},
        });
        // The five texts all differ, so comparing a shown tip with its text also proves which row
        // was read.
        Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "684"}, {"m_strInfo", "weeds"}},
            {{"m_nID", "685"}, {"m_strInfo", "drought"}},
            {{"m_nID", "686"}, {"m_strInfo", "fertiliser"}},
            {{"m_nID", "687"}, {"m_strInfo", "insects"}},
            {{"m_nID", "688"}, {"m_strInfo", "animals"}},
        });
        CommonXML& xml = CommonXML::Instance();
        // These ids lead from an event to a row of the effect table installed below. The last one
        // stays 0 so that event 5 takes the path for an effect id below 1.
        xml.m_nCaoEffID = 71;
        xml.m_nShiFeiEffID = 72;
        xml.m_nChongEffID = 73;
        xml.m_nGanHanEffID = 74;
        xml.m_nDongWuEffID = 0;
        GameEffectMgr::ResetInstance();
        effecttest::InstallEffects({effecttest::Row(71, kEffectModel), effecttest::Row(72, kEffectModel),
                                    effecttest::Row(73, kEffectModel), effecttest::Row(74, kEffectModel),
                                    effecttest::Row(75, kEffectModel)});
        GameLogicManager::ResetInstance();
    }
    void TearDown() override {
        // Crops go first, while the effect manager and the tables still exist, because destroying
        // a crop also deletes the event effect it holds.
        GameGrowMgr::GetInstance().CleanUp(true);
        GameGrowMgr::ResetInstance();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        // The table pointers are static. Left set, they would let a later test find the rows
        // installed here.
        CGrowTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        GameMain::ResetInstance();
        GameLogicManager::ResetInstance();
        CommonXML::ResetInstance();
        CreatureTest::TearDown();
    }
    static GameGrowMgr& Mgr() { return GameGrowMgr::GetInstance(); }
    // A registered crop of the plot set up on its model at the place.
    std::shared_ptr<CGrow> Crop(std::int32_t plot, std::int32_t state, const stage::Vector3& at = {0, 0, 0}) {
        // Plot n gets the uid 100000 + n. Create only registers the crop; the crop id and state
        // have to be set before the set-up call, which chooses the model from both.
        auto crop = Mgr().Create(tEntity_Class_Grow, GameGrowMgr::UidOfPlot(plot));
        crop->GrowID(5);
        crop->CurGrowState(static_cast<eGrowState>(state));
        // The place is set only when set-up succeeds, yet the crop is returned either way, so
        // callers testing a failure get a registered crop whose entity is null. The qualified call
        // runs CBiology's own SetPos and no override of it.
        if (crop->InitConfigureAndChangeModel()) crop->CBiology::SetPos(at);
        return crop;
    }
    // The effect is gone once the effect manager's delayed deletions ran.
    static bool Gone(std::uint32_t uHandle) {
        // Running the pass carries out every deletion that is due, not just that of the handle
        // asked about. The lookup has to come after it, since a deleted effect may still be found
        // until then.
        GameEffectMgr::GetInstance().SingletonAfterUpdate(0.0f, 0.0f);
        return GameEffectMgr::GetInstance().GetEffect(uHandle) == nullptr;
    }
    // A crop without an entity yields 0, which equals none of the model ids above, so a failed
    // set-up shows as a plain mismatch and not as a null access.
    static std::uint32_t ModelOf(const CBiology& c) {
        return c.GetEntity() ? c.GetEntity()->GetEntityBaseInfo()->m_nResID : 0;
    }

    // Collects the tips shown during the test. It lives as long as the test object and so outlasts
    // TearDown.
    std::unique_ptr<logiccommontest::TipsScreen> tips;
};

TEST_F(GrowTest, ACropIsMadeOncePerUidAsClassGrow) {
    const auto a = Mgr().Create(0, 100003);
    a->GrowID(5);
    a->CurGrowState(eGrowState_KaiHua);
    // The uid alone decides: a different first argument still returns the crop already made. The
    // class reads as tEntity_Class_Grow at the end although 0 and 7 were passed.
    const auto b = Mgr().Create(7, 100003);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->GrowID(), 5) << "the second create changes nothing";
    EXPECT_EQ(b->CurGrowState(), eGrowState_KaiHua);
    EXPECT_EQ(a->GetClassId(), tEntity_Class_Grow);
    EXPECT_EQ(a->GetChildId(), tEntity_Class_Grow);
    EXPECT_EQ(Mgr().GetGrowCount(), 1);
    EXPECT_EQ(Mgr().Get(100003), a);
    EXPECT_EQ(Mgr().Get(100004), nullptr);
    EXPECT_EQ(Mgr().Get(std::string()), nullptr) << "an empty name matches nothing";
    // The plot's uid is the shared id scheme applied to the crop class and the plot number, so
    // plot 3 gives 100003, the uid used above.
    EXPECT_EQ(GameGrowMgr::UidOfPlot(3), CTervaloCommon::CreateOnlyID(tEntity_Class_Grow, false, 3));
}

TEST_F(GrowTest, TheModelFollowsTheStateAtSetUpAndFailuresLeaveTheCropUnplaced) {
    const auto sown = Crop(0, eGrowState_BoZhong);
    EXPECT_EQ(ModelOf(*sown), kSownModel);
    // The entity carries the crop's uid as decimal text, which leads from a scene entity back to
    // its crop; plot 0 gives 100000.
    EXPECT_EQ(*sown->GetEntity()->GetUserString(CreatureUserString::LogicModelID), "100000");
    // Set up again in another state: the model stays.
    sown->CurGrowState(eGrowState_ChengShu);
    // Set-up reports success for a crop that already has its model and does not choose again.
    // Changing the state alone never turns 601 into 606; a crop first set up as ripe, as below,
    // does get 606.
    EXPECT_TRUE(sown->InitConfigureAndChangeModel());
    EXPECT_EQ(ModelOf(*sown), kSownModel);

    EXPECT_EQ(ModelOf(*Crop(1, eGrowState_ChengShu)), kRipeModel);
    stage::LogCapture log;
    EXPECT_EQ(Crop(2, eGrowState_FaYa)->GetEntity(), nullptr) << "no model for the state";
    // The uid is that of plot 4, which no Crop call in this test uses, so this crop counts as one
    // more in the total at the end.
    auto unknown = Mgr().Create(0, 100004);
    unknown->GrowID(77);
    EXPECT_FALSE(unknown->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "error growid---77"));
    // From here on a crop gets no entity although its row and model id are valid, which leads to
    // the null-entity warning. It has to stay the last case, since any later set-up would fail the
    // same way.
    EntityManager::ResetToDefaults();
    EntityManager::AddFactory(std::make_shared<DynamicEntityFactory>());
    EXPECT_EQ(Crop(5, eGrowState_BoZhong)->GetEntity(), nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "CGrow m_ent null"));
    // Plots 0, 1, 2 and 5 plus the crop with the unknown id 77 make five; three of them have no
    // entity.
    EXPECT_EQ(Mgr().GetGrowCount(), 5) << "unplaced crops stay registered";
}

TEST_F(GrowTest, AnEventShowsOneEffectAndItsTipAndZeroClearsIt) {
    const auto crop = Crop(0, eGrowState_BoZhong);
    // Events 1 to 5 show 684, 686, 687, 685 and 688; event 5's effect id is 0.
    const std::vector<std::pair<int, std::string>> tipsByEvent = {
        {1, "weeds"}, {2, "fertiliser"}, {3, "insects"}, {4, "drought"}};
    for (const auto& [event, tip] : tipsByEvent) {
        tips->tips.clear();
        // The handle is 0 in the first round, when there is nothing to replace. From event 2 on it
        // names the effect of the event before, which must disappear when the new one shows.
        const std::uint32_t before = crop->EffectOnlyID();
        crop->ShowEventEff(event);
        EXPECT_NE(crop->EffectOnlyID(), 0u) << event;
        EXPECT_NE(GameEffectMgr::GetInstance().GetEffect(crop->EffectOnlyID()), nullptr) << event;
        if (before != 0) {
            EXPECT_TRUE(Gone(before)) << "the old effect went";
        }
        // Comparing with a one-element list checks the text and also that exactly one tip came,
        // since the list was emptied at the start of the round.
        EXPECT_EQ(tips->tips, std::vector<std::string>{tip}) << event;
    }
    const std::uint32_t last = crop->EffectOnlyID();
    crop->ShowEventEff(4);
    EXPECT_TRUE(Gone(last)) << "the same event twice: one effect";
    // The tip row of event 5 is read from the mapping directly, because showing that event gives
    // no tip while its effect id is 0.
    EXPECT_EQ(CGrow::EventMarkOf(5).nTipRow, 688);

    tips->tips.clear();
    stage::LogCapture log;
    // The effect of event 4 is still up at this point, so a handle of 0 afterwards means that even
    // an event without an effect takes the old one away.
    crop->ShowEventEff(5);
    EXPECT_EQ(crop->EffectOnlyID(), 0u) << "an effect id below 1: nothing";
    EXPECT_TRUE(tips->tips.empty());
    crop->ShowEventEff(1);
    crop->ShowEventEff(0);
    EXPECT_EQ(crop->EffectOnlyID(), 0u);
    // Since the list was emptied, event 5 added nothing, event 1 added one tip and event 0 added
    // nothing, which leaves one.
    EXPECT_TRUE(tips->tips.size() == 1u) << "0 shows no tip";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "种植特殊事件特效：0"));
}

TEST_F(GrowTest, RemovalDestroysAtOnceAndTheFramePassReapsTheKilled) {
    const auto placed = Crop(0, eGrowState_BoZhong);
    placed->ShowEventEff(1);
    // The handle is kept aside because the crop is about to be destroyed, and the check below
    // needs it to ask the effect manager.
    const std::uint32_t effect = placed->EffectOnlyID();
    const auto bare = Mgr().Create(0, 100006);
    Mgr().RemoveGrow(bare);
    EXPECT_EQ(Mgr().Get(100006), nullptr) << "a crop without a model is destroyed and unregistered";
    // A null crop and a uid nobody holds are both ignored. The typed 123 makes the call a removal
    // by uid.
    Mgr().RemoveGrow(nullptr);
    Mgr().RemoveGrow(std::uint64_t{123});
    Mgr().RemoveGrow(GameGrowMgr::UidOfPlot(0));
    EXPECT_EQ(Mgr().GetGrowCount(), 0);
    // The test still holds the crop object, but its entity is gone without any frame pass in
    // between.
    EXPECT_EQ(placed->GetEntity(), nullptr);
    EXPECT_TRUE(Gone(effect)) << "its effect went with it";

    const auto a = Crop(1, eGrowState_BoZhong);
    const auto b = Crop(2, eGrowState_BoZhong);
    // Setting the flag removes nothing by itself; the next Update drops the flagged crop and
    // leaves the other registered.
    b->beKilled = true;
    Mgr().Update(3.0f, 0.5f);
    EXPECT_EQ(Mgr().GetGrowCount(), 1);
    EXPECT_EQ(Mgr().Get(GameGrowMgr::UidOfPlot(1)), a);
    Mgr().CleanUp(false);
    EXPECT_EQ(Mgr().GetGrowCount(), 0);
    EXPECT_EQ(a->GetEntity(), nullptr);
}

TEST_F(GrowTest, TheNamePlateFlagLightsOnlyStrictlyInsideTheRadius) {
    // Distance counts x and z only. The first crop is at exactly 6, the second at the root of 9 +
    // 16, which is 5, despite its height of 50, and the third at 1.
    const auto edge = Crop(0, eGrowState_BoZhong, {6.0f, 0.0f, 0.0f});
    const auto near = Crop(1, eGrowState_BoZhong, {3.0f, 50.0f, 4.0f});
    const auto quiet = Crop(2, eGrowState_BoZhong, {1.0f, 0.0f, 0.0f});
    // The flag is put out by hand first, so a lit one can only come from UpdateHUDVisible.
    for (const auto& c : {edge, near, quiet}) c->m_bShowHUD = false;
    edge->NeedShowGrowName(true);
    near->NeedShowGrowName(true);
    Mgr().UpdateHUDVisible({0.0f, 0.0f, 0.0f}, GameGrowMgr::fRadiaus);
    EXPECT_FALSE(edge->m_bShowHUD) << "exactly 6.0 away";
    EXPECT_TRUE(near->m_bShowHUD) << "5 away on the ground plane, whatever the height";
    EXPECT_FALSE(quiet->m_bShowHUD) << "a crop that does not want its plate";
}

TEST_F(GrowTest, TheGameMakesUpdatesAndClearsCropsThroughItsWorldAnswer) {
    // The two values after the state are the place on the ground, x 4 and z 9. This one call
    // registers the crop, fills in id and state, and sets up its model.
    const std::uint64_t uid = GameGrowMgr::GetInstance().CreateGrow(3, 5, eGrowState_BoZhong, 4.0f, 9.0f, 0.0f);
    EXPECT_EQ(uid, 100003u);
    const auto crop = Mgr().Get(uid);
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->GrowID(), 5);
    EXPECT_EQ(crop->CurGrowState(), eGrowState_BoZhong);
    EXPECT_FALSE(crop->NeedShowGrowName());
    ASSERT_NE(crop->GetEntity(), nullptr);
    // An effect is put up before the second creation so that the test can show it survives with
    // the same handle.
    crop->ShowEventEff(2);
    const std::uint32_t effect = crop->EffectOnlyID();

    // Loading the city again: the state and id change, the model and effect stay.
    EXPECT_EQ(GameGrowMgr::GetInstance().CreateGrow(3, 5, eGrowState_ChengShu, 4.0f, 9.0f, 0.0f), uid);
    EXPECT_EQ(Mgr().Get(uid), crop);
    EXPECT_EQ(crop->CurGrowState(), eGrowState_ChengShu);
    EXPECT_EQ(ModelOf(*crop), kSownModel);
    EXPECT_EQ(crop->EffectOnlyID(), effect);
    EXPECT_FLOAT_EQ(crop->GetPos().x, 4.0f);
    EXPECT_FLOAT_EQ(crop->GetPos().z, 9.0f);

    // A frame pass leaves a crop alone as long as it is not marked killed, so the count of 0 below
    // comes from the clearing call.
    Mgr().Update(1.0f, 0.5f);
    EXPECT_EQ(Mgr().GetGrowCount(), 1);
    // The clearing is asked of StationModels and not of the crop registry, which proves that the
    // call reaches the crops as well.
    StationModels::GetInstance().ClearOtherModel(true);
    EXPECT_EQ(Mgr().GetGrowCount(), 0);
}

TEST_F(GrowTest, TheZonesLogWhoEntersAndLeavesAndTheGrowingAreaGivesItsPlots) {
    stage::World world;
    // The zone messages are built from node names, so "3" and "role" reappear in the expected log
    // texts.
    stage::SceneNode* area = world.CreateNode("3");
    stage::SceneNode* plot0 = world.CreateNode("plot0", area);
    stage::SceneNode* walker = world.CreateNode("role");
    auto* grow = area->AddComponent<GrowColliderCtrl>();
    auto* fish = walker->AddComponent<FishColliderCtrl>();
    EXPECT_EQ(grow->GetChildObjByIndex(0), plot0);
    EXPECT_EQ(grow->GetChildObjByIndex(1), nullptr);
    EXPECT_EQ(grow->GetChildObjByIndex(-1), nullptr);
    // Without an owning object there are no children to look through, and the answer is null just
    // as for an index out of range.
    EXPECT_EQ(GrowColliderCtrl().GetChildObjByIndex(0), nullptr) << "a component on no object";

    stage::LogCapture log;
    // The message names the other node first and the component's own node last. For the fish
    // component below, which sits on the walker, the two names therefore change places.
    grow->OnTriggerEnter(*walker);
    grow->OnTriggerLeave(*walker);
    fish->OnTriggerEnter(*area);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "role进入碰撞3"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "role离开碰撞3"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "3进入碰撞role"));
}

}  // namespace
