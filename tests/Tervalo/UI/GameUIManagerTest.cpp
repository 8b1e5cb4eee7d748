// The open-screen list: no repeats, the quest check of a first opening,
// and which screens count as lying above another.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/Logic.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

class ScreenLogic : public Logic {
public:
    explicit ScreenLogic(eAllUIs type) : Logic(type) {}
};

// The quests the main role checks, by the screen each opening names.
struct QuestChecks : MainRoleHost {
    bool CheckQuest(std::int32_t, std::int32_t nTarget, std::int32_t, bool, bool, std::int32_t) override {
        checked.push_back(nTarget);
        return false;
    }
    std::vector<int> checked;
};

// The game's answers over the player manager's master.
class GameUIManagerTest : public ::testing::Test {
protected:
    GameUIManagerTest() {
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::GetInstance().CreateMaster(1001);
        CMainRole::SetHost(host);
        GameServices::InstallMainRoleAnswers();
    }
    ~GameUIManagerTest() override { ResetRegistry::ResetAll(); }
    void Open(std::initializer_list<Logic*> logics) {
        for (Logic* logic : logics) list.OpenUI(logic);
    }

    std::shared_ptr<QuestChecks> host = std::make_shared<QuestChecks>();
    // A fresh list for each test; the last one was dropped with its test.
    GameUIManager& list = (GameUIManager::ResetInstance(), GameUIManager::GetInstance());
    ScreenLogic a{eUI_Shop};
    ScreenLogic b{eUI_HeroDetail};
    ScreenLogic money{eUI_CommonMoney};
};

TEST_F(GameUIManagerTest, AScreenIsListedOnceAndChecksItsQuestsOnceWhenItFirstOpens) {
    EXPECT_TRUE(list.AddActiveUI(&a));
    EXPECT_FALSE(list.AddActiveUI(&a));
    list.OpenUI(&a);
    EXPECT_EQ(list.ActiveUIs(), (std::vector<Logic*>{&a}));
    EXPECT_EQ(host->checked, (std::vector<int>{eUI_Shop}));
    GamePlayerMgr::ResetInstance();
    EXPECT_TRUE(list.AddActiveUI(&b));
    EXPECT_EQ(host->checked.size(), 1u) << "no main role, no quest check";
    EXPECT_FALSE(list.AddActiveUI(nullptr));
}

TEST_F(GameUIManagerTest, HidingAScreenThatIsNotOpenChangesNothing) {
    Open({&a, &b});
    EXPECT_FALSE(list.RemoveActiveUI(&money));
    list.CloseUI(&money);
    EXPECT_EQ(list.ActiveUIs(), (std::vector<Logic*>{&a, &b}));
    EXPECT_TRUE(list.RemoveActiveUI(&a));
    EXPECT_EQ(list.ActiveUIs(), (std::vector<Logic*>{&b}));
    list.InitData();
    EXPECT_TRUE(list.ActiveUIs().empty()) << "InitData starts a fresh list";
}

TEST_F(GameUIManagerTest, IsOpenOtherUICountsTheMoneyBarWhereverItStands) {
    struct Case {
        std::vector<Logic*> open;
        const Logic* asked;
        bool expected;
    };
    const std::vector<Case> cases{
        {{&a, &b}, &a, true},           {{&a, &b}, &b, false},
        {{&a, &money}, &a, false},      {{&a, &b, &money}, &a, true},
        {{&money, &a, &b}, &a, false},  {{&b}, &a, false},
        {{}, &a, false},                {{&a, &b}, nullptr, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        list.InitData();
        for (Logic* logic : cases[i].open) list.OpenUI(logic);
        EXPECT_EQ(list.IsOpenOtherUI(cases[i].asked), cases[i].expected) << "case " << i;
    }
}

}  // namespace
