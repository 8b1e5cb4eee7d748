// The open-screen list: no repeats, the quest check of a first opening,
// and which screens count as lying above another.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/Logic.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"

namespace {

class ScreenLogic : public Logic {
public:
    explicit ScreenLogic(eAllUIs type) : Logic(type) {}
};

// The game's answers over the player manager's master, whose quest 8
// waits for the shop to open (requirement 703) and quest 9 for the hero
// detail (704).
class GameUIManagerTest : public questtest::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        CMainRole::InstallScreenListAnswers();
        GamePlayerMgr::FillMainRoleRow();
        // The cells are views: the numbers' texts stay alive for the install.
        const std::string shop = std::to_string(eUI_Shop), detail = std::to_string(eUI_HeroDetail);
        Requirements({{{"m_nID", "703"}, {"m_strType", "OpenUI"}, {"m_nTargetID", shop}},
                      {{"m_nID", "704"}, {"m_strType", "OpenUI"}, {"m_nTargetID", detail}}});
        Quests({{{"m_nID", "80"}, {"m_nQuestID", "8"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"},
                 {"m_strFinishRequire", "703"}},
                {{"m_nID", "90"}, {"m_nQuestID", "9"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"},
                 {"m_strFinishRequire", "704"}}});
        Active(8, 1, {{703, 0}});
        Active(9, 1, {{704, 0}});
    }
    void TearDown() override {
        QuestFixture::TearDown();
        ResetRegistry::ResetAll();
    }
    void Open(std::initializer_list<Logic*> logics) {
        for (Logic* logic : logics) list.OpenUI(logic);
    }
    // The screens the quest checks named (request 114), in order.
    static std::vector<int> Checked() {
        std::vector<int> checked;
        for (const auto& m : Sent<Msg_C_S_ReqCheckQuest>()) checked.push_back(m->m_nTargetID);
        return checked;
    }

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
    EXPECT_EQ(Checked(), (std::vector<int>{eUI_Shop}));
    if (role) role->Destroy();
    role.reset();
    GamePlayerMgr::ResetInstance();
    GameQuestMgr::ResetInstance();
    EXPECT_TRUE(list.AddActiveUI(&b));
    EXPECT_TRUE(Checked().empty()) << "no main role, no quest check";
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
