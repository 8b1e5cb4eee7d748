// A skill breakthrough end to end over real sockets against the scripted
// game server (app/gamepeer): the skills page's breakthrough button opens
// the breakthrough screen through the game's skill-screen answers, the
// picked book goes out in the start request, and the server's start reply
// stores the breakthrough on the hero, empties the picks and hides the
// screen.
//
// It runs beside the server that tests/fixtures/tupo_over_sockets.py starts
// (ctest: tupo_over_sockets), which names the port in TERVALO_GAMEPEER_PORT
// and then checks the server's log and the body it kept.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Stage/ui/PushButton.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Skills/TuPoLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CSkillTuPoTable.h"
#include "TervaloUtil/Tables/CSkillTuPoTableFixture.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using namespace std::chrono_literals;

class TuPoOverSocketsTest : public heropeertest::BesidePeer<battletest::BattleFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        HeroData::ResetInstance();
        HeroNet::ResetInstance();
        HeroNet::Install();
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            {{"m_nID", "300"}, {"m_strName", "Sabre"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_nQuality", "3"}},
            {{"m_nID", "310"}, {"m_strName", "Book"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_nQuality", "3"}},
        });
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "310"}, {"m_strType", "Skill"}}});
        tablefixture::Install<CSkillTuPoTable, CSkillTuPoTableFixture>({{{"m_nID", "2"}, {"m_strQuality3", "3*1"}}});
        AddBagItem(310, 9100)->m_nQuality = 3;
        S_Hero r = rostertest::Record(1, 2, eHS_Normal);
        S_CharSkill s;
        s.nSkillID = 300;
        s.nSkillLv = 20;
        s.nSkillMaxLv = 30;
        r.lstSkillID.push_back(s);
        hero = GameHeroMgr::Instance().AddHero(&r, eHS_Normal);
        for (const char* name : {"HeroDetail", "TuPo"}) ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        detail.InitLogic("HeroDetail");
        tupo.InitLogic("TuPo");
        logic->registry[eUI_HeroDetail] = &detail;
        logic->registry[eUI_TuPo] = &tupo;
        tupo.SetVisible(false);
    }
    void TearDown() override {
        if (port != nullptr) {
            logic->registry.erase(eUI_TuPo);
            logic->registry.erase(eUI_HeroDetail);
            HeroNet::ResetInstance();
            HeroData::ResetInstance();
            CSkillTable::ResetStatics();
            CItemTable::ResetStatics();
            CSkillTuPoTable::ResetStatics();
        }
        BesidePeer::TearDown();
    }
    stage::SceneNode* BookCell() {
        for (const stage::NodeRef& ref : tupo.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf() && ref.Get()->Name() == "9100") return ref.Get();
        return nullptr;
    }

    HeroDetailLogic detail;
    TuPoLogic tupo;
    std::shared_ptr<CHero> hero;
};

TEST_F(TuPoOverSocketsTest, TheBreakthroughButtonOpensTheScreenAndTheReplyStoresTheBreakthrough) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));
    HeroData& data = HeroData::GetInstance();
    data.SelOnlyID(1);
    data.m_eCurSelSkillType = eType_WaiGong;
    data.m_nCurSelSkillID = 300;
    HeroDetailSkillPage(detail).RefreshSkill(*hero, true);
    stage::SceneNode* button = detail.Widget("Button_TuPo");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ActiveSelf()) << "level 20 of a cap of 30 may break through";
    UIMessageManager::GetInstance().OnClick(button);
    ASSERT_TRUE(tupo.IsShow());
    ASSERT_EQ(tupo.Slots().size(), 1u);
    stage::SceneNode* book = BookCell();
    ASSERT_NE(book, nullptr);
    UIMessageManager::GetInstance().OnClick(book);
    tupo.Refresh(false);
    EXPECT_EQ(data.lstTuPoMat, std::vector<std::int64_t>{310});
    ASSERT_TRUE(tupo.GetUI()->GetButton_MakeObject()->IsEnabledState());
    UIMessageManager::GetInstance().OnClick(tupo.GetUI()->GetButton_MakeObject()->Node());
    ASSERT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(RunUntil([this] { return hero->GetTuPoSkillID() == 300; }));
    EXPECT_EQ(hero->GetHeroInfo().m_lTuPoTime, 600);
    EXPECT_TRUE(data.lstTuPoMat.empty());
    EXPECT_FALSE(tupo.IsShow());
    EXPECT_TRUE(RunUntil([] { return !LogicCommonNet::IsLock(); }));
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
