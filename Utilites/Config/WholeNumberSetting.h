#pragma once
// One whole-number setting of the client's configuration that must be 1 or
// more (a cap): its key in the settings file, its default, and the refusals
// logged under the owner's name. The value lives as long as the program;
// ResetToDefault is for tests.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class WholeNumberSetting {
public:
    // `what` names the value in the refusal line ("a transfer cap").
    constexpr WholeNumberSetting(std::string_view owner, std::string_view key, std::string_view what,
                                 std::int64_t nDefault)
        : m_owner(owner), m_key(key), m_what(what), m_default(nDefault), m_value(nDefault) {}

    std::int64_t Get() const { return m_value; }
    // Refuses, logged, a value below 1 and keeps the old one.
    bool Set(std::int64_t nValue);
    // Takes the value under the key when present; false when it does not
    // read as a whole number or is refused.
    bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    void ResetToDefault() { m_value = m_default; }

private:
    std::string_view m_owner;
    std::string_view m_key;
    std::string_view m_what;
    std::int64_t m_default;
    std::int64_t m_value;
};
