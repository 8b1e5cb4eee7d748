// One hit point of a skill through the attack state: the model's hit-point
// event on a running attack, its targets filled, both sides' skill data,
// the fight formulas on the coefficient row, the results delivered and kept
// for verification, and the hit shown on every target. On 1 target (a
// single-enemy skill) and on 6 (a whole-side skill); then on 1 target by a
// monster attacker, bare and carrying three secrets (its skill slot's,
// defence and dodge secrets, with their rows) and five statuses, its
// secret's first attack renewed on every hit. The targets' own reactions
// (their struck command and numbers) are stubbed. Reports µs per hit and
// the heap allocations per hit.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AllocationCount.h"
#include "BenchStates.h"
#include "BenchTables.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "Fight/Harness/CyclingCards.h"
#include "Fight/Harness/FightHarness.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/Animation/EntityAnimationHooks.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Tervalo/GameState/GameState.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStatusTableFixture.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

constexpr std::int64_t kOneSkill = 601, kSideSkill = 602;

// A model whose scene object is there from the start, with the
// animation-event receiver the entity layer attaches.
class ReadyModel : public DynamicEntity {
public:
    ReadyModel(std::uint32_t h, std::shared_ptr<EntityBaseInfo> info)
        : DynamicEntity(h, nullptr, eDynamicEntity, std::move(info)) {
        m_bNeedLoadResource = false;
        m_Object = stage::NodeRef(stage::World::GetInstance().CreateNode("fighter"));
    }
};

// A fight monster that shows no damage and takes no strike.
class Fighter : public CMonster {
public:
    explicit Fighter(std::uint64_t uid) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, uid, true) {}
    bool AddDamageResult(const DamageResultPtr&) override { return true; }
    void DoStrike(const Ptr&, StrikeType) override {}
};

using benchtables::Install;

void Tables() {
    Install<CSkillTable, CSkillTableFixture>(
        {{{"m_nID", "601"}, {"m_strType", "WaiGong"}, {"m_strAction", "1"}, {"m_strSkilObjectType", "DiFangDanTi"}},
         {{"m_nID", "602"}, {"m_strType", "WaiGong"}, {"m_strAction", "1"}, {"m_strSkilObjectType", "DiFangQuanTi"}}});
    Install<CSkillInfoTable, CSkillInfoTableFixture>(
        {{{"m_nID", "601"}, {"m_strcastAction", "attack"}, {"m_fcastActionBeginTime", "0.2"},
          {"m_fcastActionDuration", "100"}, {"m_uAttackActionLoopCount", "1"},
          {"m_strHitPointFeedback0", "attack:0:FXStart:HitPoint1/0"}},
         {{"m_nID", "602"}, {"m_strcastAction", "attack"}, {"m_fcastActionBeginTime", "0.2"},
          {"m_fcastActionDuration", "100"}, {"m_uAttackActionLoopCount", "1"},
          {"m_strHitPointFeedback0", "attack:0:FXStart:HitPoint1/0"}}});
    Install<CCharModulusTable, CCharModulusTableFixture>(
        {{{"m_nID", "2"}, {"m_strType", "JiNengGongJi"}, {"m_fDefMod", "0.5"}, {"m_fAttMod1", "0.1"},
          {"m_fPoJiMod1", "0.5"}, {"m_fCriMod1", "0.5"}, {"m_fKouXueMod1", "1"}, {"m_fMuchAttackMod", "0.7"},
          {"m_fHitMod1", "1.2"}, {"m_fHitMod2", "500"}, {"m_fBaoJiMod1", "1.1"}, {"m_fBaoJiMod2", "800"},
          {"m_fGeDangMod1", "1.05"}, {"m_fGeDangMod2", "600"}, {"m_fCritDamMod1", "1.5"},
          {"m_fXiuWeiMod2", "1000"}, {"m_fWeaponMod", "1"}}});
}

