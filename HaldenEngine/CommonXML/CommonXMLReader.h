#pragma once
// The value kinds of Common.xml and its one failure path. Every reader of a
// section takes its values through these calls, in the order of its
// attributes; the first value that cannot be read records one message that
// names the element path and the attribute, and every call returns false from
// then on up to LoadXML, which logs it and stops the reading. A value is
// stored only when it was read whole, so a failure leaves its field as it was.
//
// Numbers are the runtime's: integers are 32-bit with white space around and
// one sign, floats have "." as the decimal point whatever the locale. Lists
// are split with the separators of GlobleConfig: "|" between entries, "*"
// inside an entry.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Text/XML.h"

class CommonXMLReader {
public:
    enum class FlagRule { NonZero, Positive };
    enum class IdKeep { All, Positive };
    // Fail: a missing or empty attribute is a failure; Skip: it leaves the
    // emptied list empty and the reading goes on.
    enum class IdAbsent { Fail, Skip };

    // The element path of the messages, pushed while an element is read.
    class Scope {
    public:
        Scope(CommonXMLReader& reader, std::string_view tag);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CommonXMLReader& reader_;
        std::size_t previous_;
    };

    // Scalars. Text never fails: a missing attribute is the empty text (or
    // null for NullableText).
    bool Int(const XML::Element& e, std::string_view attr, int32_t& out);
    bool Float(const XML::Element& e, std::string_view attr, float& out);
    void Text(const XML::Element& e, std::string_view attr, std::string& out);
    void NullableText(const XML::Element& e, std::string_view attr, stage::NullableString& out);
    bool Flag(const XML::Element& e, std::string_view attr, FlagRule rule, bool& out);
    // An int per cent, stored divided by GlobleConfig::RatePer_100.
    bool Percent(const XML::Element& e, std::string_view attr, float& out);
    // A float held to two decimal places (see RoundTwoPlaces).
    bool Round2(const XML::Element& e, std::string_view attr, float& out);
    // An int that must be valid; its value is not kept.
    bool Check(const XML::Element& e, std::string_view attr);
    // "x*y*z" of ints; kept only when there are exactly three parts.
    bool Vector(const XML::Element& e, std::string_view attr, stage::Vector3& out);

    // Lists. PairsLenient hands each entry of exactly two parts to `each` in
    // file order (other entries are skipped); `each` returns false after
    // recording its own failure with Fail.
    bool PairsLenient(const XML::Element& e, std::string_view attr,
                      const std::function<bool(int32_t, int32_t)>& each);
    // Empties the map, then every entry must have two parts or more; the
    // first two are stored when both are above 0. A repeated key fails.
    bool PairsPositive(const XML::Element& e, std::string_view attr, stage::OrderedMap<int32_t, int32_t>& out);
    // Empties the list; every entry must be an int.
    bool Ids(const XML::Element& e, std::string_view attr, IdKeep keep, IdAbsent absent, std::vector<int32_t>& out);
    // Empties the list; entries of other than three parts are skipped.
    bool Vectors(const XML::Element& e, std::string_view attr, std::vector<stage::Vector3>& out);

    // The attribute that a hook's failure names (the last one read otherwise).
    void At(std::string_view attr) { attribute_ = attr; }
    // Records the failure at the current element and attribute; returns false.
    bool Fail(std::string_view reason);

    bool Failed() const noexcept { return failed_; }
    // "Common.xml: section \"Relive\", attribute \"Diamond\": ..."; empty until a failure.
    const std::string& Error() const noexcept { return error_; }
    const std::string& Path() const noexcept { return path_; }

    // The comprehension rule: the float written with the runtime's seven
    // significant digits, that decimal rounded to two places with halves away
    // from zero, and the result turned back into a float as the runtime's
    // decimal does (1.005 -> 1.01, 2.344 -> 2.34). False for values the
    // runtime's decimal cannot hold (NaN, infinities, 7.9e28 and beyond).
    static bool RoundTwoPlaces(float value, float& out);

    // A text quoted for a message: JSON escapes, so that a damaged file
    // cannot break the log line, and long texts cut.
    static std::string Quote(std::string_view text);

    // Strict 32-bit integer of the runtime, for hand-written readers.
    static bool ParseInt(std::string_view text, int32_t& out);

private:
    const std::string* Present(const XML::Element& e, std::string_view attr);
    bool IntText(std::string_view text, int32_t& out);

    std::string path_;
    std::string attribute_;
    std::string error_;
    bool failed_ = false;
};
