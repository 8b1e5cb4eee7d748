// The small texts screens show: names in their quality colour, signed values,
// abbreviated numbers, numerals, label links, event texts, title bits and
// input checks.

#include "Tervalo/Logic/LogicCommon.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/UndueCharXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using logicrows::ItemPair;

// Added to a quality to pick its colour entry: quality 1 reads entry 19.
constexpr int kQualityColourBase = 18;
constexpr int kShortQualityBase = 110;
constexpr int kEventLikeBase = 993;

// Plain range tests work for every char value, including the negative ones that UTF-8 bytes give
// where char is signed; std::isdigit would need a cast first.
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string LogicCommon::GetQualityColor(std::int32_t nQuality) {
    return CColor_Configure::Instance().getColorString(nQuality + kQualityColourBase);
}

std::string LogicCommon::GetHeroColorQuality(std::int32_t nQuality, std::int32_t nStar) {
    // Qualities 1 to 7 read table strings 111 to 117; outside that range the text is empty,
    // without even the star count.
    if (nQuality < 1 || nQuality > 7) return {};
    return GetQualityColor(nQuality) + "( " + TableString(kShortQualityBase + nQuality) + std::to_string(nStar) +
           TableString(eEnumType_steps) + ")";
}

std::string LogicCommon::GetItemColorName(std::int32_t nItemID, std::int32_t nQuality) {
    const auto row = ItemPair(nItemID);
    if (!row) return {};
    return stage::Format("{0}{1}[-]", GetQualityColor(nQuality), row->GetItemName());
}

// Unlike the overload by id, this one adds no closing [-], so text appended to the result follows
// the coloured name directly.
std::string LogicCommon::GetItemColorName(const std::string& strName, std::int32_t nQuality) {
    if (strName.empty()) return {};
    return GetQualityColor(nQuality) + strName;
}

std::string LogicCommon::GetItemColorNameEx(std::int32_t nItemID) {
    std::string out;
    GetItemColorNameExInto(out, nItemID);
    return out;
}

// Takes the quality from the item's own row instead of from the caller. Clearing first means that
// an unknown item leaves an empty text, not the one from an earlier call.
void LogicCommon::GetItemColorNameExInto(std::string& out, std::int32_t nItemID) {
    out.clear();
    const auto row = ItemPair(nItemID);
    if (row) stage::AppendFormat(out, "{0}{1}[-]", GetQualityColor(row->GetFirstQuality()), row->GetItemName());
}

// Zero gives an empty text, while 5 gives "+5" and -5 gives "-5".
std::string LogicCommon::GET_SHOW_INT(std::int32_t x) {
    if (x > 0) return "+" + std::to_string(x);
    return x < 0 ? std::to_string(x) : std::string();
}

// Here zero counts as a gain and reads "+0%", where GET_SHOW_INT shows nothing.
std::string LogicCommon::GET_SHOW_INTPER(std::int32_t x) {
    return (x < 0 ? std::string() : std::string("+")) + std::to_string(x) + "%";
}

std::string LogicCommon::GET_SHOW_FLOATPER(float x) {
    if (x > 0.0f) return "+" + stage::FloatToString(x) + "%";
    if (x < 0.0f) return stage::FloatToString(x) + "%";
    return "-0%";
}

std::string LogicCommon::GetAbbrNumber(std::int32_t n) {
    if (n < 100000) return std::to_string(n);
    // The floor drops the remainder instead of rounding: 129999 becomes 12 and the unit text.
    // Numbers below 100000, negative ones included, have already returned in full.
    const float tenThousands = std::floor(static_cast<float>(n) / 10000.0f);
    return std::to_string(stage::FloatToInt32(tenThousands)) + TableString(eEnumType_TenThousand);
}

bool LogicCommon::IS_OPEN_INDEX_TITLE(std::int32_t nMask, std::int32_t i) {
    // The mask with 31 keeps the shift within the width of the word, so index 33 means bit 1. The
    // unsigned cast lets bit 31 be handled like the others.
    return (static_cast<std::uint32_t>(nMask) >> (i & 31) & 1u) != 0;
}

std::int32_t LogicCommon::OPEN_INDEX_TITLE(std::int32_t nMask, std::int32_t i) {
    // Returns the new mask and leaves storing it to the caller: mask 5 with bit 1 opened is 7.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(nMask) | (1u << (i & 31)));
}

std::int32_t LogicCommon::CLOSE_INDEX_TITLE(std::int32_t nMask, std::int32_t i) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(nMask) & ~(1u << (i & 31)));
}

std::string LogicCommon::GetNumberString(int nNumber) {
    // A table's number far out of range names no row rather than overflowing.
    const std::int64_t id = std::int64_t{eEnumType_Zero} + nNumber;
    // The sum is 64 bits wide so that it can be compared before it is narrowed to int.
    if (id > std::numeric_limits<int>::max()) return {};
    return TableString(static_cast<int>(id));
}

// Works digit by digit with no place value: "10" gives the text for 1 followed by the text for 0.
// Other bytes are copied unchanged, so multi-byte characters survive.
std::string LogicCommon::GetNumberString(const std::string& strNumber) {
    std::string out;
    for (const char c : strNumber) {
        if (IsAsciiDigit(c)) {
            out += GetNumberString(c - '0');
        } else {
            out += c;
        }
    }
    return out;
}

std::string LogicCommon::AnalyzeURLFromUILabel(std::string_view text) {
    constexpr std::string_view kOpen = "[url=";
    const std::size_t open = text.find(kOpen);
    const std::size_t close = text.find("][u]");
    // No part of "[url=" can start the closing mark, so a close after open lies at least five
    // characters on and the length below cannot wrap. With open at 0 and close at 20, the link is
    // the 15 characters from position 5.
    if (open == std::string_view::npos || close == std::string_view::npos || open >= close) return {};
    const std::string_view link = text.substr(open + kOpen.size(), close - open - kOpen.size());
    if (!link.starts_with("http://") && !link.starts_with("https://")) return {};
    return std::string(link);
}

std::string LogicCommon::GetEventLikeInfo(std::int32_t nKind) {
    return (nKind >= 1 && nKind <= 4) ? TableString(kEventLikeBase + nKind) : std::string();
}

// Signs, spaces and decimal points all fail. The length has no limit, so true does not mean that
// the number fits an integer.
bool LogicCommon::IsNumeric(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsAsciiDigit(c)) return false;
    return true;
}

bool LogicCommon::IsDigitOrNumber(std::string_view text) {
    // The size counts bytes, and both 6 and 16 are accepted.
    if (text.size() < 6 || text.size() > 16) return false;
    for (char c : text)
        if (!IsAsciiDigit(c) && !IsAsciiLetter(c)) return false;
    return true;
}

bool LogicCommon::CheckStringInLow(std::string_view text) {
    // The word check runs only when the character check has passed.
    return UndueCharXML::Instance().CheckCharInLow(text) && UndueWordXML::Instance().CheckCharInLow(text);
}

// The bound itself counts as zero; NaN does not, because its comparison is false.
bool LogicCommon::CheckFloatZero(float x) { return std::fabs(x) <= PRECISION; }
