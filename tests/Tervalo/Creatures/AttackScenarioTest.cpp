// A local fight played through the real attack state: a red hero fighter's
// skill on a monster, driven by the clip events of its attack animation
// (tests/fixtures/attack_scenario: the model, its controller and its clips).
// The HUD shows each hit's number, the monster's HP falls at each hit's
// time, and every finished result equals the float32 model's
// (tests/fixtures/attack_float32.py) fed with the skill records the state
// built, the coefficient row and the cards the formulas drew.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AttackModelSupport.h"
#include "MonsterTestSupport.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/ServerFight/FightReplay.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CSkillData.h"
#include "Fight/Fight.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "ImitatorLib/AnimatorControllerHelper.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/scene/World.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Tervalo/GameState/GameState.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Utilites/Text/XML.h"
#include "tests/Fight/FightHarness.h"
#include "tests/Fight/FightMembers.h"
#include "tests/Fight/Float32Model.h"
#include "tests/Fight/FormulaFixture.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace crttest {
namespace {

constexpr std::uint32_t kFighterModel = 310;
constexpr std::int64_t kSkill = 501, kHeroId = 7;
constexpr std::uint64_t kRed = 1, kBlue = 2;
constexpr float kFrame = 1.0f / 30.0f;

// A fighter that keeps each result filed on it, in the order they reach
// any fighter.
class FilingMonster : public CMonster {
public:
    FilingMonster(std::uint64_t uid, std::vector<CAttTargetResult>& filed)
        : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, uid, true), m_filed(filed) {}
    bool AddDamageResult(const DamageResultPtr& result) override {
        if (result) m_filed.push_back(result->result);
        return CMonster::AddDamageResult(result);
    }

private:
    std::vector<CAttTargetResult>& m_filed;
};

using attackmodel::FighterTokens;
using attackmodel::SkillTokens;

class AttackScenarioTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        GlobleConfig::Init();
        // The real attack state among probes of the others.
        ObjectState::ResetToDefaults();
        for (StateID id : {StateID_Idle, StateID_Stand, StateID_Born, StateID_Move, StateID_BattleIng, StateID_Guide,
                           StateID_EndAttack, StateID_Strike, StateID_Dodge, StateID_Die}) {
            Register(id);
        }
        creature_states::RegisterAttackStates();
        State(kFight);
        Row(1);
        formulafixture::LoadCaptions();
        using tablefixture::Install;
        // Two acts of an outer art, its hits at the animation's two hit points.
        Install<CSkillTable, CSkillTableFixture>({Keep({{"m_nID", std::to_string(kSkill)},
                                                        {"m_strType", "WaiGong"},
                                                        {"m_strAction", "1|2"},
                                                        {"m_strSkilObjectType", "DiFangDanTi"},
                                                        {"m_fSkillPowerStartNum", "1.2"}})});
        Install<CSkillInfoTable, CSkillInfoTableFixture>(
            {Keep({{"m_nID", std::to_string(kSkill)},
                   {"m_strname", "Palm"},
                   {"m_strcastAction", "attack"},
                   {"m_fcastActionBeginTime", "0.2"},
                   {"m_fcastActionDuration", "1.0"},
                   {"m_uAttackActionLoopCount", "1"},
                   {"m_strHitPointFeedback0", "attack:0:FXStart:HitPoint1/0|HitPoint2/0"}})});
        // Row 1 is a normal attack's and must not be used.
        attackmodel::InstallModulusRows();
        FighterModel();
        // The red fighter's hero, whose skills keep their plain actions.
        fightmodes::Hero(kHeroId);
        GameTransitions::Get().fightCountDown = [this] { ++countDowns; };
        GameState::GetInstance().SetRunningFight(&fight);
        hudNode = stage::World::GetInstance().CreateNode("HUD");
        hud = hudNode->AddComponent<RecordingHUD>();
    }
    void TearDown() override {
        // A fighter's states hold it until it is destroyed.
        for (const auto& [uid, fighter] : fighters) fighter->Destroy();
        fighters.clear();
        stage::World::GetInstance().DestroyImmediate(hudNode);
        CSkillTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        CCharModulusTable::ResetStatics();
        MonsterTest::TearDown();
    }

    static tablefixture::Cells Keep(std::vector<std::pair<std::string, std::string>> cells) {
        static std::deque<std::vector<std::pair<std::string, std::string>>> kept;
        const auto& k = kept.emplace_back(std::move(cells));
        tablefixture::Cells out;
        for (const auto& [name, value] : k) out.emplace_back(name, value);
        return out;
    }
    static std::string Fixture(const std::string& name) {
        return externaltool::ReadFile(externaltool::Fixture("attack_scenario/" + name));
    }
    // The fighters' model bundle: the node document, its controller and its
    // clips; the game's own description of the controller beside it.
    void FighterModel() {
        const std::string name = "mdl_" + std::to_string(kFighterModel);
        ResInfosResource::m_mapAllResinfo.Set(kFighterModel, Info(kFighterModel, name));
        const std::string controller = Fixture("fighter_controller.xml");
        slot->bundles[name] = restest::MakeZip({{name, Fixture("fighter_model.json")},
                                                {"ctrl/fighter", controller},
                                                {"clips/fighter", Fixture("fighter_clips.json")}});
        auto helper = std::make_shared<AnimatorControllerHelper>();
        const XML::Result doc = XML::Read(controller);
        ASSERT_TRUE(doc.root);
        ASSERT_TRUE(helper->ParseAnimControl(&*doc.root));
        auto& helpers = AnimatorControllerHelperManager::GetInstance();
        helpers.OnAnimatorCtrlCfgResLoaded(nullptr);
        helpers.m_DicAnimCtroHelper.Add("fighter", helper);
    }

    // A loaded fighter on the animated model, born at (x, z); a hero id
    // makes it red. Its record: HP, attack, defence, hit and the rest.
    std::shared_ptr<CMonster> Fighter(std::uint64_t uid, std::int64_t heroId, float x, std::int64_t hp,
                                      std::int32_t attack, std::int32_t defence) {
        auto m = std::make_shared<FilingMonster>(uid, filed);
        m->MonsterID(1);
        fighters[uid] = m;
        EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(m));
        m->m_ent = Shared(Make(kFighterModel, {x, 0.0f, 3.0f}));
        EXPECT_TRUE(m->InitConfigureAndChangeModel());
        m->HeroMonsterID(heroId);
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(uid), hp);
        CFightingLV2& lv2 = *m->m_formulardata->m_lv2;
        for (const auto& [attr, v] : std::map<int, std::int32_t>{{eFightingLV2_Attack, attack},
                                                                {eFightingLV2_Def, defence},
                                                                {eFightingLV2_Hit, 150},
                                                                {eFightingLV2_Dodge, 120},
                                                                {eFightingLV2_Crit, 80},
                                                                {eFightingLV2_CritDef, 60},
                                                                {eFightingLV2_DamDeepen, 40},
                                                                {eFightingLV2_DamCut, 50}}) {
            formulafixture::SetBase(lv2, attr, v);
        }
        CCharSkillOther& slot = formulafixture::Slot(*m->m_formulardata);
        slot.m_nSkillID = kSkill;
        slot.m_nSkillLv = 1;
        slot.m_bHaveSkillWeapon = true;
        slot.m_lv2 = CFightingLV2::MakeEmpty();
        formulafixture::SetBase(*slot.m_lv2, eFightingLV2_Attack, 50);
        m->SetMaxHp(static_cast<std::int32_t>(hp));
        m->SetHp(static_cast<std::int32_t>(hp));
        m->SetBornPos(x, 3.0f);
        return m;
    }
    // One frame: the creatures' update, then their animators (whose clip
    // events raise the hit points); onHit hears each hit the fight log kept
    // in it, with the results filed on the fighters in that frame.
    void Frame(const std::vector<std::shared_ptr<CMonster>>& all) {
        filed.clear();
        NextFrame(kFrame);
        now += kFrame;
        for (const auto& m : all) m->Update(now, kFrame);
        for (const auto& m : all) {
            if (stage::StateAnimator* a = m->m_ent->GetAnimator()) a->Advance(kFrame);
        }
        for (std::size_t n = logged.Take().size(); n > 0 && onHit; --n) onHit();
    }

    std::shared_ptr<RecordingCards> cards =
        std::make_shared<RecordingCards>(std::vector<std::int32_t>{17, 63, 8, 91, 40, 2, 55, 74, 29});
    Fight fight{cards};
    int countDowns = 0;
    std::map<std::uint64_t, std::shared_ptr<CMonster>> fighters;
    std::vector<CAttTargetResult> filed;
    fightmodes::LoggedHits logged;
    std::function<void()> onHit;
    stage::SceneNode* hudNode = nullptr;
    RecordingHUD* hud = nullptr;
    float now = 0.0f;
};

