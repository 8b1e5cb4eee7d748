/*
 * Turns one name and one text into a typed field of GameSettings. Set tries the text table, then
 * the switches, then the enumerations, and stops at the first name that matches. The tables pair
 * names with member pointers or enumerators, so a new text or switch needs a row rather than a
 * branch of its own. A refused text leaves the field with its earlier value.
 */
#include "SceneScripts/GameSettings.h"

#include <utility>

#include "Stage/runtime/NumberText.h"

namespace {

// The member pointer names a field without an object; Set applies it to this, so one constant
// table serves all instances.
struct TextField {
    std::string_view name;
    std::string GameSettings::*field;
};
struct FlagField {
    std::string_view name;
    bool GameSettings::*field;
};

constexpr TextField kTexts[] = {
    {"strProjectName", &GameSettings::strProjectName},
    {"m_UICamera", &GameSettings::m_UICamera},
    {"FileServer", &GameSettings::FileServer},
    {"FilerServerIP", &GameSettings::FilerServerIP},
    {"FileServerPort", &GameSettings::FileServerPort},
    {"MainVersionFakeURL", &GameSettings::MainVersionFakeURL},
    {"TapPlay_H5Pay_Refer", &GameSettings::TapPlay_H5Pay_Refer},
};

// A name must not stand in kTexts as well: that table is searched first and would take the text
// before the switch is reached.
constexpr FlagField kFlags[] = {
    {"m_bLoadRawResource", &GameSettings::m_bLoadRawResource},
    {"m_bLoadFromLocalBundle", &GameSettings::m_bLoadFromLocalBundle},
    {"m_bLocalVersion", &GameSettings::m_bLocalVersion},
    {"m_bDebugMoney", &GameSettings::m_bDebugMoney},
    {"m_bResServerUseURL", &GameSettings::m_bResServerUseURL},
    {"m_bDownloadScene", &GameSettings::m_bDownloadScene},
    {"m_bIgnoreSkin", &GameSettings::m_bIgnoreSkin},
    {"m_bComCoreStep", &GameSettings::m_bComCoreStep},
    {"m_bAlwaysSkin", &GameSettings::m_bAlwaysSkin},
    {"NotExploreMap", &GameSettings::NotExploreMap},
    {"bOpenDebugLog", &GameSettings::bOpenDebugLog},
    {"bOpenDebugWarn", &GameSettings::bOpenDebugWarn},
    {"bOpenDebugError", &GameSettings::bOpenDebugError},
    {"UseFakeURL", &GameSettings::UseFakeURL},
    {"TapPlay_H5Pay", &GameSettings::TapPlay_H5Pay},
    {"bOpenCh", &GameSettings::bOpenCh},
    {"bOpenCreateGift", &GameSettings::bOpenCreateGift},
    {"bOpenSideBarReward", &GameSettings::bOpenSideBarReward},
};

constexpr std::pair<std::string_view, PLATFORM> kPlatforms[] = {
    {"ePlatform_pc", ePlatform_pc},         {"ePlatform_xiao7", ePlatform_xiao7},
    {"ePlatform_yijie", ePlatform_yijie},   {"ePlatform_WX_ALI_Pay", ePlatform_WX_ALI_Pay},
    {"ePlatform_IPay_H5", ePlatform_IPay_H5}, {"ePlatform_max", ePlatform_max},
};
// Names match exactly, letter case included, so "etoutiao" or a number is refused.
constexpr std::pair<std::string_view, AdvertisePlatform> kAdverts[] = {
    {"eTouTiao", eTouTiao}, {"eKuaiShou", eKuaiShou}, {"eBaiDu", eBaiDu}, {"eNULL", eNULL}};
constexpr std::pair<std::string_view, ePLTType> kStores[] = {
    {"PLT_Editor", PLT_Editor}, {"PLT_IOS", PLT_IOS},   {"PLT_Android", PLT_Android}, {"PLT_TP", PLT_TP},
    {"PLT_HW", PLT_HW},         {"PLT_KB", PLT_KB},     {"PLT_MNWX", PLT_MNWX},       {"PLT_MNTT", PLT_MNTT},
    {"PLT_MNQQ", PLT_MNQQ},     {"PLT_MNHW", PLT_MNHW}, {"PLT_MNTP", PLT_MNTP},       {"PLT_MAX", PLT_MAX},
};

ReadResult Refuse(ReadRefusal reason, std::string_view name) {
    return ReadResult::Refused(reason, 0, std::string(name));
}

// True when `name` is the enumeration's setting; `result` says whether its
// text was one of the enumerator names.
template <class E, std::size_t N>
bool SetEnum(std::string_view name, std::string_view want, std::string_view text,
             const std::pair<std::string_view, E> (&names)[N], E& field, ReadResult& result) {
    if (name != want) return false;
    for (const auto& [enumerator, value] : names) {
        if (enumerator == text) {
            field = value;
            return true;
        }
    }
    // Returning true ends the chain of tests in Set even for a bad text; false would turn this
    // BadValue into an UnknownPart.
    result = Refuse(ReadRefusal::BadValue, name);
    return true;
}

}  // namespace

ReadResult GameSettings::Set(std::string_view name, std::string_view text) {
    // Checked first, so even a later table row could not open this name to a file.
    if (name == kSecretName) return Refuse(ReadRefusal::UnknownPart, name);
    for (const TextField& f : kTexts) {
        if (f.name == name) {
            this->*f.field = std::string(text);
            return {};
        }
    }
    for (const FlagField& f : kFlags) {
        if (f.name != name) continue;
        bool value = false;
        // Parsed into a local first: the text "maybe" for m_bLocalVersion gives BadValue and the
        // switch keeps what it held.
        if (!stage::TryParseBool(text, value)) return Refuse(ReadRefusal::BadValue, name);
        this->*f.field = value;
        return {};
    }
    // Starts as success; SetEnum changes it only when the name matches and the text does not.
    ReadResult result;
    if (SetEnum(name, "PlatformType", text, kPlatforms, PlatformType, result) ||
        SetEnum(name, "AdvPlatform", text, kAdverts, AdvPlatform, result) ||
        SetEnum(name, "PLTType", text, kStores, PLTType, result)) {
        return result;
    }
    return Refuse(ReadRefusal::UnknownPart, name);
}
