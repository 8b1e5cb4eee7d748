/*
 * Checks resident identity numbers by shape, region and birth date, converts the 15-digit form to
 * 18 characters and works out whether the holder is a minor. IsIDCard picks the test by length,
 * while CheckYoung brings both forms to 18 characters first so that it reads the birth date from
 * one place.
 */
#include "Tervalo/Account/IDCardCheck.h"

#include <algorithm>
#include <cstdint>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextOps.h"

namespace idcard {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), IsDigit); }

bool IsRegion(std::string_view s) {
    return std::find(kRegionCodes.begin(), kRegionCodes.end(), s.substr(0, 2)) != kRegionCodes.end();
}

int Number(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

// region, 4 digits, year 1949-2021, a birth date that is on the calendar
// (31 February is not, nor 29 February of a year that is no leap year), 3
// digits, then a digit or X; the check character is not recomputed.
bool Matches18(std::string_view s) {
    // The length test has to come first: it keeps s[17] and the substrings below within the text.
    // Number needs the digit test, as it subtracts '0' from whatever it gets.
    if (s.size() != 18 || !AllDigits(s.substr(0, 17)) || !IsRegion(s)) return false;
    const char last = s[17];
    if (!IsDigit(last) && last != 'X' && last != 'x') return false;
    const int year = Number(s.substr(6, 4));
    return year >= 1949 && year <= 2021 && stage::DateTime::TryParseExact(s.substr(6, 8), "yyyyMMdd").has_value();
}

}  // namespace

bool CheckIDCard15(std::string_view text) {
    std::int64_t value = 0;
    // At least 15 plain digits: a sign or a space would leave the value short.
    if (!AllDigits(text) || !stage::TryParseInt64(text, value)) return false;
    // The lower bound means at least 15 digits, so the substring from position 6 is within the
    // text. It also turns away 15 digits that start with 0.
    if (value < 100000000000000LL || !IsRegion(text)) return false;
    return stage::DateTime::TryParseExact(text.substr(6, 6), "yyMMdd").has_value();
}

bool IsIDCard(std::string_view text) {
    if (text.size() == 15) return CheckIDCard15(text);
    return Matches18(text);
}

char CheckChar(std::string_view digits17) {
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size() && i < digits17.size(); ++i) sum += (digits17[i] - '0') * kWeights[i];
    // A sum of 167 leaves 167 % 11 = 2, which picks 'X'. The digits must be checked beforehand, as
    // Convert15to18 does, for the remainder to stay within 0 to 10.
    return kCheckChars[static_cast<std::size_t>(sum % 11)];
}

std::string Convert15to18(std::string_view text) {
    const std::string_view s = stage::TrimView(text);
    // Text that already has 18 characters is returned trimmed, without a check of its content.
    if (s.size() == 18) return std::string(s);
    if (s.size() != 15 || !AllDigits(s)) return {};
    // 6 digits, the century "19" and the other 9 make the 17 that CheckChar weighs.
    std::string out = std::string(s.substr(0, 6)) + "19" + std::string(s.substr(6));
    out += CheckChar(out);
    return out;
}

bool CheckYoung(std::string_view text, const stage::DateTime& today) {
    const std::string id = text.size() == 18 ? std::string(text) : Convert15to18(text);
    if (id.size() != 18) return false;
    const auto birth = stage::DateTime::TryParseExact(std::string_view(id).substr(6, 8), "yyyyMMdd");
    if (!birth) return false;
    const int years = today.Year() - birth->Year();
    if (years > 18) return false;
    if (years < 18) return true;
    // In the year of the 18th birthday month and day decide. Born on 20 May 2006, a person is a
    // minor on 19 May 2024 and no longer one on 20 May.
    if (birth->Month() != today.Month()) return birth->Month() > today.Month();
    return today.Day() < birth->Day();
}

std::string CheckDelOtherChar(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the typed pair of a backslash and an n, stepping over both; a backslash before
        // another character stays. Real line feeds go in the erase after the loop.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            ++i;
            continue;
        }
        out += text[i];
    }
    out.erase(std::remove(out.begin(), out.end(), '\n'), out.end());
    return out;
}

}  // namespace idcard
