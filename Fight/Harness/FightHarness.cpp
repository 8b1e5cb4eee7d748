/*
 * Plays a fight frame by frame, from a FightDescription or from fighters added one by one. The
 * constructor prepares m_fight and installs Play as the attack callback; Add enters a fighter in
 * the side list, the time line and m_fighters under one id. Start arms the clock, and Run repeats
 * Step until the fight has ended or the frame limit is reached. Play works out an attack through
 * Strike, removes the dead and readies the time line again, while Resolve calculates a single
 * attack with none of that.
 */
#include "Fight/Harness/FightHarness.h"

#include "Fight/CFightingLV2.h"
#include "Fight/Harness/CyclingCards.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/runtime/Exceptions.h"
#include "Utilites/Logging/DebugCustom.h"

namespace fightharness {

namespace {

// The game starts a loaded fight's time line at 20.
constexpr float kStartTime = 20.0f;
constexpr float kWaitAfterAttack = 0.5f;

// Without a point the place comes from the key, three to a row: key 5 is row 1, column 2.
CPhalanx::Member SideMember(const Fighter& f) {
    auto m = std::make_shared<CPhalanx::CMember>();
    m->m_nOnlyID = f.id;
    m->m_eFlag = f.camp;
    m->m_vecPhalanxPoint =
        f.point.value_or(stage::Vector2(static_cast<float>(f.key / 3), static_cast<float>(f.key % 3)));
    return m;
}

// The interval has to be set before FinalCDTime is called. Skills beyond the member's slots are
// dropped, and a fighter without skills gets a stand-by skill in slot 0.
CTimeManger::Member TimeMember(const Fighter& f) {
    auto m = std::make_shared<CTimeMember>();
    m->m_nOnlyID = f.id;
    m->m_fCDTime = f.interval;
    m->FinalCDTime();
    m->m_nPosIndex = f.pos.value_or(f.key);
    if (f.skills.empty()) {
        m->m_lstFightSkill[0] = CFightSkill{1.0f, 0.0f, 1, 1, false};
    }
    for (std::size_t i = 0; i < f.skills.size() && i < m->m_lstFightSkill.size(); ++i) {
        m->m_lstFightSkill[i] = f.skills[i];
    }
    return m;
}

// Record does not check its argument, so the attribute numbers must be valid; ReadAttributes
// stores only those it found by name.
std::shared_ptr<CFormularData> DescribedRecord(const FighterDescription& f) {
    auto record = MakeRecord(static_cast<std::int64_t>(f.id), f.life);
    for (const auto& [attr, layers] : f.attributes) {
        DataWeight::SStoreIntData& r = record->m_lv2->Record(attr);
        for (int flag = DataWeight::DataFlag_Base; flag < DataWeight::DataFlag_Max; ++flag) {
            *r.Layer(flag) = layers[static_cast<std::size_t>(flag)];
        }
    }
    return record;
}

// The result is null when the engine's own decks are to be used. The delegating constructor
// evaluates this call before m_fight exists, so the seed is in place when those decks are made.
std::shared_ptr<IFormulaCards> DescribedCards(const FightDescription& d) {
    if (d.cards.empty()) {
        // The engine's decks shuffle from the shared source when made.
        stage::ChanceSource::GetInstance().Seed(d.seed);
        return nullptr;
    }
    return std::make_shared<CyclingCards>(d.cards);
}

// The formula engine reads the captions into its vocabulary when it is made.
std::shared_ptr<IFormulaCards> AfterCaptions(std::shared_ptr<IFormulaCards> cards) {
    LoadCaptions();
    return cards;
}

}  // namespace

void LoadCaptions() {
    // One caption stands for the whole table: the strings are loaded only while the name of Attack
    // does not lead back to its type.
    if (CFightingLV2::GetTypeByCaption(kFightingLV2Names[eFightingLV2_Attack].chinese) != eFightingLV2_Attack) {
        CFightingLV2::LoadString();
    }
}

// InitFightData has to come first, because m_charother is used right after it.
std::shared_ptr<CFormularData> MakeRecord(std::int64_t onlyID, std::int64_t life) {
    auto x = std::make_shared<CFormularData>();
    x->InitFightData(CFormularData{});  // every part, empty
    x->m_charother->m_lstSkill[0] = std::make_shared<CCharSkillOther>();
    x->SetCharAttr(eCharAttr_OnlyID, onlyID);
    x->SetCharAttr(eCharAttr_HP, life);
    return x;
}

std::shared_ptr<CSkillData> MakeSkill() {
    auto s = std::make_shared<CSkillData>();
    s->m_lv2 = CFightingLV2::MakeEmpty();
    s->m_bHaveSkillWeapon = true;
    return s;
}

FightHarness::FightHarness(std::shared_ptr<IFormulaCards> cards, CFormula::Mods mods, stage::Vector2 grid,
                           const stage::OrderedMap<std::int32_t, std::string>& formulas)
    : m_fight(AfterCaptions(std::move(cards))), m_mods(std::move(mods)) {
    m_fight.Init(formulas);
    m_fight.Reset();
    m_fight.Phalanx().SetTitle(grid);
    // The callback holds this, so the harness must stay at one address while m_fight can call it.
    m_fight.TurnBased().SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { Play(e); });
}

