#pragma once
// The converters between the typed fields of messages and records and the
// decimal texts of their JSON slots, and the entry through which every reply
// is routed to the feature that handles it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Stage/runtime/NullableString.h"

class MsgBase;

class JasonMsgProcess {
public:
    using RouteCallBack = std::function<bool(MsgBase& msg)>;

    static JasonMsgProcess& Instance();
    // Tests only.
    static void ResetInstance();

    // Routes one received reply. The router of the game is installed with
    // SetRouteCallBack; without it a reply is not routed (false, logged).
    bool ProcessJasonMsg(MsgBase* msg);
    void SetRouteCallBack(RouteCallBack callBack);

    // Text to field. Each first sets the field to its default (false, "", 0)
    // and changes it only for a text that is not empty and parses: integers as
    // decimal digits with an optional sign and white space around, within the
    // type's range; a bool as a byte value 0-255, non-zero being true (so
    // "true" and "256" read false); a float as a decimal number with optional
    // sign, fraction and exponent, "," group separators ignored.
    static void ReadJasonParse(const stage::NullableString& strSrc, bool& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, stage::NullableString& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, uint8_t& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, int16_t& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, uint16_t& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, int32_t& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, uint32_t& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, float& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, int64_t& value);
    static void ReadJasonParse(const stage::NullableString& strSrc, uint64_t& value);
    // A slot's value read as above, for the handlers that read a reply's
    // slots themselves; a null text reads as "".
    template <class T>
    static T ReadSlot(const stage::NullableString& strSrc) {
        T value{};
        ReadJasonParse(strSrc, value);
        return value;
    }
    static std::string SlotText(const stage::NullableString& strSrc) {
        return strSrc.IsNull() ? std::string() : strSrc.Value();
    }

    // Field to text: "1" or "0" for a bool, a text unchanged (null stays
    // null), integers in decimal, a float in the runtime's general form with at
    // most 7 significant digits ("0.1", "1E-05", "1E+07").
    static stage::NullableString WriteJasonParse(bool value);
    static stage::NullableString WriteJasonParse(const stage::NullableString& value);
    static stage::NullableString WriteJasonParse(uint8_t value);
    static stage::NullableString WriteJasonParse(int16_t value);
    static stage::NullableString WriteJasonParse(uint16_t value);
    static stage::NullableString WriteJasonParse(int32_t value);
    static stage::NullableString WriteJasonParse(uint32_t value);
    static stage::NullableString WriteJasonParse(float value);
    static stage::NullableString WriteJasonParse(int64_t value);
    static stage::NullableString WriteJasonParse(uint64_t value);

    // The same texts written into a slot's own buffer, so a message encoded
    // again reuses it: no new text for each value.
    static void WriteJasonSlot(stage::NullableString& slot, bool value);
    static void WriteJasonSlot(stage::NullableString& slot, const stage::NullableString& value);
    static void WriteJasonSlot(stage::NullableString& slot, uint8_t value);
    static void WriteJasonSlot(stage::NullableString& slot, int16_t value);
    static void WriteJasonSlot(stage::NullableString& slot, uint16_t value);
    static void WriteJasonSlot(stage::NullableString& slot, int32_t value);
    static void WriteJasonSlot(stage::NullableString& slot, uint32_t value);
    static void WriteJasonSlot(stage::NullableString& slot, float value);
    static void WriteJasonSlot(stage::NullableString& slot, int64_t value);
    static void WriteJasonSlot(stage::NullableString& slot, uint64_t value);

private:
    RouteCallBack m_route;
};
