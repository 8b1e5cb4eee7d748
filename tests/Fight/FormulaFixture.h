#pragma once
// Fighters, skills and scripted decks for the fight formula tests.

#include "Fight/CFormula.h"
#include "Fight/CFightingLV2.h"
#include "Fight/Harness/FightHarness.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace formulafixture {

// Deals the given cards of each deck in order; a draw past them fails the
// test, and so does a card left over (ExpectAllDealt).
class ScriptedCards : public IFormulaCards {
public:
    void Add(eFormulaDeck deck, std::initializer_list<std::int32_t> cards) {
        m_cards[deck].insert(m_cards[deck].end(), cards);
    }
    void Add(eFormulaDeck deck, const std::vector<std::int32_t>& cards) {
        m_cards[deck].insert(m_cards[deck].end(), cards.begin(), cards.end());
    }
    std::int32_t Deal(eFormulaDeck deck) override {
        m_dealt.push_back(deck);
        std::deque<std::int32_t>& cards = m_cards[deck];
        if (cards.empty()) {
            ADD_FAILURE() << "a draw too many from deck " << static_cast<int>(deck);
            return 0;
        }
        const std::int32_t card = cards.front();
        cards.pop_front();
        return card;
    }
    void ExpectAllDealt() const {
        for (const auto& [deck, cards] : m_cards) {
            EXPECT_TRUE(cards.empty()) << cards.size() << " cards left in deck " << static_cast<int>(deck);
        }
    }
    const std::vector<eFormulaDeck>& Dealt() const { return m_dealt; }

private:
    std::map<eFormulaDeck, std::deque<std::int32_t>> m_cards;
    std::vector<eFormulaDeck> m_dealt;
};

inline void LoadCaptions() { fightharness::LoadCaptions(); }

// A fighter with every part and one skill slot (the current one).
inline std::shared_ptr<CFormularData> MakeFighter(std::int64_t onlyID, std::int64_t hp) {
    return fightharness::MakeRecord(onlyID, hp);
}

inline std::shared_ptr<CSkillData> MakeSkill() { return fightharness::MakeSkill(); }

inline void SetBase(CFightingLV2& set, int attr, std::int32_t value) { set.Record(attr).nbase = value; }

inline CCharSkillOther& Slot(CFormularData& x) { return *x.m_charother->m_lstSkill[0]; }

}  // namespace formulafixture
