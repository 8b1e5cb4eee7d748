#pragma once
// The closed evaluator of the formula texts, and the fight's suppression
// tables. A text holds numbers, the four operators, parentheses and square
// brackets only; it is evaluated by rewriting it, and every intermediate
// result is written back as text with seven significant digits, so a value
// keeps only those digits from one step to the next (1/3*3 is 0.9999999).
// A negative intermediate is written in square brackets, so that its sign is
// not taken for an operator.
//
// A malformed text (an empty or non-numeric operand next to "*" or "/", a
// non-numeric one next to "+" or "-", "()") throws stage::FormatError; a
// final text that is no number (a stray ")") evaluates to 0.

#include "Stage/runtime/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Calculate {
public:
    using TokenList = std::vector<std::string>;
    using SkillKeZhi = stage::OrderedMap<std::int32_t, float>;
    using ClassMap = stage::OrderedMap<std::int32_t, std::int32_t>;

    static Calculate& Instance();
    // Tests only: empties the three tables.
    static void ResetInstance();

    // 0 for an empty text or a final text that is no number.
    static float Run(std::string_view formula);
    // Resolves the groups from the innermost (rightmost) out, then the rest.
    static std::string InWithOut(std::string_view formula);
    // Operand, operator, operand, ...; none for an empty text.
    static std::optional<TokenList> Split(std::string_view str);
    // The value of a token list as text; "0" for an empty list. No list at
    // all is a format error.
    static std::string Core(std::optional<TokenList> list);
    static void MulAndDiv(TokenList& list);
    static void AddAndSub(TokenList& list);

    // Keeps the first map a skill was given.
    void InitSkillKeZhi(std::int32_t nSkillID, const SkillKeZhi& dic);
    void InitGongFaKeZhi(const ClassMap& dic) { m_dicGongFaKeZhi = dic; }
    void InitShiLiKeZhi(const ClassMap& dic) { m_dicShiLiKeZhi = dic; }
    // A weapon class missing from the table suppresses class -1.
    bool IsGongFaYaZhi(std::int32_t nAttackGongFa, std::int32_t nTargetGongFa) const;

    const stage::OrderedMap<std::int32_t, SkillKeZhi>& SkillKeZhiTable() const { return m_dicJiNengKeZhi; }
    const ClassMap& ShiLiKeZhiTable() const { return m_dicShiLiKeZhi; }

private:
    stage::OrderedMap<std::int32_t, SkillKeZhi> m_dicJiNengKeZhi;
    ClassMap m_dicGongFaKeZhi;
    ClassMap m_dicShiLiKeZhi;
};
