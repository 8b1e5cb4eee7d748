/*
 * Turns the attribute texts of an element into typed values and keeps the one error message of a
 * reading. The typed calls look their attribute up through Present, which also notes its name for
 * messages; numbers are parsed into locals and copied out last. The list calls differ: they empty
 * their output first and fill it entry by entry, so entries before a bad one stay. Failures end in
 * Fail, which joins the path kept by the nested Scope objects with the noted attribute. The value
 * calls do not test for an earlier failure, so stopping depends on callers returning at the first
 * false.
 */
#include "HaldenEngine/CommonXML/CommonXMLReader.h"

#include <cmath>
#include <cstddef>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Json/JSON.h"


// The text is cut before it is escaped, so an escape sequence is never split. A text of exactly 80
// bytes is whole and gets no dots.
std::string CommonXMLReader::Quote(std::string_view text) {
    constexpr std::size_t kLimit = 80;
    std::string out;
    JSON::AppendQuoted(out, text.substr(0, kLimit));
    if (text.size() > kLimit) out += "...";
    return out;
}

// Remembers the path length before adding its tag, so the destructor can cut the path back. Scopes
// must therefore end in the reverse order of their creation, as nested local objects do.
CommonXMLReader::Scope::Scope(CommonXMLReader& reader, std::string_view tag)
    : reader_(reader), previous_(reader.path_.size()) {
    if (!reader_.path_.empty()) reader_.path_ += '/';
    reader_.path_ += tag;
    // Without this, a failure raised before the element's first attribute is read would name an
    // attribute of the element read before.
    reader_.attribute_.clear();
}

CommonXMLReader::Scope::~Scope() {
    // A failure keeps its path for the message; it was formatted already.
    reader_.path_.resize(previous_);
}

// Nothing resets failed_, so a reader serves one reading. The result is false in both branches,
// which lets callers write "return Fail(...)".
bool CommonXMLReader::Fail(std::string_view reason) {
    if (failed_) return false;  // only the first failure is reported
    failed_ = true;
    error_ = "Common.xml: section \"" + path_ + "\"";
    if (!attribute_.empty()) error_ += ", attribute \"" + attribute_ + "\"";
    error_ += ": ";
    error_ += reason;
    return false;
}

// The name is noted before the search, so a missing attribute is named as well as a malformed one.
// The first match wins, and the pointer refers to text held by the element.
const std::string* CommonXMLReader::Present(const XML::Element& e, std::string_view attr) {
    attribute_ = attr;
    for (const auto& [name, value] : e.attributes) {
        if (name == attr) return &value;
    }
    return nullptr;
}

bool CommonXMLReader::ParseInt(std::string_view text, int32_t& out) {
    int32_t v = 0;
    if (!stage::TryParseInt32(text, v)) return false;
    out = v;
    return true;
}

// The message quotes only the text given, so for a list it shows the bad part and not the whole
// attribute.
bool CommonXMLReader::IntText(std::string_view text, int32_t& out) {
    if (!ParseInt(text, out)) return Fail(Quote(text) + " is not a 32-bit integer");
    return true;
}

bool CommonXMLReader::Int(const XML::Element& e, std::string_view attr, int32_t& out) {
    const std::string* text = Present(e, attr);
    if (text == nullptr) return Fail("the attribute is missing");
    return IntText(*text, out);
}

bool CommonXMLReader::Float(const XML::Element& e, std::string_view attr, float& out) {
    const std::string* text = Present(e, attr);
    if (text == nullptr) return Fail("the attribute is missing");
    float v = 0.0f;
    if (!stage::TryParseFloat(*text, v, stage::NumberStyle::Float)) return Fail(Quote(*text) + " is not a number");
    out = v;
    return true;
}

void CommonXMLReader::Text(const XML::Element& e, std::string_view attr, std::string& out) {
    const std::string* text = Present(e, attr);
    out = text != nullptr ? *text : std::string();
}

// Keeps a missing attribute (null) apart from one that is present but empty, which Text does not.
void CommonXMLReader::NullableText(const XML::Element& e, std::string_view attr, stage::NullableString& out) {
    const std::string* text = Present(e, attr);
    out = text != nullptr ? stage::NullableString(*text) : stage::NullableString::Null();
}

