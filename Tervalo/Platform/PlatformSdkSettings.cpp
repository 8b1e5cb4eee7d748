/*
 * Holds the platform SDK values in one shared object and changes them by setting name. Set looks
 * the name up in a table, checks the text against the form given there, and writes through the
 * row's member pointer. Get hands out the same object that Set, SetValues and ResetToDefaults
 * write to, so a held reference shows later changes.
 */
#include "Tervalo/Platform/PlatformSdkSettings.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Built on first use, so code that runs during static initialisation in another source file still
// finds the defaults in place.
PlatformSdkValues& Values() {
    static PlatformSdkValues v;
    return v;
}

// Joins a setting name to the member it fills. At most one length is non-zero in each row, and
// that one selects the check.
struct Field {
    std::string_view name;
    std::string PlatformSdkValues::*field;
    std::size_t hexLength;    // 0: any text
    std::size_t digitLength;  // 0: any text
};

// A new setting needs a row here as well as its member; without the row, IsSetting answers false
// and Set refuses the name.
constexpr Field kFields[] = {
    {"Sdk.AndroidPackage", &PlatformSdkValues::AndroidPackage, 0, 0},
    {"Analytics.AppKey", &PlatformSdkValues::AppKey, 24, 0},
    {"Analytics.Channel", &PlatformSdkValues::Channel, 0, 0},
    {"Crash.AppIDForAndroid", &PlatformSdkValues::CrashAppIDForAndroid, 10, 0},
    {"Crash.AppIDForiOS", &PlatformSdkValues::CrashAppIDForiOS, 10, 0},
    {"Crash.UserID", &PlatformSdkValues::CrashUserID, 0, 0},
    {"TapTap.ClientID", &PlatformSdkValues::ClientID, 0, 0},
    {"TapTap.ClientToken", &PlatformSdkValues::ClientToken, 0, 0},
    {"TapTap.ServerURL", &PlatformSdkValues::ServerURL, 0, 0},
    {"TapTap.AppID", &PlatformSdkValues::AppID, 0, 0},
    {"TouTiao.AppID", &PlatformSdkValues::TouTiaoAppID, 0, 6},
    {"VideoAds.IosGameId", &PlatformSdkValues::VideoAdsIosGameId, 0, 7},
    {"VideoAds.AndroidGameId", &PlatformSdkValues::VideoAdsAndroidGameId, 0, 7},
};

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid.
const Field* FindField(std::string_view name) {
    for (const Field& f : kFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// Upper-case A to F fails, as does any length but the exact one.
bool IsLowerHex(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool IsDigits(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

const PlatformSdkValues& PlatformSdkSettings::Get() { return Values(); }

bool PlatformSdkSettings::IsSetting(std::string_view name) { return FindField(name) != nullptr; }

ReadResult PlatformSdkSettings::Set(std::string_view name, std::string_view text) {
    const Field* f = FindField(name);
    if (f == nullptr) return ReadResult::Refused(ReadRefusal::UnknownPart, 0, std::string(name));
    // Empty text skips the form check, which is how a key is cleared. For TouTiao.AppID, with
    // digit length 6, "12345" is refused, while "123456" and "" are stored.
    if (f->hexLength != 0 && !text.empty() && !IsLowerHex(text, f->hexLength)) {
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(name));
    }
    if (f->digitLength != 0 && !text.empty() && !IsDigits(text, f->digitLength)) {
        return ReadResult::Refused(ReadRefusal::BadValue, 0, std::string(name));
    }
    // Reached only after the checks, so a refused text leaves the previous value standing.
    Values().*(f->field) = std::string(text);
    return {};
}

void PlatformSdkSettings::ResetToDefaults() { Values() = PlatformSdkValues{}; }

// Replaces every value at once without the form checks of Set, so the values given must already
// have the right form.
void PlatformSdkSettings::SetValues(PlatformSdkValues values) { Values() = std::move(values); }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kPlatformSdkSettingsStandingReset = ResetRegistry::Standing(&PlatformSdkSettings::ResetToDefaults);
