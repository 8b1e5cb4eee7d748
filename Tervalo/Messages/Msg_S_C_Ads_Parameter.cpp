#include "Tervalo/Messages/Msg_S_C_Ads_Parameter.h"

// Taken and kept as it is; nothing acts on it.
bool Msg_S_C_Ads_Parameter::ProcessMsg() { return true; }
