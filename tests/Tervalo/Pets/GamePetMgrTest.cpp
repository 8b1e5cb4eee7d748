// The pet registry: one pet per uid, removal at the end of the next update
// with its log lines, the nearest pet by squared distance, hiding and
// clean-up, slot reuse, and the game flow reaching it through its seams
// (GameMain's creation, look-up and clean-up, a fighter's pet).

#include <memory>
#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/core/ProfileSample.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"

namespace crttest {
namespace {

// Fetches the registry anew at each call, so no reference is kept across the ResetInstance calls
// in set-up and tear-down.
GamePetMgr& Mgr() { return GamePetMgr::GetInstance(); }

// Gives each test an empty pet registry on top of the creature fixture. The pets are cleaned up
// and the registry reset before the base tears down what their entities stand on.
class GamePetMgrTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        UseCreatureModels();
        DynModel(kPlainModel, "[]");
        GamePetMgr::ResetInstance();
    }
    void TearDown() override {
        Mgr().CleanUp(false);
        GamePetMgr::ResetInstance();
        CreatureTest::TearDown();
    }
    static constexpr std::uint32_t kPlainModel = 303;

    // Registers a pet and gives it an entity at (x, 0, z). The order of these calls is the order
    // of registration, which decides ties in the nearest search.
    std::shared_ptr<CPet> At(std::uint64_t uid, float x, float z) {
        auto pet = Mgr().Create(uid);
        pet->m_ent = Shared(Make(kPlainModel, {x, 0.0f, z}));
        return pet;
    }
};

// Creating a uid that is already registered hands back the same pet and adds none. Look-up by name
// ignores case, and an empty name finds nothing.
TEST_F(GamePetMgrTest, OneUidMakesOnePetAndAKilledPetGoesAtTheEndOfTheNextUpdate) {
    auto mimi = Mgr().Create(42);
    EXPECT_EQ(Mgr().Create(42), mimi);
    EXPECT_EQ(Mgr().Count(), 1);
    mimi->ChangeCreatureName("Mimi");
    EXPECT_EQ(Mgr().Get(std::string("mimi")), mimi);
    EXPECT_FALSE(Mgr().Get(std::string("")));

    stage::LogCapture log;
    Mgr().RemovePet(42);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "RemovePet,UID=42"));
    EXPECT_EQ(Mgr().Get(42), mimi) << "still registered until the update ends";
    // The counter runs on across tests, so it is read first and compared as a difference.
    const auto samples = stage::ProfileSample::Entries("GamePetMgrUpdate");
    Mgr().Update(0.0f, 0.1f);
    EXPECT_EQ(stage::ProfileSample::Entries("GamePetMgrUpdate"), samples + 1);
    EXPECT_FALSE(Mgr().Get(42));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "m_dicPet.Remove : 42  Mimi"));
    Mgr().RemovePet(99);  // unknown: nothing
}

// The limit is compared with the squared distance: pet 1 is at 4 * 4 = 16, inside 25, while pet 2
// at 5 * 5 = 25 and pet 3 at 36 are not.
TEST_F(GamePetMgrTest, TheNearestIsStrictlyInsideTheSquaredLimitAndSkipsThoseThatCannotBeFound) {
    auto four = At(1, 4.0f, 0.0f);
    At(2, 5.0f, 0.0f);
    At(3, 0.0f, 6.0f);
    EXPECT_EQ(Mgr().GetNearestBiology(0.0f, 0.0f, 25.0f), four);
    four->m_bNeedHide = true;  // a pet's own SetHide does nothing
    EXPECT_FALSE(Mgr().GetNearestBiology(0.0f, 0.0f, 25.0f)) << "25 is not below 25";
    // Pets 2 and 3 would both be within 100, so the empty answer comes from the null creature
    // alone.
    EXPECT_FALSE(Mgr().GetNearestBiology(nullptr, 100.0f));

    // Of two at one distance the first registered wins; none that is out of play.
    auto a = At(10, 0.0f, 1.0f);
    auto b = At(11, 1.0f, 0.0f);
    // Both stand at squared distance 1 and the older pets lie beyond the limit of 2, so the tie is
    // between these two.
    EXPECT_EQ(Mgr().GetNearestBiology(0.0f, 0.0f, 2.0f), a);
    a->m_bActive = false;
    EXPECT_EQ(Mgr().GetNearestBiology(0.0f, 0.0f, 2.0f), b);
    b->beKilled = true;
    EXPECT_FALSE(Mgr().GetNearestBiology(0.0f, 0.0f, 2.0f));
    // Taken back so that the last check rests on Die alone; b is still active and near.
    b->beKilled = false;
    b->Die(true);
    EXPECT_FALSE(Mgr().GetNearestBiology(0.0f, 0.0f, 2.0f));
}

TEST_F(GamePetMgrTest, HidingStoresTheFlagAndCleanUpEmptiesTheRegistryEitherWay) {
    Mgr().SetHide(true, true);
    EXPECT_TRUE(Mgr().IsShield()) << "stored on an empty registry";
    // The registry is filled afresh for each value of the flag, as the first clean-up leaves it
    // empty.
    for (const bool native : {true, false}) {
        Mgr().Create(1);
        Mgr().Create(2);
        Mgr().CleanUp(native);
        EXPECT_EQ(Mgr().Count(), 0);
    }
}

// The walk follows slots, not uids or age: pet 4 fills the gap left by 2 and comes before 3. The
// update in between is needed, because a removed pet holds its slot until then.
TEST_F(GamePetMgrTest, APetMadeAfterARemovalTakesTheFreedSlotInTheWalk) {
    Mgr().Create(1);
    Mgr().Create(2);
    Mgr().Create(3);
    Mgr().RemovePet(2);
    Mgr().Update(0.0f, 0.1f);
    Mgr().Create(4);
    std::vector<std::uint64_t> walk;
    for (const auto& [uid, pet] : Mgr().PetMgr()) walk.push_back(uid);
    EXPECT_EQ(walk, (std::vector<std::uint64_t>{1, 4, 3}));
}

// A pet made through CreatureWorld is the very object the registry and GameMain find under its
// uid.
TEST_F(GamePetMgrTest, TheGameFlowReachesTheRegistry) {
    GameMain& main = GameMain::GetInstance();
    const auto made = CreatureWorld::CreatePet(tEntity_Class_Pet, 77);
    ASSERT_TRUE(made);
    EXPECT_EQ(made, Mgr().Get(77));
    EXPECT_EQ(main.FindBiology(77), made);

    auto fighter = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, 900, true);
    auto pet = Mgr().Create(78);
    // The fighter is given only the pet's uid, not the pet, so SetPetDead has to find it through
    // the registry, and a uid without a pet must do no harm.
    fighter->PetOnlyID(78);
    fighter->SetPetDead();
    EXPECT_TRUE(pet->Die());
    fighter->PetOnlyID(12345);
    fighter->SetPetDead();  // unknown: nothing

    // The flow's general clean-up reaches the pets as well: 77 and 78 are both still registered
    // here, the dead one included.
    CreatureWorld::CleanBiologyManager(false);
    EXPECT_EQ(Mgr().Count(), 0);
    fighter->Destroy();
}

}  // namespace
}  // namespace crttest
