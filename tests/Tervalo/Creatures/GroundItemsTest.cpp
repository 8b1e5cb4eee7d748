// Items on the ground: the pick protection, the pick latch that holds for
// one approach, the boss drop box's first release check, who may take an
// item and what the map-element request is told, the models of the item
// kinds, sight, clean-up and the index's log lines.

#include "GroundWorldTestSupport.h"

#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/GameState/GameState.h"

namespace crttest {
namespace {

using stage::LogCapture;
using stage::LogLevel;

class GroundItemsTest : public GroundWorldTest {};

TEST_F(GroundItemsTest, ProtectionHoldsThePickAndAMapPointItemGoesInTheFirstFrame) {
    Role(5.0f, 5.0f);
    auto guarded = Drop(70, 5.0f, 5.0f, 3.0f);
    guarded->PointIndex(13);
    auto point = Drop(71, 6.0f, 5.0f, -1.0f);
    point->PointIndex(12);
    Frame(0.5f);
    ASSERT_EQ(Dels().size(), 1u);
    EXPECT_EQ(Dels()[0]->lOnlyID, 71);
    EXPECT_EQ(Dels()[0]->nMapPointID, 12);
    EXPECT_FALSE(Dels()[0]->bCancel);
    SendQueued();
    for (int i = 0; i < 4; ++i) Frame(0.5f);  // 2.5 s of the 3 s
    EXPECT_TRUE(Dels().empty());
    EXPECT_FALSE(guarded->IsSend());
    Frame(0.5f);
    Frame(0.5f);
    ASSERT_EQ(Dels().size(), 1u);
    EXPECT_EQ(Dels()[0]->lOnlyID, 70);
    EXPECT_EQ(Dels()[0]->nMapPointID, 13);
}

TEST_F(GroundItemsTest, TheLatchHoldsForOneApproach) {
    Role(0.0f, 0.0f);
    // No map point: the pick asks the server nothing and the item stays,
    // so the latch shows each pick handed on.
    auto item = Drop(70, 0.0f, 0.0f);
    // Role x positions frame by frame and the latch after the frame.
    const std::vector<std::pair<float, bool>> walk{
        {2.5f, false}, {2.5f, false}, {1.5f, true}, {1.5f, true},
        {1.0f, true},  {2.5f, false}, {1.5f, true}, {1.9f, true},
    };
    for (const auto& [x, latched] : walk) {
        role->SetPos(x, 0.0f, 0.0f);
        Frame();
        EXPECT_EQ(item->IsSend(), latched) << "at x " << x;
    }
    EXPECT_TRUE(Dels().empty()) << "a delete needs a map point";
    // A dead main role (in a fight a player can die) neither picks nor lets go.
    GameState::GetInstance().SetGameState(GameState::eFight);
    ASSERT_TRUE(role->IsDied());
    for (float x : {2.5f, 1.5f}) {
        role->SetPos(x, 0.0f, 0.0f);
        Frame();
    }
    EXPECT_TRUE(item->IsSend());
}

TEST_F(GroundItemsTest, ABossBoxRefusedForAFullBagIsTriedAgainOnceThenHeld) {
    Role(1.5f, 0.0f, /*bWithBag=*/false);
    ASSERT_FALSE(role->HaveNullBagCount(1));
    auto box = Drop(80, 0.0f, 0.0f, -1.0f, 5, /*bBox=*/true);
    box->IsBossDropBoxItem(true);
    box->PointIndex(30);
    BossPoint(80, 30);
    Frame();  // refused: the latch is set all the same
    EXPECT_TRUE(box->IsSend());
    Frame();  // the first release check has radius 1: 1.5 is outside
    EXPECT_FALSE(box->IsSend());
    Frame();  // tried again, refused again
    EXPECT_TRUE(box->IsSend());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(box->IsSend());
    EXPECT_TRUE(Dels().empty());
    role->SetPos(2.5f, 0.0f, 0.0f);
    Frame();
    EXPECT_FALSE(box->IsSend());
    EXPECT_EQ(GameItemMgr::GetInstance().Count(), 1);
}

TEST_F(GroundItemsTest, ABoxWithRoomGoesAndATakenItemLeavesBothManagers) {
    Role(0.0f, 0.0f);
    ASSERT_TRUE(role->HaveNullBagCount(1));
    auto box = Drop(81, 0.0f, 0.0f, -1.0f, 5, /*bBox=*/true);
    box->IsOldMapPoint(true);
    Frame();
    ASSERT_EQ(Dels().size(), 1u);
    EXPECT_EQ(Dels()[0]->lOnlyID, 81);
    EXPECT_EQ(Dels()[0]->nMapPointID, 81);  // an old map point is named by its uid
    Frame();
    EXPECT_EQ(GameItemMgr::GetInstance().Count(), 0);
    EXPECT_EQ(GameDropItemMgr::GetInstance().Count(), 0);
    EXPECT_EQ(box->GetEntity(), nullptr);
}

TEST_F(GroundItemsTest, AnItemDroppedAfterAFrameIsWalkedTheNextOneAndALeftOneGoes) {
    Role(0.0f, 0.0f);
    auto far = Drop(70, 9.0f, 9.0f);
    Frame();
    auto near = Drop(71, 0.0f, 0.0f);
    Frame();
    EXPECT_TRUE(near->IsSend()) << "walked in the first frame after its drop";
    near->OnMsgExitMySight(false);
    Frame();
    EXPECT_EQ(GameItemMgr::GetInstance().Get(71), nullptr);
    EXPECT_EQ(near->GetEntity(), nullptr);
    Frame();
    EXPECT_NE(GameItemMgr::GetInstance().Get(70), nullptr);
    EXPECT_EQ(GameItemMgr::GetInstance().Count(), 1);
}

TEST_F(GroundItemsTest, OnlyTheOwnerTakesASingleOwnerItem) {
    Role(0.0f, 0.0f);
    GameDropItemMgr& drops = GameDropItemMgr::GetInstance();
    // The role's data-base id is -1: only the low 32 bits are compared.
    drops.AddDropItem(90, kHerb, 1, 0.0f, 0.0f, 0x7FFFFFFFFFFFFFFFull, true, -1.0f, 1, 1)->PointIndex(6);
    drops.AddDropItem(91, kHerb, 1, 0.0f, 0.0f, 0xFFFFFFFF00000007ull, true, -1.0f, 1, 1)->PointIndex(7);
    EXPECT_EQ(drops.PickItem(91, 0, false, kHerb, 1), 1);
    EXPECT_TRUE(Dels().empty());
    // The pick state's id takes nothing, after the same checks.
    EXPECT_EQ(drops.PickItem(90, 0, false, GameDropItemMgr::kNoItemID, 1), 0);
    EXPECT_EQ(drops.PickItem(91, 0, false, GameDropItemMgr::kNoItemID, 1), 1);
    EXPECT_TRUE(Dels().empty());
    EXPECT_EQ(drops.PickItem(90, 0, false, kHerb, 1), 0);
    ASSERT_EQ(Dels().size(), 1u);
    EXPECT_EQ(Dels()[0]->nMapPointID, 6);
    EXPECT_EQ(drops.Get(90), nullptr) << "the delete takes the item out of the drop index";
    LogCapture logs;
    EXPECT_EQ(drops.PickItem(92, 0, false, kHerb, 1), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "PickItem DropItem Fault! Item not found! ID:92"));
}

TEST_F(GroundItemsTest, EachKindTakesItsModel) {
    struct Case {
        const char* name;
        std::uint16_t uItemID;
        bool bBox, bBoss, bDig;
        std::uint32_t model;  // 0: none, and the error line
        const char* error;
    };
    const std::vector<Case> cases{
        {"plain item", kHerb, false, false, false, kHerbModel, nullptr},
        {"box", 5, true, false, false, kBoxModel, nullptr},
        {"boss box", 5, true, true, false, kBossBoxModel, nullptr},
        {"dig box", kDigBox, true, false, true, kDigBoxModel, nullptr},
        {"dig box not listed", 8, true, false, true, 0, "错误的资源ID,itemID=8"},
        {"item without a row", 99, false, false, false, 0, "Can not found item base info ID:99"},
        {"item whose row has no model", kNoModelItem, false, false, false, 0, "错误的资源ID,itemID=41"},
    };
    std::uint64_t uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = GameItemMgr::GetInstance().Create(++uid, c.uItemID, 1, 0, false, 3.0f, 1, 1);
        item->IsBoxItem(c.bBox);
        item->IsBossDropBoxItem(c.bBoss);
        item->IsTreasureDigBox(c.bDig);
        LogCapture logs;
        const bool ok = item->InitConfigureAndChangeModel();
        Deliver();
        if (c.model == 0) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(item->GetEntity(), nullptr);
            EXPECT_TRUE(logs.Contains(LogLevel::Error, c.error));
            continue;
        }
        ASSERT_NE(item->GetEntity(), nullptr);
        EXPECT_EQ(item->GetEntity()->GetEntityBaseInfo()->m_nResID, c.model);
        EXPECT_EQ(item->GetEntity()->GetEntityType(), eDynamicEntity);
        EXPECT_EQ(item->GetEntity()->GetObject()->Layer(), CItem::kItemLayer);
        const std::string* logicId = item->GetEntity()->GetUserString(CreatureUserString::LogicModelID);
        ASSERT_NE(logicId, nullptr);
        EXPECT_EQ(*logicId, std::to_string(uid));
        EXPECT_FALSE(item->CanShowName());
        EXPECT_EQ(item->GetCreatureTitleModule(), nullptr);
    }
}