FightHarness::FightHarness(const FightDescription& d)
    : FightHarness(DescribedCards(d), d.mods,
                   stage::Vector2(static_cast<float>(d.rows), static_cast<float>(d.columns)), d.formulas) {
    m_describedFrame = d.frame;
    m_describedFrames = d.maxFrames;
    for (const FighterDescription& f : d.fighters) {
        const stage::Vector2 point(static_cast<float>(f.row), static_cast<float>(f.column));
        // The formation key, which also orders the time line unless a position is given.
        const auto key = static_cast<std::int32_t>(point.x * 3.0f + point.y);
        Add(Fighter{f.id, f.camp, key, f.interval, DescribedRecord(f), f.skills, f.pos, point});
    }
    m_fight.SetCountDownTime(d.countdown);
}

// Ids have to be unique, since m_fighters keeps one entry per id.
void FightHarness::Add(const Fighter& f) {
    m_fighters[f.id] = f;
    m_fight.Phalanx().AddMember(SideMember(f));
    m_fight.TimeManger().AddMember(TimeMember(f));
}

std::int32_t FightHarness::Run() { return Run(m_describedFrame, m_describedFrames); }

// Gives the zero-based frame in which the fight ended, or -1 at the limit: an end in the third
// step leaves m_frame at 3 and returns 2. The countdown callback is shared by all fights and holds
// this, so it is taken out before returning.
std::int32_t FightHarness::Run(float frame, std::int32_t maxFrames) {
    Start(frame);
    bool ended = false;
    while (!ended && m_frame < maxFrames) ended = Step();
    Fight::SetCountDownFun(nullptr);
    return ended ? m_frame - 1 : -1;
}

// Call it after the last Add, so that SortList sees all the members. A countdown that runs out
// counts as a loss for red.
void FightHarness::Start(float frame) {
    m_frameLength = frame;
    m_frame = 0;
    Fight::SetCountDownFun([this] { m_outcome = eWinOrLos_Los; });
    m_fight.TimeManger().SetStartTime(kStartTime);
    m_fight.TimeManger().SortList();
}

// An outcome alone does not end the run; the start time must also have come down to 0.
bool FightHarness::Step() {
    m_fight.Update(0.0f, m_frameLength);
    if (m_fight.EndFlag() != eWinOrLos_None) m_outcome = m_fight.EndFlag();
    ++m_frame;
    return m_outcome != eWinOrLos_None && m_fight.TimeManger().StartTime() <= 0.0f;
}

// Leaves the outcome in m_results, which is empty when a formula text fails. The special
// attributes follow only if the attacker still has at least 1 HP after the blow.
void FightHarness::Strike(const std::shared_ptr<CFormularData>& attacker,
                          const std::shared_ptr<CFormularData>& target) {
    m_targets.assign(1, target);
    m_results.clear();
    try {
        m_fight.Formula().OnceCalcByLocalVersion(m_targets, attacker, m_skill, &m_results, false,
                                                 m_mods.empty() ? nullptr : &m_mods, false, m_skill);
    } catch (const stage::RuntimeError& e) {
        // A malformed formula text: the game's attack would stop there too.
        DebugCustom::LogError(std::string("fight harness: the attack does nothing: ") + e.what());
        m_results.clear();
        return;
    }
    if (attacker->GetCharAttr(eCharAttr_HP) >= 1) m_fight.Formula().CalcSkillSpeAttr();
}

// The reference is to m_results, so the next attack overwrites it. An unknown id gives an empty
// result.
const CFormula::Results& FightHarness::Resolve(std::uint64_t attackerId, std::uint64_t targetId) {
    const auto a = m_fighters.find(attackerId);
    const auto t = m_fighters.find(targetId);
    m_results.clear();
    if (a != m_fighters.end() && t != m_fighters.end()) Strike(a->second.record, t->second.record);
    return m_results;
}

void FightHarness::Play(const CTurnBased::CElement& e) {
    m_fight.StartPause(false);
    const auto a = m_fighters.find(e.m_nAttackerID);
    const auto t = m_fighters.find(e.m_nTargeterID);
    if (a == m_fighters.end() || t == m_fighters.end()) return;
    const auto& attacker = a->second.record;
    const auto& target = t->second.record;
    Strike(attacker, target);
    ++m_hitCount;
    // Taken before the dead are removed, with copies of the results because the next Strike clears
    // them. An attack whose formula failed is counted and kept as well.
    if (m_keepHits) {
        m_hits.push_back(Hit{m_frame, e, m_results, target->GetCharAttr(eCharAttr_HP),
                             attacker->GetCharAttr(eCharAttr_HP)});
    }
    for (const auto& [id, f] : m_fighters) {
        if (f.record->GetCharAttr(eCharAttr_HP) < 1) m_fight.DelMember(id);
    }
    // End is asked only after the dead have left, so that it judges the sides as they now stand.
    if (m_fight.End() != eWinOrLos_None) m_outcome = m_fight.EndFlag();
    m_fight.ResetTimeManger(false);
    m_fight.ResetTurnBased(false);
    if (const auto m = m_fight.TimeManger().GetMember(e.m_nAttackerID, true)) m->m_bWaitUseSkill = false;
    m_fight.TimeManger().SetWaitTime(kWaitAfterAttack);
}

}  // namespace fightharness
