/*
 * Converts message fields between text and typed values, and passes whole messages to one
 * installed route. The read overloads set a default before they parse, so a missing or unreadable
 * text never leaves an old value behind. Writing comes in two forms with the same textual result:
 * WriteJasonParse returns a new text, WriteJasonSlot refills an existing one. The conversions use
 * no state of the object; the route is held by the single instance and is lost when that is reset.
 */
#include "Utilites/Net/JasonMsgProcess.h"

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgBase.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The holder is built on first use, so the instance can be requested during static initialisation
// of another source file.
std::unique_ptr<JasonMsgProcess>& Holder() {
    static std::unique_ptr<JasonMsgProcess> instance;
    return instance;
}

// One name for all integer widths lets ReadInteger pick the parser from the type of its target. A
// further integer type needs an overload here first.
bool TryParse(std::string_view t, uint8_t& v) { return stage::TryParseByte(t, v); }
bool TryParse(std::string_view t, int16_t& v) { return stage::TryParseInt16(t, v); }
bool TryParse(std::string_view t, uint16_t& v) { return stage::TryParseUInt16(t, v); }
bool TryParse(std::string_view t, int32_t& v) { return stage::TryParseInt32(t, v); }
bool TryParse(std::string_view t, uint32_t& v) { return stage::TryParseUInt32(t, v); }
bool TryParse(std::string_view t, int64_t& v) { return stage::TryParseInt64(t, v); }
bool TryParse(std::string_view t, uint64_t& v) { return stage::TryParseUInt64(t, v); }

// Parsing goes into a local value that is copied only on success, so whatever a failed parse
// leaves in its output cannot reach the field. Null, empty and unparseable texts all give 0.
template <class T>
void ReadInteger(const stage::NullableString& strSrc, T& value) {
    value = 0;
    if (strSrc.IsNullOrEmpty()) return;
    T parsed{};
    if (TryParse(strSrc.Value(), parsed)) value = parsed;
}

template <class T>
stage::NullableString IntegerText(T value) {
    return stage::NullableString(stage::IntegerToString(value));
}

// The slot's text emptied, keeping its buffer (a null slot becomes empty).
std::string& Rewrite(stage::NullableString& slot) {
    std::string& text = slot.Mutable();
    text.clear();
    return text;
}

// Widening by signedness keeps the full range: the largest uint64_t, 18446744073709551615, would
// turn into -1 if it went through int64_t. It also makes a uint8_t of 65 a number for the append,
// not a character.
template <class T>
void IntegerSlot(stage::NullableString& slot, T value) {
    if constexpr (std::is_signed_v<T>)
        stage::AppendInteger(Rewrite(slot), static_cast<std::int64_t>(value));
    else
        stage::AppendInteger(Rewrite(slot), static_cast<std::uint64_t>(value));
}

}  // namespace

JasonMsgProcess& JasonMsgProcess::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<JasonMsgProcess>();
        // Registered each time an instance is made, so one created after a reset is covered too.
        ResetRegistry::Register(&JasonMsgProcess::ResetInstance);
    }
    return *holder;
}

void JasonMsgProcess::ResetInstance() { Holder().reset(); }

// A null message returns false silently, a missing route returns false with a logged error, and
// otherwise the result is the route's own.
bool JasonMsgProcess::ProcessJasonMsg(MsgBase* msg) {
    if (msg == nullptr) return false;
    if (!m_route) {
        DebugCustom::LogError("未处理的消息：" + std::to_string(msg->m_sMsgHead.m_stMsgType));
        return false;
    }
    return m_route(*msg);
}

void JasonMsgProcess::SetRouteCallBack(RouteCallBack callBack) { m_route = std::move(callBack); }

// The text is read as a byte, not as a word: "0" gives false, "1" and "2" give true, and a text
// the byte parser refuses gives false.
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& strSrc, bool& value) {
    value = false;
    if (strSrc.IsNullOrEmpty()) return;
    uint8_t b = 0;
    if (stage::TryParseByte(strSrc.Value(), b)) value = b != 0;
}

// Null is turned into an empty text here, so a reader of the field need not tell the two apart.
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

// Should "1e39" parse to infinity, its digits show that it was an overflowing number and the field
// stays 0; "-Infinity" has no digit and is stored.
void JasonMsgProcess::ReadJasonParse(const stage::NullableString& strSrc, float& value) {
    value = 0.0f;
    if (strSrc.IsNullOrEmpty()) return;
    float parsed = 0.0f;
    if (!stage::TryParseFloat(strSrc.Value(), parsed)) return;
    // A number beyond the single-precision range lies outside the type: the
    // field keeps its default. The texts "Infinity" and "-Infinity" still read.
    if (std::isinf(parsed) && strSrc.Value().find_first_of("0123456789") != std::string::npos) return;
    value = parsed;
}

stage::NullableString JasonMsgProcess::WriteJasonParse(bool value) { return stage::NullableString(value ? "1" : "0"); }
// A null text is passed on as null, whereas reading it back gives an empty one.
stage::NullableString JasonMsgProcess::WriteJasonParse(const stage::NullableString& value) { return value; }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint8_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(int16_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint16_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(int32_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint32_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(int64_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(uint64_t v) { return IntegerText(v); }
stage::NullableString JasonMsgProcess::WriteJasonParse(float value) { return stage::NullableString(stage::FloatToString(value)); }

void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, bool value) { Rewrite(slot) += value ? '1' : '0'; }
// Assigns the whole value and does not go through Rewrite, so a null value makes the slot null;
// the numeric and bool forms leave a text in it.
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, const stage::NullableString& value) {
    slot = value;
}
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, uint8_t v) { IntegerSlot(slot, v); }
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, int16_t v) { IntegerSlot(slot, v); }
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, uint16_t v) { IntegerSlot(slot, v); }
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, int32_t v) { IntegerSlot(slot, v); }
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, uint32_t v) { IntegerSlot(slot, v); }
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, int64_t v) { IntegerSlot(slot, v); }
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, uint64_t v) { IntegerSlot(slot, v); }
void JasonMsgProcess::WriteJasonSlot(stage::NullableString& slot, float value) {
    stage::AppendFloat(Rewrite(slot), value);
}
