/*
 * Holds the two keys and the IV in one process-wide record, together with a counter that tells
 * AESHelper when its kept contexts are out of date. The setters check a value, store it and raise
 * the counter; the configuration overloads go through those same setters.
 */
#include "Utilites/Crypto/CipherSettings.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"


namespace {

struct Values {
    std::string generalKey{CipherSettings::kDefaultGeneralKey};
    std::string fileKey{CipherSettings::kDefaultFileKey};
    std::string iv{CipherSettings::kDefaultIV};
    std::uint64_t generation = 1;
};

// Built on first use, so it is ready even for a static initialiser in another source file.
Values& State() {
    static Values values;
    return values;
}

bool SetKey(std::string& slot, std::string_view keyText, std::string_view which) {
    if (keyText.empty()) {
        // The value itself is never logged: it is a secret.
        DebugCustom::LogError(std::string("CipherSettings: empty ") + std::string(which) + " refused");
        return false;
    }
    // Setting the same value again leaves the counter alone and so costs no rebuild.
    if (slot != keyText) {
        slot = std::string(keyText);
        ++State().generation;
    }
    return true;
}

}  // namespace

const std::string& CipherSettings::GeneralKey() { return State().generalKey; }
const std::string& CipherSettings::FileKey() { return State().fileKey; }
const std::string& CipherSettings::IV() { return State().iv; }

bool CipherSettings::SetGeneralKey(std::string_view keyText) {
    return SetKey(State().generalKey, keyText, "general key");
}

bool CipherSettings::SetFileKey(std::string_view keyText) {
    return SetKey(State().fileKey, keyText, "file key");
}

bool CipherSettings::SetIV(std::string_view ivText) {
    // The cipher reads 16 IV bytes through a pointer without a length, so a shorter text must not
    // get in.
    if (ivText.size() != kIVLength) {
        DebugCustom::LogError("CipherSettings: an IV must be 16 bytes, got " + std::to_string(ivText.size()));
        return false;
    }
    if (State().iv != ivText) {
        State().iv = std::string(ivText);
        ++State().generation;
    }
    return true;
}

bool CipherSettings::SetFromConfig(const Lookup& lookup) {
    // An empty function counts as a configuration without values; calling it would throw.
    if (!lookup) {
        return true;
    }
    bool ok = true;
    if (auto v = lookup(kConfigGeneralKey)) {
        // The setter stands left of && so that it runs even after an earlier value was refused.
        ok = SetGeneralKey(*v) && ok;
    }
    if (auto v = lookup(kConfigFileKey)) {
        ok = SetFileKey(*v) && ok;
    }
    if (auto v = lookup(kConfigIV)) {
        ok = SetIV(*v) && ok;
    }
    return ok;
}

bool CipherSettings::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    return SetFromConfig([&values](std::string_view name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    });
}

void CipherSettings::ResetToDefaults() {
    // The assignment below puts the counter back to 1, so the next number is saved first. At
    // generation 5 a reset gives 6; restarting at 1 could later match a context built with other
    // keys.
    const std::uint64_t next = State().generation + 1;
    State() = Values{};
    State().generation = next;
}

std::uint64_t CipherSettings::Generation() { return State().generation; }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kCipherSettingsStandingReset = ResetRegistry::Standing(&CipherSettings::ResetToDefaults);
