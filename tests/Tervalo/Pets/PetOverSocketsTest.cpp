// The pets end to end over real sockets against the scripted game server
// (app/gamepeer): in hero mode the pet screen's "Button_Battle" sends the
// pack pet into battle with the hero, the server's success moves the pet
// onto the hero and closes the screen; the pet-map dialog's "Button_Enter"
// then asks to enter and the server's success asks for the flight.
//
// It runs beside the server that tests/fixtures/pet_over_sockets.py starts
// (ctest: pet_over_sockets), which names the port in TERVALO_GAMEPEER_PORT
// and then checks the requests the server kept.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/GameFlow/GamePetScreensHost.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/Pets/PetNet.h"
#include "Tervalo/Pets/PetScreensHost.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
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
        peertest::WireToGamePeer(port, GameMain::eGame);
        PetNet::InstallReplies();
        PetScreensHostSlot::Set(std::make_shared<GamePetScreensHost>());
        // The selected server is the one the deployment's file names.
        logic->registry[eUI_SelectServer] = &select;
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
        logintest::ResetLoginNetwork();
        PetScreensHostSlot::Set(nullptr);
        CWorldMapCfgTable::m_instance = nullptr;
        CRefreshConsumeTable::m_instance = nullptr;
        PetScreensTest::TearDown();
    }

    const char* port = nullptr;
    SelectServerLogic select;
    PetLogic pet;
    PetMapAskLogic ask;
};

TEST_F(PetOverSocketsTest, ABattleRequestMovesThePetOntoTheHeroAndTheMapEntryAsksForTheFlight) {
    const std::shared_ptr<CHero> hero = AddHero(41, 30);
    role->m_pMainHero = hero;
    role->IsOpenPet(true);
    AddToPack(1, 700, 3, 1);
    pet.SetFromHeroShow(41);
    ASSERT_TRUE(pet.IsShow());
    ASSERT_EQ(PetData::Instance().SelPetOnlyID(), 700) << "the pack pet is the first listed";
    Click(pet.View()->GetButton_BattleObject()->Node());
    ASSERT_TRUE(peertest::RunUntil([&] { return hero->HasPet(); }));
    EXPECT_EQ(hero->GetPetItem()->GetOnlyID(), 700);
    EXPECT_EQ(role->GetPetBag()->GetPetPtr(700), nullptr);
    EXPECT_FALSE(pet.IsShow());

    ask.SetVisible(true);
    Click(ask.View()->GetButton_EnterObject()->Node());
    ASSERT_TRUE(peertest::RunUntil([&] { return role->m_bIsFlyMap; }));
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
}  // namespace pettest
