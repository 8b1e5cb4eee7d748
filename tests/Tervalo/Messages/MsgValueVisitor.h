#pragma once
// Walks every value a message or record holds (its slots, its binary fields
// and its typed fields, nested records included), so that tests can fill a
// message of any class or look at all of it without knowing the class. The
// walks are test support: msgtest::VisitValues of the generated
// tests/Tervalo/Messages/MsgValueVisits.h for each class, and
// msgtest::VisitMsgValues for the class of a catalogue number.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Stage/runtime/NullableString.h"

class MsgValueVisitor {
public:
    virtual ~MsgValueVisitor() = default;

    virtual void Value(const char* name, bool& value) = 0;
    virtual void Value(const char* name, uint8_t& value) = 0;
    virtual void Value(const char* name, int16_t& value) = 0;
    virtual void Value(const char* name, uint16_t& value) = 0;
    virtual void Value(const char* name, int32_t& value) = 0;
    virtual void Value(const char* name, uint32_t& value) = 0;
    virtual void Value(const char* name, int64_t& value) = 0;
    virtual void Value(const char* name, uint64_t& value) = 0;
    virtual void Value(const char* name, float& value) = 0;
    virtual void Value(const char* name, stage::NullableString& value) = 0;
    // Fixed texts and trailing texts of binary bodies.
    virtual void Value(const char* name, std::string& value) = 0;
    // Byte blocks of binary bodies.
    virtual void Value(const char* name, std::vector<uint8_t>& value) = 0;

    // The number of elements a list is to hold from now on: `current` is what
    // it holds; `limit` (0 for none) is the most its wire form takes, and
    // `exact` says the wire form always carries exactly `limit` elements.
    // Fixed arrays are walked without asking.
    virtual std::size_t Count(const char* name, std::size_t current, std::size_t limit, bool exact) = 0;
    // Whether an optional member (a list or record slot) is to be present.
    virtual bool Present(const char* name, bool present) = 0;
};
