#include "Tervalo/Messages/Msg_S_C_Control_Version.h"

// Registered so that the number is taken off the wire; nothing acts on it.
bool Msg_S_C_Control_Version::ProcessMsg() { return true; }
