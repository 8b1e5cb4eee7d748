// The world's active-skill bar: the cool-down tick under a registering host,
// adding and replacing elements, reading and clearing, the missing-id logs,
// casting and the cool-down start.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/GameSkillMgr.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"

namespace {

using Element = std::shared_ptr<SkillElement>;

// Each call builds a separate object, so the tests can compare pointers to tell which element the
// bar holds even when two share an id.
Element Skill(std::uint16_t id, float left = 0.0f, float total = 0.0f) {
    auto e = std::make_shared<SkillElement>();
    e->ustSkillID = id;
    e->fCDLeftTime = left;
    e->fCDTotalTime = total;
    return e;
}

// A caster that stands where it is put and records what it was asked to cast.
class Caster : public crttest::TestCreature {
public:
    using TestCreature::TestCreature;
    stage::Vector3 GetPos() override { return at; }
    // Stands in for the real cast check: it keeps what the bar passed in and returns the preset
    // answer, which CastSkill hands back to the test.
    bool _SkillCanCast(const SkillCastInfo& info,
                       const stage::OrderedMap<std::uint32_t, std::shared_ptr<SkillElement>>& skills) override {
        // The new copy is complete before the old record is released, which matters when info
        // refers to that very record, as in the call that passes *caster->cast.
        cast = std::make_unique<SkillCastInfo>(info);
        skillsSeen = skills.Count();
        return answer;
    }
    stage::Vector3 at{0.0f, 0.0f, 0.0f};
    std::unique_ptr<SkillCastInfo> cast;
    // Starts at -1 so that "never asked" differs from "asked with an empty bar".
    std::int32_t skillsSeen = -1;
    bool answer = true;
};

class GameSkillBarTest : public ::testing::Test {
protected:
    // Runs before the bar below is taken: a fresh bar, no main role, no
    // registered managers.
    static bool Fresh() {
        SingletonManager::ResetInstance();
        GameSkillMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        // Must follow the factory reset above, which would otherwise drop these registrations.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        return true;
    }
    void TearDown() override {
        DataBlockFactoryManager::ResetInstance();
        SingletonManager::ResetInstance();
        GameSkillMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        // The casting test turns this global flag on; left set, it would make casts in later tests
        // return false.
        GlobleConfig::LocalVersion(false);
    }
    // The host's frame: every registered manager's passes.
    static void Frame(float dt) {
        // Runs the three passes in the host's order, with dt as the second argument. Only managers
        // added through AddSingleton are reached, so a test that needs the tick must register the
        // bar first.
        SingletonManager& m = SingletonManager::GetInstance();
        m.SingletonsBeforeUpdate(0.0f, dt);
        m.SingletonsUpdate(0.0f, dt);
        m.SingletonAfterUpdate(0.0f, dt);
    }
    // Members initialise in declaration order, so this has to stay above bar. Swapped, the
    // reference would bind to an instance that Fresh() then resets.
    bool fresh = Fresh();
    GameSkillMgr& bar = GameSkillMgr::GetInstance();
};

TEST_F(GameSkillBarTest, TheTickRunsThePublicCoolDownAndMakesTheBarAvailableOnlyWhenItEnds) {
    SingletonManager::GetInstance().AddSingleton("GameSkillMgr", &bar);
    const Element own = Skill(5, 2.0f);
    const Element ready = Skill(6);
    const Element pet = Skill(9, 1.0f);
    // Set by hand so the last check can show that the tick leaves a pet's flag alone while it
    // clears those of the bar's own skills.
    pet->bAvailable = 1;
    bar.UpdateSkills({own, ready});
    bar.AddSkillByPet(77, pet);

    bar.PublicCD(0.3f);
    Frame(0.5f);
    EXPECT_EQ(bar.PublicCD(), 0.3f) << "without a main role nothing changes";
    EXPECT_EQ(own->fCDLeftTime, 2.0f);

    // From here a main role exists and the tick takes effect: the public cool-down goes 0.3 - 0.5
    // = -0.2, held at 0, and the skill's own goes 2.0 - 0.5 = 1.5.
    GamePlayerMgr::GetInstance().CreateMaster(1001);
    Frame(0.5f);
    EXPECT_EQ(bar.PublicCD(), 0.0f) << "clamped at 0";
    EXPECT_EQ(own->fCDLeftTime, 1.5f);
    EXPECT_EQ(own->bAvailable, 1) << "its own cool-down does not enter the flag";
    EXPECT_EQ(ready->bAvailable, 1);

    bar.PublicCD(1.0f);
    // The public cool-down goes 1.0 - 0.5 = 0.5 and is still running, so both flags drop to 0. The
    // pet's 1.0 is used up by two effective frames of 0.5.
    Frame(0.5f);
    EXPECT_EQ(bar.PublicCD(), 0.5f);
    EXPECT_EQ(own->bAvailable, 0);
    EXPECT_EQ(ready->bAvailable, 0);
    EXPECT_EQ(pet->fCDLeftTime, 0.0f) << "a pet's cool-down runs too";
    EXPECT_EQ(pet->bAvailable, 1) << "and keeps its flag";
}

TEST_F(GameSkillBarTest, AddingKeepsTheFirstElementAndUpdatingReplacesIt) {
    const Element first = Skill(5);
    EXPECT_TRUE(bar.AddSkill(first));
    // A second element with the same id is refused and the stored one stays, as the pointer check
    // below confirms.
    EXPECT_FALSE(bar.AddSkill(Skill(5)));
    EXPECT_EQ(bar.GetSkill(5), first);
    EXPECT_FALSE(bar.AddSkill(nullptr));
    EXPECT_TRUE(bar.BarPlaces().empty()) << "adding makes no bar places";
    const Element second = Skill(5);
    // One skill is enough to lay out all 16 bar places.
    bar.UpdateSkills({second});
    EXPECT_EQ(bar.GetSkill(5), second);
    EXPECT_EQ(bar.BarPlaces().size(), 16u);

    // Pet id 0 is refused.
    EXPECT_FALSE(bar.AddSkillByPet(0, Skill(8)));
    EXPECT_EQ(bar.GetSkillLeftCDTimeByPet(0, 8), 0.0f);
    EXPECT_TRUE(bar.AddSkillByPet(3, Skill(8, 0.5f)));
    EXPECT_FALSE(bar.AddSkillByPet(3, Skill(8)));
    // Skill ids must be unique within one pet, so 8 is refused a second time but 9 is accepted.
    EXPECT_TRUE(bar.AddSkillByPet(3, Skill(9)));
    EXPECT_EQ(bar.GetSkillLeftCDTimeByPet(3, 8), 0.5f);
}

TEST_F(GameSkillBarTest, ReadingClearingAndTheMapOrder) {
    EXPECT_EQ(bar.GetSkillLevel(42), 1u) << "a skill not on the bar";
    // The slots fill as 5, 3, 9. Deleting 3 frees the middle one and 4 takes it, so the listing
    // follows slots, neither id order nor order of adding.
    for (std::uint16_t id : {5, 3, 9}) bar.AddSkill(Skill(id, 2.0f));
    bar.DeleteSkill(3);
    bar.AddSkill(Skill(4));
    EXPECT_EQ(bar.getAllSkills(), (std::vector<std::uint32_t>{5, 4, 9})) << "a freed slot is reused";
    bar.SetSkill(5, 7);
    bar.LockSkill(5, false);
    EXPECT_EQ(bar.GetSkillLevel(5), 7u);
    EXPECT_FALSE(bar.GetSkill(5)->bLocked);

    const Element pet = Skill(8, 3.0f);
    bar.AddSkillByPet(3, pet);
    bar.PublicCD(2.0f);
    bar.ClearCD();
    EXPECT_EQ(bar.GetSkillLeftCDTime(5), 0.0f);
    EXPECT_EQ(bar.PublicCD(), 0.0f);
    EXPECT_EQ(pet->fCDLeftTime, 3.0f) << "pets keep their cool-downs";

    bar.PhaseSkillID(12);
    bar.CleanUp(false);
    EXPECT_TRUE(bar.getAllSkills().empty());
    EXPECT_EQ(bar.PhaseSkillID(), GameSkillMgr::kNoPhaseSkill);
    // Opened before the read below so that the error it logs is captured.
    stage::LogCapture log;
    EXPECT_EQ(bar.GetSkillLeftCDTimeByPet(3, 8), 0.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "当前英雄不存在!ID: 3")) << "the pets are gone";
    EXPECT_EQ(bar.BarPlaces().size(), 16u) << "the bar places stay";
}

