/*
 * Parses the gyroscope settings text into the one shared GyroSettings, which readers then query.
 * All the numbers are converted first and stored afterwards, so the settings change together or
 * not at all.
 */
#include "Tervalo/Logic/GyroSettings.h"

#include <array>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"

GyroSettings& GyroSettings::Instance() { return ResetRegistry::StandingValue<GyroSettings>(); }

void GyroSettings::ParseGyroConfig(std::string_view text) {
    const auto parts = stage::SplitView(text, GlobleConfig::SplitSymbol_VarLink());
    if (parts.size() < 4) return;
    // Five parts are treated like four: the fifth is not read and the bounds keep their values.
    const bool bounds = parts.size() >= 6;
    // Every used part is read before any is stored, so a bad one leaves all.
    std::array<std::int32_t, 6> n{};
    // Part 1 is skipped, so it may hold any text.
    for (std::size_t i : {0u, 2u, 3u, 4u, 5u}) {
        if (i >= 4 && !bounds) break;
        if (!stage::TryParseInt32(parts[i], n[i])) return;
    }
    m_bHaveSendInitGyro = n[0] != 0;
    m_fGyroTotalUpdateTime = static_cast<float>(n[2]);
    m_nGyroErrorCount = n[3];
    if (!bounds) return;
    m_fGyroTotalUpdateTimeExMin = static_cast<float>(n[4]);
    m_fGyroTotalUpdateTimeExMax = static_cast<float>(n[5]);
}
