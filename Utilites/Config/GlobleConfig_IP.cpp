#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Core/ResetRegistry.h"

void GlobleConfig_IP::ResetToDefaults() { s_values = GlobleConfig_IPValues{}; }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kGlobleConfig_IPStandingReset = ResetRegistry::Standing(&GlobleConfig_IP::ResetToDefaults);
