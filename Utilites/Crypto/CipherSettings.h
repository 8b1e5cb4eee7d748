#pragma once
// The keys and the initialisation vector of AESHelper. They are settings, not
// constants in the cipher code: a build points them at the values its file
// server's packs were enciphered with, through the client's configuration at
// start-up. The defaults are the development values the bundled content uses.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class CipherSettings {
public:
    static constexpr std::string_view kDefaultGeneralKey = "Tv7GenKey3q9Lm2Xw8Pa5Rb1Nc6Hd4Ks";
    static constexpr std::string_view kDefaultFileKey = "Tv7FileKey8Jh2Qe5Wm9Zr3Yu6Lp1Cx4";
    static constexpr std::string_view kDefaultIV = "TvloIv-2048+Pack";

    // Names of the three values in the client's configuration.
    static constexpr std::string_view kConfigGeneralKey = "Cipher.GeneralKey";
    static constexpr std::string_view kConfigFileKey = "Cipher.FileKey";
    static constexpr std::string_view kConfigIV = "Cipher.IV";

    static constexpr std::size_t kIVLength = 16;

    static const std::string& GeneralKey();
    static const std::string& FileKey();
    static const std::string& IV();

    // Each setter refuses a value it cannot use (an empty key; an IV whose
    // UTF-8 form is not 16 bytes) with a logged error and keeps the old one.
    static bool SetGeneralKey(std::string_view keyText);
    static bool SetFileKey(std::string_view keyText);
    static bool SetIV(std::string_view ivText);

    // Takes the values present under the three configuration names; a name
    // the lookup does not know keeps its current value. Returns false when a
    // present value was refused (the others are still applied).
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;
    static bool SetFromConfig(const Lookup& lookup);
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);

    // Back to the defaults; used by tests.
    static void ResetToDefaults();

    // Changes with every accepted change of a value, so that the cipher can
    // rebuild the transforms it keeps.
    static std::uint64_t Generation();
};
