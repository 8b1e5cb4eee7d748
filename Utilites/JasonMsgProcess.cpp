/*
 * Hands a message to one installed route callback and converts single message members between text
 * and typed values. Reading is forgiving: each reader first stores a default, then overwrites it
 * only if the whole text parses and fits the type, so callers get no error signal. Writing goes
 * the other way through IntegerText and FloatText. The route lives in the one instance, so it must
 * be set after that instance is created and again after a reset.
 */
#include "Utilites/JasonMsgProcess.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "Utilites/DebugCustom.h"
#include "Utilites/MsgBase.h"

namespace {

// The static sits inside the function so that it is built on first use, whatever order other
// static objects start in.
std::unique_ptr<JasonMsgProcess>& Holder() {
    static std::unique_ptr<JasonMsgProcess> instance;
    return instance;
}

// ---- number texts: stand-ins until the runtime layer's number texts land
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Accepts surrounding white space, one optional sign and decimal digits only. On failure out is
// left untouched, which lets callers keep their default.
template <class T>
bool TryParseInteger(std::string_view text, T& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    unsigned __int128 magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        // Stopping once the value passes 2^64 keeps a digit string of any length from overflowing
        // the 128-bit accumulator, and no supported type needs more.
        if (magnitude > (static_cast<unsigned __int128>(1) << 64)) return false;
    }
    if (negative) {
        // The negative limit is the size of the type's minimum. For int16_t it is 32768, so
        // "-32768" passes and "-32769" fails; for unsigned types it is 0, so "-0" passes and "-1"
        // fails.
        const auto limit = static_cast<unsigned __int128>(-(static_cast<__int128>(std::numeric_limits<T>::min())));
        if (magnitude > limit) return false;
        out = static_cast<T>(-static_cast<__int128>(magnitude));
        return true;
    }
    if (magnitude > static_cast<unsigned __int128>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(magnitude);
    return true;
}

// Parses a float with group commas allowed before the point or exponent: "1,234.5" becomes
// "1234.5". A comma after the point is kept, so "1.2,3" stops the parser early and fails.
bool TryParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    std::string digits;
    digits.reserve(text.size());
    bool seenPoint = false;
    for (char c : text) {
        if (c == '.' || c == 'e' || c == 'E') seenPoint = true;
        if (c == ',' && !seenPoint) continue;
        digits += c;
    }
    std::string_view s = digits;
    // std::from_chars does not accept a leading plus sign, so it is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    float v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Both checks are needed: ec catches malformed or out-of-range numbers such as "1e39", and ptr
    // catches trailing characters such as the x in "12x".
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

// Writes at most seven significant digits, with a capital E in exponents: 0.1f gives "0.1" and
// 16777216 gives "1.677722E+07". Negative zero loses its sign.
std::string FloatText(float value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string text(buf, res.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    if (text == "-0") text = "0";
    return text;
}

// The value is zeroed before parsing, so null, empty, malformed and out-of-range texts all read as
// 0; "256" into a uint8_t gives 0, not a wrapped or clamped number.
template <class T>
void ReadInteger(const stage::NullableString& strSrc, T& value) {
    value = 0;
    if (strSrc.IsNullOrEmpty()) return;
    T parsed{};
    if (TryParseInteger(strSrc.Value(), parsed)) value = parsed;
}

template <class T>
stage::NullableString IntegerText(T value) {
    // The longest 64-bit texts take 20 characters, so the conversion cannot run out of room.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return stage::NullableString(std::string(buf, res.ptr));
}

}  // namespace

JasonMsgProcess& JasonMsgProcess::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<JasonMsgProcess>();
    return *holder;
}

// Destroys the instance along with its route. References obtained earlier from Instance() dangle
// afterwards, and the next call builds a new object.
void JasonMsgProcess::ResetInstance() { Holder().reset(); }

// Returns the route's own result. A null message returns false silently, while a missing route is
// logged with the message type.
bool JasonMsgProcess::ProcessJasonMsg(MsgBase* msg) {
    if (msg == nullptr) return false;
    if (!m_route) {
        DebugCustom::LogError("未处理的消息：" + std::to_string(msg->m_sMsgHead.m_stMsgType));
        return false;
    }
    return m_route(*msg);
}

void JasonMsgProcess::SetRouteCallBack(RouteCallBack callBack) { m_route = std::move(callBack); }

// A bool travels as a number that fits uint8_t: "1" and "2" read as true, while "0", "256" and
// "true" read as false.
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& strSrc, bool& value) {
    value = false;
    if (strSrc.IsNullOrEmpty()) return;
    uint8_t b = 0;
    if (TryParseInteger(strSrc.Value(), b)) value = b != 0;
}

// Null and empty sources end up the same; any other text is taken over unchanged, without
// trimming.
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& strSrc, stage::NullableString& value) {
    value = strSrc.IsNullOrEmpty() ? stage::NullableString("") : strSrc;
}

void JasonMsgProcess::ReadJasonParse(const stage::NullableString& s, uint8_t& v) { ReadInteger(s, v); }
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& s, int16_t& v) { ReadInteger(s, v); }
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& s, uint16_t& v) { ReadInteger(s, v); }
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& s, int32_t& v) { ReadInteger(s, v); }
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& s, uint32_t& v) { ReadInteger(s, v); }
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& s, int64_t& v) { ReadInteger(s, v); }
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& s, uint64_t& v) { ReadInteger(s, v); }

void JasonMsgProcess::ReadJasonParse(const stage::NullableString& strSrc, float& value) {
    value = 0.0f;
    if (strSrc.IsNullOrEmpty()) return;
    float parsed = 0.0f;
    if (TryParseFloat(strSrc.Value(), parsed)) value = parsed;
}

stage::NullableString JasonMsgProcess::WriteJasonParse(bool value) { return stage::NullableString(value ? "1" : "0"); }
// Passed through as it stands, so unlike the reader this does not turn a null text into another
// value.
stage::NullableString JasonMsgProcess::WriteJasonParse(const stage::NullableString& value) { return value; }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint8_t v) { return IntegerText(static_cast<unsigned>(v)); }
stage::NullableString JasonMsgProcess::WriteJasonParse(int16_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint16_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(int32_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint32_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(int64_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint64_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(float value) { return stage::NullableString(FloatText(value)); }