TEST_F(AttackScenarioTest, AHerosSkillOnAMonsterHitsAtItsClipEventsAsTheFloat32ModelDoes) {
    auto red = Fighter(kRed, kHeroId, 1.0f, 5000, 900, 300);
    auto blue = Fighter(kBlue, 0, 4.0f, 8000, 700, 350);
    fight.Phalanx().AddMember(fightmembers::Side(kRed, eCamp_Red, 0));
    fight.Phalanx().AddMember(fightmembers::Side(kBlue, eCamp_Bule, 0));
    const std::vector<std::shared_ptr<CMonster>> all{red, blue};
    Frame(all);  // both take their first state

    // Each hit as the model is given it: the records before the hit, the
    // skill records the state built, row 2 and the cards drawn for it.
    std::vector<std::string> lines, computed;
    std::vector<float> hitTimes;
    std::int64_t redHp = 5000, blueHp = 8000;
    const auto& mods = CCharModulusTable::Instance()->GetCharModulusPair(2)->GetModsList();
    onHit = [&] {
        hitTimes.push_back(now);
        std::ostringstream out;
        out << attackmodel::SkillAttackHead(mods) << cards->TakeTokens();
        FighterTokens(out, "A", *red->m_formulardata, redHp);
        ASSERT_TRUE(fight.Formula().GetSkill());
        ASSERT_TRUE(fight.Formula().GetTagSkill());
        SkillTokens(out, "S", *fight.Formula().GetSkill());
        SkillTokens(out, "TS", *fight.Formula().GetTagSkill());
        FighterTokens(out, "T0", *blue->m_formulardata, blueHp);
        lines.push_back(out.str());
        std::string got;
        for (const CAttTargetResult& r : filed) got += float32model::ResultText(r) + " ";
        redHp = red->m_formulardata->GetCharAttr(eCharAttr_HP);
        blueHp = blue->m_formulardata->GetCharAttr(eCharAttr_HP);
        computed.push_back(got + "hpA=" + std::to_string(redHp) + " hp0=" + std::to_string(blueHp));
    };

    red->SetTarget(blue);
    red->UseSkill(kSkill, 1, 0, false);
    const float cast = now;
    std::vector<std::pair<float, std::int32_t>> blueHpChanges;
    std::int32_t lastHp = blue->GetHp();
    for (int frame = 0; frame < 60; ++frame) {
        Frame(all);
        if (blue->GetHp() != lastHp) blueHpChanges.push_back({now, lastHp = blue->GetHp()});
    }

    // The clip's hit points at 0.4 s and 0.7 s of the action, which begins
    // 0.2 s into the cast.
    ASSERT_EQ(hitTimes.size(), 2u);
    EXPECT_NEAR(hitTimes[0], cast + 0.6f, 2 * kFrame);
    EXPECT_NEAR(hitTimes[1], cast + 0.9f, 2 * kFrame);
    ASSERT_EQ(blueHpChanges.size(), 2u) << "the HP falls at each hit";
    EXPECT_EQ(blueHpChanges[0].first, hitTimes[0]);
    EXPECT_EQ(blueHpChanges[1].first, hitTimes[1]);
    EXPECT_EQ(blueHpChanges[1].second, blueHp);

    // Each number over the monster, in the style of its hit.
    ASSERT_EQ(hud->shown.size(), 2u);
    for (const RecordingHUD::Shown& s : hud->shown) EXPECT_EQ(s.uId, kBlue);
    EXPECT_EQ(hud->shown[0].nNumber, 8000 - blueHpChanges[0].second);
    EXPECT_EQ(hud->shown[1].nNumber, blueHpChanges[0].second - blueHpChanges[1].second);

    const std::vector<std::string> model = attackmodel::RunModel(lines);
    std::string input;
    for (const std::string& l : lines) input += l + "\n";
    EXPECT_EQ(computed, model) << input;
    ASSERT_TRUE(red->CurState());
    EXPECT_EQ(red->CurState()->m_StateID(), StateID_BattleIng) << "the attack ended into the fight-ready state";
}

