// The hero development end to end over real sockets against the scripted
// game server (app/gamepeer): a skill level-up, a use-slot change and a
// genius re-roll made through the hero-screen state go out once each, the
// server's answers (built from the requests' slots) change the hero, a
// hero pushed by the server joins the roster, and the request lock is free
// after every reply.
//
// It runs beside the server that tests/fixtures/hero_net_over_sockets.py
// starts (ctest: hero_net_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the bodies it
// kept.

#include <gtest/gtest.h>

#include <chrono>

#include "Stage/ui/PushButton.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CGeniusTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"

namespace {

using namespace std::chrono_literals;

class HeroNetOverSocketsTest : public heropeertest::BesidePeer<battletest::BattleFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        HeroData::ResetInstance();
        HeroNet::ResetInstance();
        HeroNet::Install();
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "300"}, {"m_strType", "WaiGong"}}, {{"m_nID", "301"}, {"m_strType", "WaiGong"}}});
        tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "1"}, {"m_nMaxSkillLv", "50"}}});
        tablefixture::Install<CGeniusTable, CGeniusTableFixture>({{{"m_nLevel", "1"}, {"m_strReset", "90*1"}}});
        AddBagItem(90, 9000, 5);
        S_Hero r = rostertest::Record(1, 2, eHS_Normal);
        r.nGeniusLv = 1;
        for (const std::int32_t id : {300, 301}) {
            S_CharSkill s;
            s.nSkillID = id;
            s.nSkillLv = 3;
            s.nSkillMaxLv = 100;
            r.lstSkillID.push_back(s);
        }
        hero = GameHeroMgr::Instance().AddHero(&r, eHS_Normal);
        hero->GetHeroInfo().m_lstGeniusID.assign(10, nullptr);
        hero->GetHeroInfo().AddGeniusID(11);
        hero->GetHeroInfo().AddGeniusID(12);
    }
    void TearDown() override {
        if (port != nullptr) {
            HeroNet::ResetInstance();
            HeroData::ResetInstance();
            CSkillTable::ResetStatics();
            CExp_HeroTable::ResetStatics();
            CGeniusTable::ResetStatics();
        }
        BesidePeer::TearDown();
    }
    bool Answered() {
        return RunUntil([] { return !LogicCommonNet::IsLock(); });
    }
    std::shared_ptr<CHero> hero;
};

TEST_F(HeroNetOverSocketsTest, RequestsGoOutOnceAndTheAnswersChangeTheHero) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));
    HeroData& data = HeroData::GetInstance();
    data.SelOnlyID(1);
    data.m_eCurSelSkillType = eType_WaiGong;

    data.ReqLevelUpSkill(300);
    data.ReqLevelUpSkill(300);  // the second tap finds the lock
    ASSERT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(RunUntil([this] { return hero->GetSkillLevel(300) == 5; }));
    ASSERT_TRUE(Answered());

    data.SetHeroCurSkill(301);
    ASSERT_TRUE(RunUntil([this] { return hero->GetSelSkill(1) == 301; }));
    ASSERT_TRUE(Answered());

    data.m_lstLock = {11};
    data.ResetGenius();
    ASSERT_TRUE(RunUntil([this] { return hero->GetHeroInfo().GetGeniusID(1) == 22; }));
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusID(0), 21);
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(RunUntil([] { return GameHeroMgr::Instance().FindHero(88, false) != nullptr; }))
        << "the pushed hero joins the roster";
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(88, false)->GetLevel(), 3);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