// The secrets: the slot's fires with each skill use and adds a buff; the
// defence secret waits for low HP, the dodge secret for a hit taken.
void SecretTables() {
    Install<CSkillSecretTable, CSkillSecretTableFixture>(
        {{{"m_nID", "1"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "101"}},
         {{"m_nID", "2"}, {"m_strActiveType", "HeroHP"}, {"m_nActNeedCount", "30"}, {"m_strEffect", "102"}},
         {{"m_nID", "3"}, {"m_strActiveType", "BeAttack"}, {"m_strEffect", "103"}}});
    Install<CStatusTable, CStatusTableFixture>(
        {{{"m_nID", "101"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
         {{"m_nID", "102"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
         {{"m_nID", "103"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
         {{"m_nID", "216"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "XiuWei"},
          {"m_nSpecialValue", "8"}, {"m_nSpecialIndex", "2"}, {"m_nMaxCount", "5"}},
         {{"m_nID", "225"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "DamagePer"},
          {"m_nSpecialValue", "50"}, {"m_nMaxCount", "5"}},
         {{"m_nID", "227"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "HeroPro"},
          {"m_nSpecialValue", "15"}, {"m_nSpecialIndex", "4"}, {"m_nMaxCount", "2"}}});
}

void Model(CBiology& c, std::uint64_t uid) {
    auto model = std::make_shared<ReadyModel>(static_cast<std::uint32_t>(uid), std::make_shared<EntityBaseInfo>());
    model->OnInited();
    c.m_ent = model;
}

std::shared_ptr<CFormularData> Record(std::uint64_t uid, std::int64_t skill) {
    auto data = fightharness::MakeRecord(static_cast<std::int64_t>(uid), 1000000000);
    data->m_lv2->Record(eFightingLV2_Attack).nbase = 900;
    data->m_lv2->Record(eFightingLV2_Def).nbase = 300;
    data->m_lv2->Record(eFightingLV2_Hit).nbase = 150;
    CCharSkillOther& slot = *data->m_charother->m_lstSkill[0];
    slot.m_nSkillID = skill;
    slot.m_nSkillLv = 1;
    slot.m_bHaveSkillWeapon = true;
    slot.m_lv2 = CFightingLV2::MakeEmpty();
    return data;
}

std::shared_ptr<Fighter> MakeFighter(std::uint64_t uid, std::int64_t skill) {
    auto f = std::make_shared<Fighter>(uid);
    Model(*f, uid);
    f->m_formulardata = Record(uid, skill);
    return f;
}

// A monster attacker; loaded, with its three secrets and five statuses.
std::shared_ptr<CMonster> MakeMonster(std::uint64_t uid, std::int64_t skill, bool bLoaded) {
    auto m = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, uid, true);
    Model(*m, uid);
    m->m_formulardata = Record(uid, skill);
    m->SetMaxHp(1000000000);
    m->SetHp(1000000000);
    if (!bLoaded) return m;
    CCharOtherData& o = *m->m_formulardata->m_charother;
    CCharSkillOther& slot = *o.m_lstSkill[0];
    slot.m_nSecretID = 1;
    slot.m_nSecretlevel = 1;
    slot.m_nGongFaType = 2;
    o.m_nDefSkillSecretID = 2;
    o.m_nDefSkillSecretLv = 1;
    o.m_nDogSkillSecretID = 3;
    o.m_nDogSkillSecretLv = 1;
    for (const std::int32_t id : {102, 103, 216, 225, 227}) m->AddStatus(id, uid, uid, true, 1, 0, true, true);
    return m;
}

// The attacker of each case: a fighter like its targets, a bare monster or
// a loaded one.
enum AttackerKind : std::int64_t { kCreature = 0, kMonster = 1, kLoaded = 2 };

void BM_AttackHitPoint(benchmark::State& state) {
    const auto targets = static_cast<std::size_t>(state.range(0));
    const auto kind = static_cast<AttackerKind>(state.range(1));
    const std::int64_t skill = targets == 1 ? kOneSkill : kSideSkill;
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    stage::World::ResetInstance();
    EntityAnimationHooks::Install();
    GlobleConfig::Init();
    fightharness::LoadCaptions();
    Tables();
    SecretTables();
    ObjectState::ResetToDefaults();
    benchstates::RegisterStayStates({StateID_Idle, StateID_BattleIng, StateID_Strike});
    creature_states::RegisterAttackStates();

    Fight fight(std::make_shared<fightharness::CyclingCards>(std::vector<std::int32_t>{17, 63, 8, 91, 40, 2, 55}));
    // Every fighter is the monster manager's, where the hit finds them.
    GameMonsterMgr::ResetInstance();
    GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    std::map<std::uint64_t, std::shared_ptr<CMonster>> all;
    std::shared_ptr<CMonster> attacker;
    if (kind == kCreature) {
        attacker = MakeFighter(1, skill);
    } else {
        attacker = MakeMonster(1, skill, kind == kLoaded);
    }
    all[1] = attacker;
    monsters.Register(attacker);
    CCharSkillOther& slot = *attacker->GetFormularData()->m_charother->m_lstSkill[0];
    fight.Phalanx().SetTitle({3.0f, 3.0f});
    std::vector<std::shared_ptr<CBiology>> side;
    for (std::size_t i = 0; i < targets; ++i) {
        const auto uid = static_cast<std::uint64_t>(10 + i);
        side.push_back(all[uid] = MakeFighter(uid, kOneSkill));
        monsters.Register(all[uid]);
        auto m = std::make_shared<CPhalanx::CMember>();
        m->m_nOnlyID = uid;
        // The attacker is no red monster: its enemies are the red side.
        m->m_eFlag = eCamp_Red;
        m->m_vecPhalanxPoint = {static_cast<float>(i / 3), static_cast<float>(i % 3)};
        fight.Phalanx().AddMember(m);
    }
    GameState::GetInstance().SetRunningFight(&fight);
    // The secrets of a hit are rolled while the game has a main role.
    GamePlayerMgr::GetInstance().CreateMaster(1001);

    // The attack is entered and its action begun; each iteration is the
    // command's first hit point again.
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    attacker->SetTarget(side.front());
    attacker->m_SkillCastInfo.uSkillID = skill;
    attacker->m_SkillCastInfo.uSkillLevel = 1;
    ObjectState::ProcessState(attacker, attacker->CurStateSlot(), 0.0f, 0.0f);
    clock.Advance(0.1);
    attacker->PushCommand(StateID_Attack);
    ObjectState::ProcessState(attacker, attacker->CurStateSlot(), 0.0f, 0.0f);
    ObjectState::ProcessState(attacker, attacker->CurStateSlot(), 0.2f, 0.2f);
    auto attack = std::dynamic_pointer_cast<AttackState>(attacker->CurState());
    GameObjectHelper* helper = attacker->GetEntity()->GetObjectHelper();
    if (!attack || !helper) {
        state.SkipWithError("the attack did not start");
        return;
    }
    const std::string event = "HitPoint1";
    std::size_t shown = 0;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        attack->DoubleHitIndex = 0;
        slot.m_bIsFirstAttack = true;
        clock.Advance(0.001);
        helper->HitPoint(event);
        shown += attacker->Targets().size();
    }
    const std::uint64_t allocations = benchalloc::Count() - before;
    if (shown != targets * static_cast<std::size_t>(state.iterations())) state.SkipWithError("a hit missed a target");
    // The slot secret's buff is on.
    if (kind == kLoaded && !attacker->GetFormularData()->m_status->GetStateDataByID(101)) {
        state.SkipWithError("the slot secret did not fire");
    }
    state.counters["allocs_per_hit"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));

    attack.reset();
    for (auto& [id, f] : all) f->Destroy();
    all.clear();
    GameMonsterMgr::ResetInstance();
    GamePlayerMgr::ResetInstance();
    GameState::ResetInstance();
    ObjectState::ResetToDefaults();
    CSkillTable::ResetStatics();
    CSkillInfoTable::ResetStatics();
    CCharModulusTable::ResetStatics();
    CSkillSecretTable::ResetStatics();
    CStatusTable::ResetStatics();
}
BENCHMARK(BM_AttackHitPoint)
    ->ArgNames({"targets", "attacker"})
    ->Args({1, kCreature})
    ->Args({6, kCreature})
    ->Args({1, kMonster})
    ->Args({1, kLoaded})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
