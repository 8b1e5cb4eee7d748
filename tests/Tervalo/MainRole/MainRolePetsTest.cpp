// The pets: a pet the pack already holds is not added again, the gain tip
// in the pet's quality colour; the pet creature beside the role follows the
// main hero's pet; the pet and treasure-house maps; the treasure-house
// record's boxes and bag.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/Records/S_Pet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/CPetTableFixture.h"
#include "tests/Tervalo/MainRole/EventsPetsFixture.h"

namespace {

using eventspets::EventsPetsFixture;

// Drives the main role's pet and treasure-house calls on a fixture role and checks the bag, the
// tips and the creatures that come of them. One builder makes the record AddPet takes, the other
// the record a hero carries. The fixture keeps the current hero and the pet given last side by
// side, so a hero made anew carries the same pet. Changing the carried pet only writes the hero's
// record; CheckShowPetModel or the server's switch list must run before the creature follows it.
S_Pet ServerPet(std::uint16_t nPetID, std::int64_t lOnlyID, std::uint16_t nQuality) {
    S_Pet pet;
    pet.ustPetID = nPetID;
    pet.dwOnlyID = lOnlyID;
    pet.nQuality = nQuality;
    return pet;
}

// The pet id picks the table row and the only id tells one pet from another: Pet(3, 500) is
// expected to load as "3 500".
CPetInfo Pet(std::uint16_t nPetID, std::int64_t lOnlyID) {
    CPetInfo pet;
    pet.ustPetID = nPetID;
    pet.dwOnlyID = lOnlyID;
    return pet;
}

class MainRolePetsTest : public EventsPetsFixture {
protected:
    void SetUp() override {
        EventsPetsFixture::SetUp();
        // The two places together become "[c21]Tiger" in the tip test, while the closing [-]
        // belongs to the text itself.
        Strings({{"1237", "You tamed {0}{1}[-]"}});
        // Only the ids 3 and 4 have rows, so a test can use any other id, such as 9, for a pet the
        // table does not know.
        logiccommontest::Install<CPetTable, CPetTableFixture>(
            {{{"m_nID", "3"}, {"m_strName", "Tiger"}}, {{"m_nID", "4"}, {"m_strName", "Crane"}}});
    }
    void TearDown() override {
        hero = nullptr;
        // The table pointer is static and would carry these rows into the next test.
        CPetTable::m_instance = nullptr;
        EventsPetsFixture::TearDown();
    }
    // The roster's main hero, made anew, carrying the pet given last.
    void NewMainHero() {
        hero = MainHero();
        // The new hero gets the pet the fixture kept. Without this, a hero dropped and made again
        // would come back carrying nothing, and the test of the creature beside the role relies on
        // pet 500 returning with it.
        Carry(pet);
    }
    void DropMainHero() {
        NoMainHero();
        // Cleared together with the roster's hero, so that Carry stops writing to a hero that is
        // no longer the main one.
        hero = nullptr;
    }
    // The pet the main hero carries (an empty record for none).
    void Carry(const CPetInfo& carried) {
        // Kept even while there is no hero, for the next NewMainHero to hand on.
        pet = carried;
        if (hero) hero->GetHeroInfo().m_sPet = carried;
    }

    // Null before NewMainHero and after DropMainHero, which is why Carry tests it.
    GameHeroMgr::HeroPtr hero;
    CPetInfo pet;
};

TEST_F(MainRolePetsTest, ANewPetGoesInWithItsTipAndAHeldOneChangesNothing) {
    const S_Pet tiger = ServerPet(3, 500, 3);
    role->AddPet(&tiger, true);
    ASSERT_NE(role->GetPetByOnlyID(500), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"You tamed [c21]Tiger[-]"});

    // Same only id as the tiger but another pet id and quality. The bag tells pets apart by the
    // only id, so neither new value may reach the held pet.
    const S_Pet again = ServerPet(4, 500, 6);
    role->AddPet(&again, true);
    EXPECT_EQ(role->GetPetByOnlyID(500)->GetPetID(), 3) << "the held pet stays as it was";
    EXPECT_EQ(Tips().size(), 1u);

