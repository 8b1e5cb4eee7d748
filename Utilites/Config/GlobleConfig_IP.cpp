#include "Utilites/Config/GlobleConfig_IP.h"

void GlobleConfig_IP::ResetToDefaults() { s_values = GlobleConfig_IPValues{}; }
