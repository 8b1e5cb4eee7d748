// The pets end to end over real sockets against the scripted game server
// (app/gamepeer): the client logs in and loads a character whose hero
// carries a pet and whose pack holds two more; in hero mode the pet
// screen's "Button_Battle" sends a pack pet into battle with the hero, the server's success moves the pet
// onto the hero and closes the screen; the pet-map dialog's "Button_Enter"
// then asks to enter and the server's success asks for the flight.
//
// It runs beside the server that tests/fixtures/pet_over_sockets.py starts
// (ctest: pet_over_sockets), which names the port in TERVALO_GAMEPEER_PORT
// and then checks the requests the server kept.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/Pets/PetNet.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/Pets/PetScreensSupport.h"

namespace pettest {
namespace {

using namespace std::chrono_literals;

class PetOverSocketsTest : public PetScreensTest {
protected:
    void SetUp() override {
        port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R pet_over_sockets";
        PetScreensTest::SetUp();
        peertest::WireToGamePeer(port, GameMain::eLogin);
        LoginNet::Install();
        // The loaded character's heroes are made as the game makes them.
        CHero::InstallHeroDataRows();
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
        CommonDefine::m_strBundleID = "com.tervalo.test";
        logintest::WithMainRole();
        PetNet::InstallReplies();
        // The selected server is the one the deployment's file names.
        logic->registry[eUI_SelectServer] = &select;
        logic->registry[eUI_Login] = &login;
        SPetCfg& cfg = CommonXML::Instance().m_sPetCfg;
        cfg.nOpenPetLv = 10;
        cfg.nOpenPetMapLv = 10;
        cfg.nPetMapID = 12;
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "12"}, {"m_strMapName", "Meadow"}}});
        Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>({{{"m_nid", "0"}, {"m_nPetMapSilver", "0"}}});
        Open(pet, "Pet", eUI_Pet);
        pet.SetVisible(false);
        Open(ask, "PetMapAsk", eUI_PetMapAsk);
        ask.SetVisible(false);
    }
    void TearDown() override {
        if (port == nullptr) return;
        NetworkUtility::Close(0);
        logintest::WithoutMainRole();
        logintest::ResetLoginNetwork();
        CWorldMapCfgTable::m_instance = nullptr;
        CRefreshConsumeTable::m_instance = nullptr;
        PetScreensTest::TearDown();
    }

    stage::SceneNode* Cell(std::int64_t id) {
        const stage::NodeRef* ref = pet.Cells().Find(id);
        return ref ? ref->Get() : nullptr;
    }

    const char* port = nullptr;
    LoginLogic login;
    SelectServerLogic select;
    PetLogic pet;
    PetMapAskLogic ask;
};

TEST_F(PetOverSocketsTest, ALoggedInHeroTakesAPackPetIntoBattleAndTheMapEntryAsksForTheFlight) {
    // The typed login: verify, then request 2 as a new account and the character.
    LoginNet::GetInstance().ReqLoginNew("wn23456789", "a2b3c4");
    ASSERT_TRUE(peertest::RunUntil([] { return LoginNet::GetInstance().m_bDataLoaded; }));
    GameHeroMgr::Instance().InitHeroMgr();
    GameState::GetInstance().SetGameState(GameMain::eGame);
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->OnlyID(), 77001);
    ASSERT_TRUE(hero->HasPet());
    EXPECT_EQ(hero->GetPetItem()->GetOnlyID(), 800);
    ASSERT_NE(role->GetPetBag()->GetPetPtr(700), nullptr);
    ASSERT_NE(role->GetPetBag()->GetPetPtr(701), nullptr);
    role->m_pMainHero = hero;
    role->IsOpenPet(true);

    pet.SetFromHeroShow(77001);
    ASSERT_TRUE(pet.IsShow());
    ASSERT_EQ(PetData::Instance().SelPetOnlyID(), 800) << "the hero's own pet is selected first";
    Click(Cell(700));
    ASSERT_EQ(PetData::Instance().SelPetOnlyID(), 700);
    Click(pet.View()->GetButton_BattleObject()->Node());
    ASSERT_TRUE(peertest::RunUntil([&] { return hero->GetPetItem()->GetOnlyID() == 700; }));
    EXPECT_EQ(role->GetPetBag()->GetPetPtr(700), nullptr);
    EXPECT_NE(role->GetPetBag()->GetPetPtr(800), nullptr) << "the carried pet went back to the pack";
    EXPECT_FALSE(pet.IsShow());

    ask.SetVisible(true);
    Click(ask.View()->GetButton_EnterObject()->Node());
    ASSERT_TRUE(peertest::RunUntil([&] { return role->m_bIsFlyMap; }));
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
}  // namespace pettest