// The rules differ only below zero: -1 is true under NonZero and false under Positive.
bool CommonXMLReader::Flag(const XML::Element& e, std::string_view attr, FlagRule rule, bool& out) {
    int32_t v = 0;
    if (!Int(e, attr, v)) return false;
    out = rule == FlagRule::NonZero ? v != 0 : v > 0;
    return true;
}

bool CommonXMLReader::Percent(const XML::Element& e, std::string_view attr, float& out) {
    int32_t v = 0;
    if (!Int(e, attr, v)) return false;
    // An int divided by a float: single-precision division.
    out = static_cast<float>(v) / GlobleConfig::RatePer_100();
    return true;
}

bool CommonXMLReader::Round2(const XML::Element& e, std::string_view attr, float& out) {
    float v = 0.0f;
    if (!Float(e, attr, v)) return false;
    float rounded = 0.0f;
    if (!RoundTwoPlaces(v, rounded)) return Fail(stage::FloatToString(v) + " is too large for two decimal places");
    out = rounded;
    return true;
}

bool CommonXMLReader::Check(const XML::Element& e, std::string_view attr) {
    int32_t ignored = 0;
    return Int(e, attr, ignored);
}

bool CommonXMLReader::Vector(const XML::Element& e, std::string_view attr, stage::Vector3& out) {
    const std::string* text = Present(e, attr);
    if (text == nullptr) return Fail("the attribute is missing");
    const auto parts = stage::SplitView(*text, GlobleConfig::SplitSymbol_VarLink());
    // A wrong number of parts is not a failure: "1*2" succeeds and leaves the old vector, while
    // "1*x*3" fails.
    if (parts.size() != 3) return true;
    int32_t v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!IntText(parts[static_cast<std::size_t>(i)], v[i])) return false;
    }
    out = stage::Vector3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    return true;
}

bool CommonXMLReader::PairsLenient(const XML::Element& e, std::string_view attr,
                                   const std::function<bool(int32_t, int32_t)>& each) {
    const std::string* text = Present(e, attr);
    if (text == nullptr) return Fail("the attribute is missing");
    for (std::string_view entry : stage::SplitView(*text, GlobleConfig::SplitSymbol_Part())) {
        const auto parts = stage::SplitView(entry, GlobleConfig::SplitSymbol_VarLink());
        // "5*10|7|8*2" hands over (5, 10) and (8, 2). Zero and negative numbers are passed on too,
        // so limits are up to the callback.
        if (parts.size() != 2) continue;
        int32_t a = 0;
        int32_t b = 0;
        if (!IntText(parts[0], a) || !IntText(parts[1], b)) return false;
        if (!each(a, b)) return false;
    }
    return true;
}

bool CommonXMLReader::PairsPositive(const XML::Element& e, std::string_view attr,
                                    stage::OrderedMap<int32_t, int32_t>& out) {
    const std::string* text = Present(e, attr);
    // Cleared before the missing check, so the old entries are gone even when the call fails.
    out.Clear();
    if (text == nullptr) return Fail("the attribute is missing");
    for (std::string_view entry : stage::SplitView(*text, GlobleConfig::SplitSymbol_Part())) {
        const auto parts = stage::SplitView(entry, GlobleConfig::SplitSymbol_VarLink());
        if (parts.size() < 2) return Fail("the entry " + Quote(entry) + " has no \"*\"");
        int32_t a = 0;
        int32_t b = 0;
        if (!IntText(parts[0], a) || !IntText(parts[1], b)) return false;
        // Tested before the key is added, so a dropped pair cannot count as a repeat: "3*0|3*5"
        // stores 3 with 5.
        if (a <= 0 || b <= 0) continue;
        if (!out.TryAdd(a, b)) return Fail("the key " + stage::IntegerToString(a) + " is listed twice");
    }
    return true;
}

bool CommonXMLReader::Ids(const XML::Element& e, std::string_view attr, IdKeep keep, IdAbsent absent,
                          std::vector<int32_t>& out) {
    const std::string* text = Present(e, attr);
    out.clear();
    if (text == nullptr || text->empty()) {
        // Skip excuses only a missing or empty attribute; a malformed entry still fails below.
        if (absent == IdAbsent::Skip) return true;
        return Fail(text == nullptr ? "the attribute is missing" : "the list is empty");
    }
    for (std::string_view entry : stage::SplitView(*text, GlobleConfig::SplitSymbol_Part())) {
        int32_t id = 0;
        if (!IntText(entry, id)) return false;
        // Repeats are kept: "4|0|-1|4" gives 4, 4 under Positive and all four numbers under All.
        if (keep == IdKeep::All || id > 0) out.push_back(id);
    }
    return true;
}

