#pragma once
// Fighters of a turn-based fight under the real attack state: monsters on
// the state model with fight values, a fight with its sides and time line,
// the skill rows, and cards scripted on the shared chance source; the
// server-supplied modes are their managers' (FightModeSupport.h).

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Fight/CCharOtherData.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "Fight/Harness/FightHarness.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "Stage/core/ChanceSource.h"
#include "StatesTestSupport.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Utilites/Core/ResetRegistry.h"
#include "tests/Fight/FightMembers.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {

// A fighter that records the status effects shown on its plate and the
// damage numbers filed for it (and, given a list, the results filed, in the
// order they reach any fighter).
class ShowingFighter : public CMonster {
public:
    ShowingFighter(std::uint64_t uid) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, uid, true) {}
    void UpdateStatusIcon(const std::vector<std::int32_t>& ids, std::int32_t nStatusId) override {
        if (ids.empty() && nStatusId != 0) shown.push_back(nStatusId);
    }
    bool AddDamageResult(const DamageResultPtr& result) override {
        if (result) shownDamage.push_back(result->result.stTagNum);
        if (result && filed) filed->push_back(result->result);
        return CMonster::AddDamageResult(result);
    }
    std::vector<std::int32_t> shown;
    std::vector<std::int32_t> shownDamage;
    std::vector<CAttTargetResult>* filed = nullptr;
};

// The chained or unique skill the fight log waits for, as "connect
// <fighter> <skill> <card>" (none when it waits for none); the wait is then
// cleared, so the next read sees only what came after.
inline std::vector<std::string> TakeConnected() {
    FightVerifyMgr& log = FightVerifyMgr::Instance();
    std::vector<std::string> out;
    if (log.WaitConnectAttack() != 0) {
        out.push_back("connect " + std::to_string(log.WaitConnectAttack()) + " " +
                      std::to_string(log.WaitConnectSkillID()) + " " + std::to_string(log.WaitConnectSkillMod()));
    }
    log.ClearWaitConnectSkill();
    return out;
}

// A fight the client need not verify (a cart robbery): with the main role's
// server switch on, the fight is a replay.
inline void ServerRunCartFight(CMainRole& role) {
    role.IsOpenServerFight(true);
    role.IsOpenCart(true);
    CartData::GetInstance().SetCartTargetDBID(1);
}

class AttackFightTest : public StatesTest {
protected:
    static constexpr std::int32_t kFightState = 8;
    using Cells = std::map<std::string, std::string>;