TEST_F(GameSkillBarTest, MissingIdsLogAndAnswerZero) {
    // Pet 3 has to exist for the last case to get past the pet lookup and fail on the skill id
    // instead.
    bar.AddSkillByPet(3, Skill(8));
    struct Case {
        std::function<float()> read;
        const char* line;
    };
    // The reads are stored as callables so that each runs inside the loop, under its own log
    // capture.
    const Case cases[] = {
        {[&] { return bar.GetSkillLeftCDTime(7); }, "技能信息不存在!ID: 7"},
        {[&] { return bar.GetSkillLeftCDTimeByPet(4, 8); }, "当前英雄不存在!ID: 4"},
        {[&] { return bar.GetSkillLeftCDTimeByPet(3, 6); }, "英雄技能信息不存在!ID: 6"},
    };
    for (const Case& c : cases) {
        stage::LogCapture log;
        EXPECT_EQ(c.read(), 0.0f);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.line)) << c.line;
    }
}

TEST_F(GameSkillBarTest, CastingAimsAtTheTargetOrWhereTheCasterStands) {
    auto caster = std::make_shared<Caster>(1);
    auto target = std::make_shared<Caster>(2);
    target->at = {5.0f, 0.0f, 0.0f};
    bar.AddSkill(Skill(5));

    caster->SetTarget(target);
    EXPECT_TRUE(bar.CastSkill(5, *caster));
    ASSERT_NE(caster->cast, nullptr);
    EXPECT_EQ(caster->cast->uSkillID, 5);
    EXPECT_EQ(caster->cast->uTargetID, 2u);
    EXPECT_EQ(caster->cast->vCastPos, target->at);
    // The caster stands at the origin and the target at (5, 0, 0), so the aim is +x. Turning the
    // forward axis (0, 0, 1) by the cast rotation should give about (1, 0, 0), with a tolerance
    // for rounding.
    const stage::Vector3 ahead = caster->cast->qvCastQuater * stage::Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f) << "a quarter turn about y faces +x";
    EXPECT_NEAR(ahead.z, 0.0f, 1e-5f);
    EXPECT_EQ(caster->skillsSeen, 1) << "the caster sees the bar's skills";

    // With no target the cast position falls back to the caster's own, and the target id becomes
    // the all-ones value.
    caster->SetTarget(nullptr);
    caster->at = {1.0f, 0.0f, 2.0f};
    bar.CastSkill(5, *caster);
    EXPECT_EQ(caster->cast->vCastPos, caster->at);
    EXPECT_EQ(caster->cast->uTargetID, ~std::uint64_t{0});

    caster->answer = false;
    EXPECT_FALSE(bar.CastSkill(*caster->cast, *caster));
    // Restored so that the next false can only come from the stand-alone mode, not from the
    // caster's answer.
    caster->answer = true;
    GlobleConfig::LocalVersion(true);
    // Emptied first, so a null record afterwards proves the caster was not even asked.
    caster->cast.reset();
    EXPECT_FALSE(bar.CastSkill(SkillCastInfo{}, *caster)) << "the stand-alone mode casts nothing";
    EXPECT_EQ(caster->cast, nullptr);
}

TEST_F(GameSkillBarTest, AStartedCoolDownRunsTheWholeLength) {
    const Element own = Skill(5, 0.0f, 2.0f);
    const Element pet = Skill(8, 0.0f, 3.0f);
    bar.AddSkill(own);
    bar.AddSkillByPet(3, pet);
    bar.PublicCD(0.25f);
    // Starting copies the total into the time left: 0 becomes 2.0 here and 3.0 for the pet.
    bar.SkillBeginCoolDown(5, 1);
    bar.SkillBeginCoolDownByPet(3, 8, 1);
    // Skill 6 and pet 4 are unknown; both calls must leave the existing cool-downs as they are.
    bar.SkillBeginCoolDown(6, 1);
    bar.SkillBeginCoolDownByPet(4, 8, 1);
    EXPECT_EQ(own->fCDLeftTime, 2.0f);
    EXPECT_EQ(pet->fCDLeftTime, 3.0f);
    // Starting a skill's cool-down does not restart or extend the public one.
    EXPECT_EQ(bar.PublicCD(), 0.25f);
}

}  // namespace