// The whole fight of the fighter actions' scenario, each turn's attack now
// played by the real attack state on the animated model: the turn order
// hands each attack to its fighter, the clip events hit, the struck
// fighters react, and the monster dies at the hit that empties its HP.
TEST_F(AttackScenarioTest, AHeroAndAMonsterFightItOutThroughTheRealAttackState) {
    ObjectState::ResetToDefaults();
    for (StateID id : {StateID_Idle, StateID_Stand, StateID_Born, StateID_Move, StateID_BattleIng, StateID_Guide,
                       StateID_EndAttack}) {
        Register(id);
    }
    creature_states::RegisterReactionStates();
    creature_states::RegisterAttackStates();
    fightharness::FightHarness harness(std::make_shared<fightharness::CyclingCards>(std::vector<std::int32_t>{10, 20, 30}),
                                       *CCharModulusTable::Instance()->GetCharModulusPair(2)->GetMods(), {3.0f, 3.0f});
    auto red = Fighter(kRed, kHeroId, 1.0f, 5000, 1000, 300);
    auto blue = Fighter(kBlue, 0, 4.0f, 3000, 10, 300);
    const std::vector<CFightSkill> skill{CFightSkill{1.0f, 0.0f, kSkill, 1, false}};
    harness.Add({kRed, eCamp_Red, 0, 1.0f, red->m_formulardata, skill, {}, {}});
    harness.Add({kBlue, eCamp_Bule, 0, 1.5f, blue->m_formulardata, skill, {}, {}});
    GameState::GetInstance().SetRunningFight(&harness.Engine());
    std::vector<std::uint64_t> attackers;
    harness.Engine().TurnBased().SetDoneAttackCommandFun([&](const CTurnBased::CElement& e) {
        harness.Engine().StartPause(false);
        auto attacker = e.m_nAttackerID == kRed ? red : blue;
        attackers.push_back(attacker->GetUid());
        attacker->SetTarget(e.m_nTargeterID == kRed ? red : blue);
        attacker->UseSkill(e.m_nSkillID, static_cast<std::uint32_t>(e.m_nSkillLevel), 0, false);
    });
    std::int32_t hits = 0;
    onHit = [&] { ++hits; };
    const std::vector<std::shared_ptr<CMonster>> all{red, blue};
    harness.Start(kFrame);
    for (int frame = 0; frame < 3000 && countDowns == 0; ++frame) {
        harness.Step();
        Frame(all);
    }
    EXPECT_EQ(countDowns, 1) << "the fight is decided";
    EXPECT_EQ(harness.Engine().EndFlag(), eWinOrLos_Win);
    EXPECT_LT(blue->GetHp(), 1);
    EXPECT_EQ(blue->TotalCount(), 0);
    EXPECT_TRUE(std::find(attackers.begin(), attackers.end(), kBlue) != attackers.end()) << "both took turns";
    EXPECT_LT(red->GetHp(), 5000) << "the monster's hits landed too";
    EXPECT_GE(hits, 4);
    EXPECT_EQ(hud->shown.size(), static_cast<std::size_t>(hits)) << "a number for every hit";
}

}  // namespace
}  // namespace crttest