    void SetUp() override {
        StatesTest::SetUp();
        UseAttackState();
        fightharness::LoadCaptions();
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(kFightState));
        GameState::GetInstance().SetRunningFight(&fight);
        fight.Reset();
        fight.Phalanx().SetTitle({3.0f, 3.0f});
    }
    void TearDown() override {
        for (const auto& m : fighters) m->Destroy();
        fighters.clear();
        // The fight managers' records and counter flags a case arms.
        ResetRegistry::ResetAll();
        CSkillTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        StatesTest::TearDown();
    }

    // Rule rows and presentation rows; every presentation row plays an
    // action of one act at 0.2 s for 1 s with hit points "HitPoint1" and
    // "HitPoint2".
    void Skills(std::vector<Cells> rules) {
        std::vector<Cells> infos;
        for (const Cells& r : rules) {
            infos.push_back({{"m_nID", r.at("m_nID")},
                             {"m_strcastAction", "attack"},
                             {"m_fcastActionBeginTime", "0.2"},
                             {"m_fcastActionDuration", "1.0"},
                             {"m_uAttackActionLoopCount", "1"},
                             {"m_strHitPointFeedback0", "attack:0:FXStart:HitPoint1/0|HitPoint2/0"}});
        }
        tablefixture::Install<CSkillTable, CSkillTableFixture>(Rows(std::move(rules)));
        tablefixture::Install<CSkillInfoTable, CSkillInfoTableFixture>(Rows(std::move(infos)));
    }
    std::vector<tablefixture::Cells> Rows(std::vector<Cells> rows) {
        std::vector<tablefixture::Cells> out;
        for (Cells& r : rows) {
            const Cells& kept = cells.emplace_back(std::move(r));
            auto& row = out.emplace_back();
            for (const auto& [k, v] : kept) row.emplace_back(k, v);
        }
        return out;
    }

    // A fighter on the state model at formation key `key` of its side, on
    // the time line with skills 101 to 103 and the unique skill 104; red
    // fighters are heroes. 100 HP.
    std::shared_ptr<ShowingFighter> Fighter(std::uint64_t uid, bool bRed, std::int32_t key) {
        auto m = std::make_shared<ShowingFighter>(uid);
        m->m_ent = Shared(DynamicEntityTest::Make(60, {static_cast<float>(key), 0.0f, bRed ? 0.0f : 4.0f}));
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(uid), 100);
        m->m_formulardata->m_lv2 = CFightingLV2::MakeEmpty();
        m->SetMaxHp(100);
        m->SetHp(100);
        if (bRed) m->HeroMonsterID(static_cast<std::int64_t>(uid));
        m->Position(key);
        const stage::Vector3 at = m->GetPos();
        m->SetBornPos(at.x, at.z);
        fight.Phalanx().AddMember(fightmembers::Side(uid, bRed ? eCamp_Red : eCamp_Bule, key));
        fight.TimeManger().AddMember(fightmembers::Timed(uid, 1.0f, key));
        manager.Add(m);
        fighters.push_back(m);
        PassOf(m, 0.0f);  // its first state
        return m;
    }
    static CCharOtherData& Other(CBiology& c) { return *c.GetFormularData()->m_charother; }
    static void Rate(CBiology& c, std::int32_t attr, std::int32_t value) {
        c.GetFormularData()->m_lv2->UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(value),
                                                     DataWeight::DataFlag_Base, true);
    }
    // The attacker casts the skill at the target in a pass at time t.
    std::shared_ptr<AttackState> Cast(const std::shared_ptr<CMonster>& attacker, const std::shared_ptr<CBiology>& target,
                                      std::int64_t skill, float t = 0.0f) {
        attacker->SetTarget(target);
        attacker->PushSkill(skill, 1);
        // A cast before this one is dropped: the fighter stands again.
        if (ObjectState::Ptr& slot = attacker->CurStateSlot(); slot && slot->m_StateID() != StateID_Idle) {
            slot->Destroy();
            slot = nullptr;
        }
        if (!attacker->CurState()) PassOf(attacker, t);
        NextFrame();
        attacker->PushCommand(StateID_Attack);
        PassOf(attacker, t);
        return std::dynamic_pointer_cast<AttackState>(attacker->CurState());
    }
    static void PassOf(const std::shared_ptr<CBiology>& c, float t, float d = 1.0f / 30.0f) {
        ObjectState::ProcessState(c, c->CurStateSlot(), t, d);
    }
    void Raise(const std::shared_ptr<CBiology>& attacker, const std::string& e) {
        NextFrame(0.05);
        attacker->GetEntity()->GetObjectHelper()->HitPoint(e);
    }

    // A replayed server fight: the main role with the server switch on in a
    // fight the client need not verify (a cart robbery).
    void ReplayedServerFight() {
        role = mainroletest::Master();
        ServerRunCartFight(*role);
    }

    // The cards the next draws take, in order; Drawn() then says whether
    // exactly those were drawn (a sentinel card behind them stays).
    static void Cards(const std::vector<int>& cards) {
        stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
        chance.ClearQueuedDraws();
        for (const int card : cards) chance.QueueDraws({card});
        chance.QueueDraws({kSentinel});
    }
    static ::testing::AssertionResult Drawn() {
        stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
        const std::size_t left = chance.QueuedDraws();
        chance.ClearQueuedDraws();
        if (left == 1) return ::testing::AssertionSuccess();
        if (left == 0) return ::testing::AssertionFailure() << "a card too many was drawn";
        return ::testing::AssertionFailure() << (left - 1) << " card(s) left undrawn";
    }
    static constexpr int kSentinel = 999999;

    Fight fight;
    std::shared_ptr<CMainRole> role;
    std::vector<std::shared_ptr<CMonster>> fighters;
    std::deque<Cells> cells;
};

}  // namespace crttest