TEST_F(GroundItemsTest, TheMarkerShowsWhileTheRoleAimsAtTheItem) {
    Role(4.0f, 0.0f);
    auto item = Drop(70, 0.0f, 0.0f, 3.0f);
    item->SetPos(1.0f, 2.0f, 0.0f);
    role->SetTarget(item);
    Frame();
    ASSERT_NE(item->m_showTargetEnt, nullptr);
    EXPECT_EQ(item->m_showTargetEnt->GetEntityBaseInfo()->m_nResID, kMarkerModel);
    Deliver();
    EXPECT_FLOAT_EQ(item->m_showTargetEnt->GetScale().x, 0.5f);
    role->SetTarget(nullptr);
    Frame();
    EXPECT_EQ(item->m_showTargetEnt, nullptr);
}

TEST_F(GroundItemsTest, SightCleanUpAndTheIndexLines) {
    Role(9.0f, 9.0f);
    auto leaving = Drop(70, 0.0f, 0.0f);
    auto hidden = Drop(71, 2.0f, 0.0f);
    hidden->SetHide(true, true);
    EXPECT_FALSE(hidden->GetEntity()->IsActive());
    hidden->OnMsgEnterMySight();
    EXPECT_FALSE(hidden->IsHide());
    EXPECT_TRUE(hidden->GetEntity()->IsActive());

    leaving->OnMsgExitMySight(false);
    EXPECT_EQ(GameItemMgr::GetInstance().Count(), 2);
    Frame();
    EXPECT_EQ(GameItemMgr::GetInstance().Get(70), nullptr);
    EXPECT_EQ(leaving->GetEntity(), nullptr);

    LogCapture logs;
    EXPECT_EQ(GameDropItemMgr::GetInstance().AddDropItem(71, kHerb, 1, 0, 0, 0, false, -1.0f, 1, 1), nullptr);
    GameDropItemMgr::GetInstance().RemoveItem(72);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Add DropItem Fault! Item already exist! ID:71"));
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Remove DropItem Fault! Item not found! ID:72"));

    // Both clean-ups destroy the same item; the second is harmless.
    GameItemMgr::GetInstance().CleanUp(false);
    GameDropItemMgr::GetInstance().UseItemID(3);
    GameDropItemMgr::GetInstance().CleanUp(true);
    EXPECT_EQ(hidden->GetEntity(), nullptr);
    EXPECT_EQ(GameDropItemMgr::GetInstance().Count(), 0);
    EXPECT_EQ(GameDropItemMgr::GetInstance().UseItemID(), 65535);
}

