#pragma once
// A whole fight without the game: two sides of formula records on a grid,
// driven in fixed frames. The main queue's attack callback plays each
// attack at once, as the game flow and the attack state do: pause, the hit
// against the attack's target with the coefficient row, the attacker's
// follow-up bonus while it lives, the dead removed, the outcome, then the
// pause ended, the attack dropped and the fighter's wait cleared.

#include "Fight/Fight.h"
#include "tests/Fight/FightMembers.h"
#include "tests/Fight/FormulaFixture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace fightharness {

// Deals each deck's cards in turn, starting over at their end.
class CyclingCards : public IFormulaCards {
public:
    explicit CyclingCards(std::vector<std::int32_t> cards) : m_cards(std::move(cards)) {}
    std::int32_t Deal(eFormulaDeck deck) override {
        std::size_t& next = m_next[deck];
        const std::int32_t card = m_cards[next % m_cards.size()];
        ++next;
        return card;
    }

private:
    std::vector<std::int32_t> m_cards;
    std::map<eFormulaDeck, std::size_t> m_next;
};

struct Fighter {
    std::uint64_t id = 0;
    eCampFlag camp = eCamp_Red;
    std::int32_t key = 0;
    float interval = 1.0f;
    std::shared_ptr<CFormularData> record;
};

struct Hit {
    std::int32_t frame = 0;
    CTurnBased::CElement element;
    CFormula::Results results;
    std::int64_t targetLife = 0;
    std::int64_t attackerLife = 0;
};

class FightHarness {
public:
    FightHarness(std::shared_ptr<IFormulaCards> cards, CFormula::Mods mods, stage::Vector2 grid)
        : m_fight(std::move(cards)), m_mods(std::move(mods)) {
        formulafixture::LoadCaptions();
        m_fight.Init({});
        m_fight.Reset();
        m_fight.Phalanx().SetTitle(grid);
        m_fight.TurnBased().SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { Play(e); });
    }

    Fight& Engine() { return m_fight; }
    void Add(const Fighter& f) {
        m_fighters[f.id] = f;
        m_fight.Phalanx().AddMember(fightmembers::Side(f.id, f.camp, f.key));
        m_fight.TimeManger().AddMember(fightmembers::Timed(f.id, f.interval, f.key));
    }
    // Runs until the outcome is decided and the engine resets, or the frame
    // limit; answers the frame in which the fight ended, -1 at the limit.
    std::int32_t Run(float frame, std::int32_t maxFrames) {
        Fight::SetCountDownFun([this] { m_outcome = eWinOrLos_Los; });
        m_fight.TimeManger().SetStartTime(20.0f);
        m_fight.TimeManger().SortList();
        for (m_frame = 0; m_frame < maxFrames; ++m_frame) {
            m_fight.Update(0.0f, frame);
            if (m_fight.EndFlag() != eWinOrLos_None) m_outcome = m_fight.EndFlag();
            if (m_outcome != eWinOrLos_None && m_fight.TimeManger().StartTime() <= 0.0f) break;
        }
        Fight::SetCountDownFun(nullptr);
        return m_frame < maxFrames ? m_frame : -1;
    }
    const std::vector<Hit>& Hits() const { return m_hits; }
    eWinOrLosFlag Outcome() const { return m_outcome; }

private:
    void Play(const CTurnBased::CElement& e) {
        m_fight.StartPause(false);
        Hit hit{m_frame, e, {}, 0, 0};
        const auto& attacker = m_fighters[e.m_nAttackerID].record;
        const auto& target = m_fighters[e.m_nTargeterID].record;
        m_fight.Formula().OnceCalcByLocalVersion({target}, attacker, m_skill, &hit.results, false, &m_mods, false,
                                                 m_skill);
        if (attacker->GetCharAttr(eCharAttr_HP) >= 1) m_fight.Formula().CalcSkillSpeAttr();
        hit.targetLife = target->GetCharAttr(eCharAttr_HP);
        hit.attackerLife = attacker->GetCharAttr(eCharAttr_HP);
        m_hits.push_back(hit);
        for (const auto& [id, f] : m_fighters) {
            if (f.record->GetCharAttr(eCharAttr_HP) < 1) m_fight.DelMember(id);
        }
        if (m_fight.End() != eWinOrLos_None) m_outcome = m_fight.EndFlag();
        m_fight.ResetTimeManger(false);
        m_fight.ResetTurnBased(false);
        if (const auto m = m_fight.TimeManger().GetMember(e.m_nAttackerID, true)) m->m_bWaitUseSkill = false;
        m_fight.TimeManger().SetWaitTime(0.5f);
    }

    Fight m_fight;
    CFormula::Mods m_mods;
    std::shared_ptr<CSkillData> m_skill = formulafixture::MakeSkill();
    std::map<std::uint64_t, Fighter> m_fighters;
    std::vector<Hit> m_hits;
    std::int32_t m_frame = 0;
    eWinOrLosFlag m_outcome = eWinOrLos_None;
};

}  // namespace fightharness