    // Each of these three records differs from a plain gain in one way: 501 has no table row, 502
    // is added without asking for a tip, and 503 has the pet id 0.
    const S_Pet noRow = ServerPet(9, 501, 1);
    const S_Pet quiet = ServerPet(4, 502, 1);
    const S_Pet empty = ServerPet(0, 503, 1);
    role->AddPet(&noRow, true);
    role->AddPet(&quiet, false);
    role->AddPet(&empty, true);
    role->AddPet(nullptr, true);
    EXPECT_NE(role->GetPetByOnlyID(501), nullptr) << "a pet without a row is kept, without a tip";
    EXPECT_NE(role->GetPetByOnlyID(502), nullptr);
    EXPECT_EQ(role->GetPetByOnlyID(503), nullptr) << "an empty pet is no pet";
    // The three are 500, 501 and 502; the empty record and the null pointer added nothing.
    EXPECT_EQ(role->GetPetBag()->m_dicPackItem.Count(), 3);
    EXPECT_EQ(Tips().size(), 1u);

    // Deletion goes by the only id 501, not by the pet id 9.
    role->DeletePet(501);
    EXPECT_EQ(role->GetPetByOnlyID(501), nullptr);
}

TEST_F(MainRolePetsTest, ThePetBesideTheRoleFollowsTheMainHerosPet) {
    // The pet manager makes the pet beside the player manager's master.
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().CreateMaster(1001);
    NewMainHero();
    Carry(Pet(3, 500));
    main->CheckShowPetModel();
    EXPECT_EQ(GamePetMgr::GetInstance().Count(), 0) << "pets are off";

    // The switch goes on before the hero goes away, so the missing hero is the one reason left for
    // there being no creature.
    main->m_bOpenPet = true;
    DropMainHero();
    main->CheckShowPetModel();
    EXPECT_EQ(GamePetMgr::GetInstance().Count(), 0) << "no main hero";

    NewMainHero();
    main->CheckShowPetModel();
    EXPECT_EQ(main->PetOnlyID(), 500);
    EXPECT_EQ(Loaded(500), "3 500");
    EXPECT_FALSE(PetRemoved(500));
    Carry(Pet(4, 600));
    main->CheckShowPetModel();
    EXPECT_EQ(main->PetOnlyID(), 600);
    EXPECT_EQ(Loaded(600), "4 600");
    EXPECT_TRUE(PetRemoved(500)) << "another pet carried: the old creature goes";
    main->CheckShowPetModel();
    EXPECT_FALSE(PetRemoved(600)) << "the same pet stays, and is not loaded again";
    Carry(CPetInfo());
    main->CheckShowPetModel();
    EXPECT_EQ(main->PetOnlyID(), 0);
    EXPECT_TRUE(PetRemoved(600)) << "no pet carried";
    // A second look with nothing carried, when PetOnlyID is already 0, must pass without a
    // creature to remove.
    main->CheckShowPetModel();
    Carry(Pet(0, 700));  // an empty record
    main->CheckShowPetModel();
    EXPECT_EQ(GamePetMgr::GetInstance().Get(700), nullptr);
    // Pet 500 was removed earlier, so this shows that a removed pet can be loaded again under the
    // same only id.
    Carry(Pet(3, 500));
    main->CheckShowPetModel();
    EXPECT_EQ(main->PetOnlyID(), 500);
    EXPECT_EQ(Loaded(500), "3 500");

    main->m_bOpenPet = false;
    Carry(CPetInfo());
    main->CheckShowPetModel();
    EXPECT_EQ(main->PetOnlyID(), 500) << "with pets off the creature stays";
}

TEST_F(MainRolePetsTest, TheServersSwitchesBringThePet) {
    NewMainHero();
    Carry(Pet(3, 500));
    // The pet follows the list for the player manager's master.
    role->InstallControlChannel();
    // The call is static and names no role, so the test installs this role's channel first and
    // takes it off again before the master is made.
    CMainRole::ParseVersionByServerContorl("37*1");
    EXPECT_TRUE(role->IsOpenPet());
    EXPECT_EQ(GamePetMgr::GetInstance().Count(), 0) << "a role made alone is not the master";
    role->UninstallControlChannel();

    GameLogicManager::ResetInstance();
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().CreateMaster(1002);
    CMainRole::ParseVersionByServerContorl("37*1");
    EXPECT_TRUE(master->IsOpenPet());
    EXPECT_EQ(master->PetOnlyID(), 500);
    EXPECT_EQ(Loaded(500), "3 500");
}

