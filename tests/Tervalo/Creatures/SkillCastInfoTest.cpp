// Skill cast records and the delivery of their results to the creatures.

#include "CreatureTestSupport.h"

#include "TervaloUtil/Hero/SkillCfg.h"
#include "Tervalo/Creatures/SkillElement.h"

namespace crttest {
namespace {

using SkillCastTest = CreatureTest;

// A monster of the monster manager, where the delivery finds it, that keeps
// the damage records given it.
class RecordMonster : public CMonster {
public:
    explicit RecordMonster(std::uint64_t id) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, id, false) {}
    // Keeps the record and does not call the base class, so no damage is applied and the test sees
    // what was delivered.
    bool AddDamageResult(const DamageResultPtr& r) override {
        results.push_back(r);
        return true;
    }
    std::vector<DamageResultPtr> results;
};

std::shared_ptr<RecordMonster> Recording(std::uint64_t id) {
    auto m = std::make_shared<RecordMonster>(id);
    EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(m));
    return m;
}

TEST_F(SkillCastTest, Defaults) {
    const SkillCastInfo info;
    EXPECT_EQ(info.uSkillID, 0);
    EXPECT_EQ(info.uSkillLevel, 1u);
    // An unset target has all bits set, which keeps it apart from an id of 0.
    EXPECT_EQ(info.uTargetID, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_TRUE(info.m_listResult.empty());
    const SkillElement e;
    EXPECT_EQ(e.ustSkillID, 65535);
    EXPECT_EQ(e.stSkillLevel, 1);
    EXPECT_TRUE(e.bLocked);
    EXPECT_EQ(SkillCfg{}.nBaseSkillCnt, 0);
}

TEST_F(SkillCastTest, ResultsGoToTargetAndBackToAttacker) {
    auto attacker = Recording(1);
    auto target = Recording(2);
    SkillCastInfo info;
    // Creature 1 hits creature 2 for 55, takes 30 back and restores 12, which leaves it at 400.
    // The target gets one record of 55. The attacker gets two, 30 as damage and -12 as healing,
    // with the target named as their attacker and 400 as the hit points.
    auto r = std::make_shared<CAttTargetResult>();
    r->stAttackerWho = 1;
    r->stTargetWho = 2;
    r->stTagNum = 55;
    r->stSrcNum = 30;
    r->stSrcHPRestore = 12;
    r->nSrcHp = 400;
    info.m_listResult.push_back(r);
    // A null entry is passed over: the counts below come from the one real record.
    info.m_listResult.push_back(nullptr);
    info.FastDamageElement();
    ASSERT_EQ(target->results.size(), 1u);
    EXPECT_EQ(target->results[0]->result.stTagNum, 55);
    ASSERT_EQ(attacker->results.size(), 2u);
    EXPECT_EQ(attacker->results[0]->result.stTagNum, 30);
    EXPECT_EQ(attacker->results[0]->result.stSrcNum, 30);
    EXPECT_EQ(attacker->results[1]->result.stTagNum, -12);
    EXPECT_EQ(attacker->results[1]->result.stSrcHPRestore, 12);
    for (const auto& d : attacker->results) {
        EXPECT_EQ(d->result.stAttackerWho, 2u);
        EXPECT_EQ(d->result.nTagHp, 400);
    }
    // The target has left the world (its manager removes it at the end of
    // its update): the attacker still gets its records.
    GameMonsterMgr::GetInstance().RemoveMonster(2);
    GameMonsterMgr::GetInstance().Update(0.0f, 0.0f);
    ASSERT_EQ(GameMonsterMgr::GetInstance().Get(2), nullptr);
    // The same cast is delivered again. The target's list is not cleared, so its count staying at
    // 1 shows that the removed creature received nothing.
    attacker->results.clear();
    info.FastDamageElement();
    EXPECT_EQ(target->results.size(), 1u);
    EXPECT_EQ(attacker->results.size(), 2u);
    // The timed form serves the target side only.
    target->beKilled = false;
    ASSERT_TRUE(GameMonsterMgr::GetInstance().Register(target));
    // The target's second record carries the time 7.5, while the attacker stays at the two from
    // before.
    info.FastDamageElement(7.5f);
    ASSERT_EQ(target->results.size(), 2u);
    EXPECT_EQ(target->results[1]->fTime, 7.5f);
    EXPECT_EQ(attacker->results.size(), 2u);
    GameMonsterMgr::GetInstance().CleanUp(false);
}

TEST_F(SkillCastTest, ElementsOfTheList) {
    SkillCastInfo info;
    auto r = std::make_shared<CAttTargetResult>();
    r->stAttackerWho = 1;
    r->stTargetWho = 2;
    info.m_listResult.push_back(r);
    EXPECT_EQ(info.GetElement(1, 2), r);
    // The order of attacker and target matters: (2, 1) does not match the stored (1, 2). The
    // answer is a new record that is not put in the list.
    const auto fresh = info.GetElement(2, 1);
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, r);
    EXPECT_EQ(info.m_listResult.size(), 1u);
    // The explicit size type picks the overload that takes an index, and 1 is already past the
    // end. The fresh record is turned away by the list, so deleting it finds nothing.
    EXPECT_FALSE(info.DelElement(std::size_t{1}));
    EXPECT_FALSE(info.AddElement(fresh));
    EXPECT_EQ(info.m_listResult.size(), 1u);
    EXPECT_FALSE(info.DelElement(fresh));
    EXPECT_TRUE(info.DelElement(std::size_t{0}));
    EXPECT_TRUE(info.m_listResult.empty());
}

}  // namespace
}  // namespace crttest
