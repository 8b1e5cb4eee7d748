// The skill secrets end to end over real sockets against the scripted game
// server (app/gamepeer): from the secret hub to the level-up screen, whose
// activate button sends the level-up request and whose answer makes the
// secret active; then from the hero detail skills page's add-secret entry
// to the fitting page, whose fit button sends the fitting request and whose
// answer fits the secret to the skill, recomputes the hero and closes the
// screen.
//
// It runs beside the server that tests/fixtures/skill_secret_over_sockets.py
// starts (ctest: skill_secret_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the bodies it
// kept.

#include <gtest/gtest.h>

#include <chrono>

#include "Fight/enumFightingLV2.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Skills/SecretLvUpCtrl.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"
#include "tests/Tervalo/Skills/SkillSecretTestSupport.h"

namespace secrettest {
namespace {

using namespace std::chrono_literals;

class SecretPeerWorld : public World {
protected:
    std::shared_ptr<logictest::ScreenRows>& logic = tipsHost;
};

class SkillSecretOverSocketsTest : public heropeertest::BesidePeer<SecretPeerWorld> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        SkillSecretNet::ResetInstance();
        SkillSecretNet::Install();
        // The sabre secret's special bonus counts once it is fitted to a
        // skill in use.
        Row sabre = Secret("101", "Sabre Art", "WaiGong", "3", "DaoFa");
        sabre.push_back({"m_strExtraHP", "5|6|7"});
        tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>({sabre});
        LoadScreens();
    }
    void TearDown() override {
        BesidePeer::TearDown();
    }
    void Click(stage::NodeComponent* widget) {
        ASSERT_NE(widget, nullptr);
        fx.Router().SimulateClick(*widget->Node());
    }
};

TEST_F(SkillSecretOverSocketsTest, TheSecretIsActivatedAndFittedThroughTheScreens) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));
    Role()->IsOpenSkillSecret(true);
    Copies(101, 5);
    Progress(101, false, 0);
    auto hero = SelectedHero(401);
    Data().m_eCurSelSkillType = 1;
    hero->SetSelSkill(1, 401);
    hero->Update();
    const std::int32_t hpBefore = hero->GetAttribute(eFightingLV2_HPMax);

    hub.SetVisible(true);
    Click(hub.GetUI()->GetButton_SecretLvUpObject());
    ASSERT_TRUE(secrets.IsShow());
    ASSERT_EQ(secrets.SelectedCell()->GetRecordID(), 101);
    Click(secrets.GetUI()->GetButton_SecretLvupObject());
    ASSERT_TRUE(levelUp.IsShow());
    Click(levelUp.GetUI()->GetButton_ActiveObject());
    ASSERT_FALSE(levelUp.GetUI()->GetButton_ActiveObject()->IsEnabledState());
    ASSERT_TRUE(RunUntil([this] { return Role()->GetSecretActiveInfo(101)->GetActive(); }));
    EXPECT_EQ(Role()->GetSecretActiveInfo(101)->GetLevel(), 1);
    const std::int32_t hpActive = hero->GetAttribute(eFightingLV2_HPMax);
    EXPECT_GT(hpActive, hpBefore) << "the formation is recomputed with the active secret";
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_TRUE(levelUp.GetUI()->GetButton_ActiveObject()->IsEnabledState()) << "the answer enables the buttons";
    levelUp.Refresh();  // the refresh pass of open screens
    EXPECT_TRUE(levelUp.GetUI()->GetButton_LevelUpObject()->Node()->ActiveSelf());
    EXPECT_FALSE(levelUp.GetUI()->GetButton_ActiveObject()->Node()->ActiveSelf());
    Click(levelUp.GetUI()->GetButton_CloseObject());
    secrets.SetVisible(false);

    secrets.ShowSecretGem();
    ASSERT_TRUE(secrets.IsShow());
    ASSERT_EQ(secrets.CurShowType(), SkillSecretLogic::eSecretShow_Gem);
    ASSERT_EQ(secrets.SelectedCell()->GetRecordID(), 101);
    Click(secrets.GetUI()->GetButton_SecretGemObject());
    ASSERT_TRUE(RunUntil([&] { return hero->GetSkillByID(401)->GetSecretID() == 101; }));
    EXPECT_FALSE(secrets.IsShow()) << "the fitting answer closes the screen";
    EXPECT_GT(hero->GetAttribute(eFightingLV2_HPMax), hpActive) << "the hero is recomputed with the fitted bonus";
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
}  // namespace secrettest