TEST_F(MainRolePetsTest, PetAndTreasureHouseMaps) {
    CommonXML& rules = CommonXML::Instance();
    rules.m_sPetCfg.nPetMapID = 12;
    rules.m_sTHouseCfg.nMapID = 14;
    OnMap(12);
    // An id of 0, or no id, asks about the map the role is on; any other id is compared as given.
    // That is why IsPetMap(12) holds further down while the role stands on map 14.
    EXPECT_TRUE(role->IsPetMap(0));
    EXPECT_TRUE(role->IsPetMap());
    EXPECT_FALSE(role->IsPetMap(13));
    EXPECT_FALSE(role->IsInTHouseMap());
    OnMap(14);
    EXPECT_FALSE(role->IsPetMap(0));
    EXPECT_TRUE(role->IsPetMap(12));
    EXPECT_TRUE(role->IsInTHouseMap());

    // With 0 configured and the role on map 0, a bare comparison would say yes. Zero has to mean
    // "none" on both sides.
    rules.m_sPetCfg.nPetMapID = 0;
    rules.m_sTHouseCfg.nMapID = 0;
    OnMap(0);
    EXPECT_FALSE(role->IsPetMap(0)) << "no pet map matches no map";
    EXPECT_FALSE(role->IsInTHouseMap());
}

TEST_F(MainRolePetsTest, TheTreasureHouseRecord) {
    EXPECT_FALSE(role->IsHaveBoxCount()) << "a new record holds nothing";
    CTreasureHouseData& house = role->GetTreasureHouseData();
    house.vBoxCount = {0, 2, 5};
    // Above the 32-bit range, so a score narrowed anywhere on the way would come back changed.
    house.nScore = 5000000000;
    house.nBoxScore = 40;
    house.nSpeItemCnt = 3;
    house.lEpicycleOverTime = 1700000000;
    house.lMatchOverTime = 1700003600;
    // The kind is the index into the box counts: kind 1 gives 2 and kind 2 gives 5. Kinds past the
    // end of the vector (3 and 8) and a negative one read as 0 instead of reaching outside it.
    for (const auto& [kind, count] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {0, 0}, {1, 2}, {2, 5}, {3, 0}, {8, 0}, {-1, 0}}) {
        EXPECT_EQ(role->GetBoxCount(kind), count) << kind;
    }
    EXPECT_TRUE(role->IsHaveBoxCount());
    // The 9 stands at index 8, alone among zeros. The answer goes by the known kinds, not by the
    // length of the vector.
    house.vBoxCount = {0, 0, 0, 0, 0, 0, 0, 0, 9};  // past the last kind
    EXPECT_FALSE(role->IsHaveBoxCount());
    EXPECT_EQ(role->GetScore(), 5000000000);
    EXPECT_EQ(role->GetBoxScore(), 40);
    EXPECT_EQ(role->GetSpeItemCount(), 3);
    EXPECT_EQ(role->GetEpicycleOverTime(), 1700000000);
    EXPECT_EQ(role->GetMatchOverTime(), 1700003600);

    CReward first, second;
    first.SetItemID(70);
    first.SetItemCnt(2);
    second.SetItemID(70);
    second.SetItemCnt(9);
    role->GetTreasureHousePack() = {first, second};
    EXPECT_EQ(role->GetTreasureItemCount(70), 2) << "the first entry counts";
    EXPECT_EQ(role->GetTreasureItemCount(71), 0);
    // A reward with neither id nor count set; asking for item 0 still gives 0 with it in the bag.
    CReward none;
    role->GetTreasureHousePack().push_back(none);
    EXPECT_EQ(role->GetTreasureItemCount(0), 0);
}

TEST_F(MainRolePetsTest, WithoutTheItemBlockThereAreNoPets) {
    // Without the block GetPetBag is null, so adding, deleting and looking up must each cope with
    // having no bag. No tip may appear either, as no pet was gained.
    const std::unique_ptr<CMainRole> bare = RoleWithoutData();
    const S_Pet tiger = ServerPet(3, 500, 3);
    bare->AddPet(&tiger, true);
    bare->DeletePet(500);
    EXPECT_EQ(bare->GetPetBag(), nullptr);
    EXPECT_EQ(bare->GetPetByOnlyID(500), nullptr);
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
