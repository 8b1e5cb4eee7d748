/*
 * Evaluates formula texts by repeated rewriting and holds the suppression tables. Run passes a
 * text to InWithOut, which replaces each parenthesised group by its value; Split cuts the flat
 * remainder into operands and operators, and Core reduces that list, "*" and "/" before "+" and
 * "-". Values travel between these steps as text, so ResultText and IsOperator must agree on how a
 * negative number is written.
 */
#include "Fight/Calculate.h"

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/NumberText.h"

#include <cmath>
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::string WithoutBrackets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != '[' && c != ']') out.push_back(c);
    }
    return out;
}

// With emptyIsZero a leading plus works: "+5" splits into an empty operand, "+" and "5", and gives
// 0 + 5.
float Operand(std::string_view text, bool emptyIsZero) {
    const std::string bare = WithoutBrackets(text);
    if (emptyIsZero && bare.empty()) return 0.0f;
    return stage::ParseFloat(bare, stage::NumberStyle::Float);
}

std::string ResultText(float value) {
    std::string text = stage::FloatToString(value);
    return value < 0.0f ? "[" + text + "]" : text;
}

// A minus at the start or right after "[" is a sign, so "2*[-3]" yields just three tokens: "2",
// "*" and "[-3]".
bool IsOperator(std::string_view str, std::size_t pos) {
    const char c = str[pos];
    if (c == '*' || c == '+' || c == '/') return true;
    return c == '-' && pos > 0 && str[pos - 1] != '[';
}

// One precedence level: the leftmost of its two operators first, until
// neither is left.
template <class Apply>
void Reduce(Calculate::TokenList& list, char first, char second, bool emptyIsZero, Apply apply) {
    for (;;) {
        std::size_t k = 0;
        while (k < list.size() && !(list[k].size() == 1 && (list[k][0] == first || list[k][0] == second))) ++k;
        if (k == list.size()) return;
        // An operator without an operand on either side ("--3") is malformed.
        if (k == 0 || k + 1 >= list.size()) throw stage::FormatError("Input string was not in a correct format.");
        const float a = Operand(list[k - 1], emptyIsZero);
        const float b = Operand(list[k + 1], emptyIsZero);
        // The result takes the left operand's place, and the operator and right operand go, so
        // operands and operators still alternate. "8/4*2" becomes "2*2" and then "4".
        list[k - 1] = ResultText(apply(list[k][0], a, b));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(k), list.begin() + static_cast<std::ptrdiff_t>(k) + 2);
    }
}

}  // namespace

Calculate& Calculate::Instance() {
    static Calculate instance;
    // A static initialiser, so the registration runs once, on the first call.
    [[maybe_unused]] static const bool kept = (ResetRegistry::Keep(&Calculate::ResetInstance), true);
    return instance;
}

// Assigns over the one instance, so references obtained earlier stay valid.
void Calculate::ResetInstance() { Instance() = Calculate{}; }

float Calculate::Run(std::string_view formula) {
    if (formula.empty()) return 0.0f;
    float value = 0.0f;
    // The brackets must go first, since a negative result arrives as "[-6]".
    return stage::TryParseFloat(WithoutBrackets(InWithOut(formula)), value, stage::NumberStyle::Float) ? value : 0.0f;
}

std::string Calculate::InWithOut(std::string_view formula) {
    std::string text(formula);
    // No "(" follows the rightmost one, so the next ")" closes it and the group inside is flat.
    // "2*(1-4)" becomes "2*[-3]" and then "[-6]".
    for (std::size_t p = text.rfind('('); p != std::string::npos; p = text.rfind('(')) {
        const std::size_t q = text.find(')', p);
        if (q == std::string::npos) break;
        const std::string r = Core(Split(std::string_view(text).substr(p + 1, q - p - 1)));
        if (r.empty()) break;
        text = text.substr(0, p) + r + text.substr(q + 1);
    }
    return Core(Split(text));
}

std::optional<Calculate::TokenList> Calculate::Split(std::string_view str) {
    if (str.empty()) return std::nullopt;
    TokenList list;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < str.size(); ++pos) {
        if (!IsOperator(str, pos)) continue;
        list.emplace_back(str.substr(start, pos - start));
        list.emplace_back(1, str[pos]);
        start = pos + 1;
    }
    // The last operand is added even when empty, so the list has an odd length.
    list.emplace_back(str.substr(start));
    return list;
}

std::string Calculate::Core(std::optional<TokenList> list) {
    if (!list.has_value()) throw stage::FormatError("Input string was not in a correct format.");
    if (list->size() > 1) MulAndDiv(*list);
    if (list->size() > 1) AddAndSub(*list);
    return list->empty() ? std::string("0") : list->front();
}

void Calculate::MulAndDiv(TokenList& list) {
    Reduce(list, '*', '/', false, [](char op, float a, float b) {
        if (op == '*') return a * b;
        // A NaN divisor makes the quotient 1.
        return std::isnan(b) ? 1.0f : a / b;
    });
}

void Calculate::AddAndSub(TokenList& list) {
    Reduce(list, '+', '-', true, [](char op, float a, float b) { return op == '+' ? a + b : a - b; });
}

void Calculate::InitSkillKeZhi(std::int32_t nSkillID, const SkillKeZhi& dic) { m_dicJiNengKeZhi.TryAdd(nSkillID, dic); }

bool Calculate::IsGongFaYaZhi(std::int32_t nAttackGongFa, std::int32_t nTargetGongFa) const {
    const std::int32_t* suppressed = m_dicGongFaKeZhi.Find(nAttackGongFa);
    return (suppressed != nullptr ? *suppressed : -1) == nTargetGongFa;
}
