#include "Utilites/Config/WholeNumberSetting.h"

#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

bool WholeNumberSetting::Set(std::int64_t nValue) {
    if (nValue < 1) {
        DebugCustom::LogError(std::string(m_owner) + ": " + std::string(m_what) + " of " + std::to_string(nValue) +
                              " refused");
        return false;
    }
    m_value = nValue;
    return true;
}

bool WholeNumberSetting::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    const auto found = values.find(m_key);
    if (found == values.end()) return true;
    std::int64_t nValue = 0;
    if (!stage::TryParseInt64(found->second, nValue)) {
        DebugCustom::LogError(std::string(m_owner) + ": " + std::string(m_key) + " is no whole number");
        return false;
    }
    return Set(nValue);
}
