// The client's settings file (--settings), key=value lines or a JSON object
// of texts, as a user's editor or another program may leave it. What is
// read is handed to the ciphers' settings as the start-up does, and must
// survive being written again in the form it came in: read back, it gives
// the same values.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Stage/runtime/TextOps.h"
#include "Utilites/Config/SettingsFile.h"
#include "Utilites/Crypto/CipherSettings.h"

namespace {

bool IsJsonForm(std::string_view text) {
    const std::string_view trimmed = stage::TrimView(text);
    return !trimmed.empty() && trimmed.front() == '{';
}

// The values as key=value lines, after a comment line, so that no key can
// turn the text into the JSON form.
std::string AsLines(const SettingsFile::Values& values) {
    std::string out = "# written again\n";
    for (const auto& [key, value] : values) out += key + "=" + value + "\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<SettingsFile::Values> values = SettingsFile::Parse(text, "fuzz");
    if (!values) return 0;

    (void)CipherSettings::SetFromConfig(*values);
    CipherSettings::ResetToDefaults();

    std::string again;
    if (IsJsonForm(text)) {
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& [key, value] : *values) doc[key] = value;
        // Texts that are no UTF-8 are written as they stand, as they came.
        again = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::ignore);
    } else {
        again = AsLines(*values);
    }
    const std::optional<SettingsFile::Values> back = SettingsFile::Parse(again, "fuzz again");
    if (!back || *back != *values) std::abort();
    return 0;
}