bool CommonXMLReader::Vectors(const XML::Element& e, std::string_view attr, std::vector<stage::Vector3>& out) {
    const std::string* text = Present(e, attr);
    out.clear();
    if (text == nullptr) return Fail("the attribute is missing");
    for (std::string_view entry : stage::SplitView(*text, GlobleConfig::SplitSymbol_Part())) {
        const auto parts = stage::SplitView(entry, GlobleConfig::SplitSymbol_VarLink());
        if (parts.size() != 3) continue;
        int32_t v[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (!IntText(parts[static_cast<std::size_t>(i)], v[i])) return false;
        }
        out.emplace_back(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    }
    return true;
}

// Works on decimal digits because the float nearest 1.005 lies slightly below it and would round
// down in binary. Here 1.005 becomes mantissa 1005 with 3 fraction digits; dropping one leaves 100
// with rest 5, which rounds up to 101, and 101 / 100 gives 1.01.
bool CommonXMLReader::RoundTwoPlaces(float value, float& out) {
    if (!std::isfinite(value)) return false;
    // The seven-digit decimal: sign, digits and the power of ten of the last digit.
    const std::string text = stage::FloatToString(value);
    bool negative = false;
    unsigned __int128 mantissa = 0;
    int fractionDigits = 0;  // value = mantissa * 10^-fractionDigits
    bool afterPoint = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
        if (afterPoint) ++fractionDigits;
    }
    // The exponent moves the decimal point: "1.5E+07" has mantissa 15 and 1 - 7 = -6 fraction
    // digits, which the loop below turns into 15000000 with 0.
    if (i < text.size()) {  // "E+07", "E-05"
        int exponent = 0;
        const bool negativeExponent = text[i + 1] == '-';
        for (std::size_t k = i + 2; k < text.size(); ++k) exponent = exponent * 10 + (text[k] - '0');
        fractionDigits -= negativeExponent ? -exponent : exponent;
    }
    // The runtime's decimal holds at most 96 bits with no negative scale.
    while (fractionDigits < 0) {
        mantissa *= 10;
        ++fractionDigits;
        // Checked at each step so that the product stays far below 128 bits and cannot wrap.
        if (mantissa >> 96 != 0) return false;
    }
    if (mantissa >> 96 != 0) return false;
    // Round to two places, halves away from zero.
    if (fractionDigits > 2) {
        const int drop = fractionDigits - 2;
        // The divisor would outgrow 128 bits for tiny values such as 1E-45. A mantissa under 96
        // bits is less than half of 10^31, so the result is zero anyway.
        if (drop > 30) {
            mantissa = 0;
        } else {
            unsigned __int128 divisor = 1;
            for (int k = 0; k < drop; ++k) divisor *= 10;
            const unsigned __int128 rest = mantissa % divisor;
            mantissa /= divisor;
            // The sign is kept apart, so halves move away from zero on both sides: -2.345 becomes
            // -2.35.
            if (rest * 2 >= divisor) ++mantissa;
        }
        fractionDigits = 2;
    }
    // Back to a float as the runtime's decimal does it: the 96-bit integer in
    // double (its low 64 bits plus the high part times 2^64), divided by the
    // power of ten of its scale, then narrowed.
    const auto low = static_cast<uint64_t>(mantissa);
    const auto high = static_cast<uint64_t>(mantissa >> 64);
    double d = static_cast<double>(low) + static_cast<double>(high) * 18446744073709551616.0;
    static constexpr double kPowers[] = {1.0, 10.0, 100.0};
    // The index is 0 to 2 here: the loop above raised negative counts to 0 and the rounding
    // lowered larger ones to 2.
    d /= kPowers[fractionDigits];
    // A small negative value that rounds to nothing, such as -0.001, comes out as -0.0, which
    // still compares equal to 0.
    if (negative) d = -d;
    out = static_cast<float>(d);
    return true;
}