TEST_F(GroundItemsTest, BossBoxesOffTheListedPointsGo) {
    Role(9.0f, 9.0f);
    auto kept = Drop(80, 0.0f, 0.0f, 3.0f, 5, true);
    auto gone = Drop(81, 1.0f, 0.0f, 3.0f, 5, true);
    auto plain = Drop(82, 2.0f, 0.0f, 3.0f);
    for (auto& [box, tile] : {std::pair{kept, 4}, std::pair{gone, 5}}) {
        box->IsBossDropBoxItem(true);
        box->PointIndex(tile);
    }
    GameItemMgr& items = GameItemMgr::GetInstance();
    items.CheckBossDropItem();  // no points listed: nothing
    EXPECT_NE(gone->GetEntity(), nullptr);
    BossPoint(500, 4);
    BossPoint(501, 6);
    items.CheckBossDropItem();
    EXPECT_EQ(gone->GetEntity(), nullptr);
    EXPECT_EQ(GameDropItemMgr::GetInstance().Get(81), nullptr);
    Frame();
    EXPECT_EQ(items.Get(81), nullptr);
    EXPECT_NE(items.Get(80), nullptr);
    items.ClearBossDropBox();
    EXPECT_EQ(items.Get(80), nullptr);
    EXPECT_NE(items.Get(82), nullptr);
    EXPECT_EQ(items.GetByPointIndex(-1), plain);
    EXPECT_EQ(items.Get("herb"), nullptr);  // items never take a name
}

}  // namespace
}  // namespace crttest
