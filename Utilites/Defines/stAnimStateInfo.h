#pragma once

#include <string>

#include "Utilites/Defines/eAnimStateType.h"

// One animation state: its number, its animator path and the hash of that path.
struct stAnimStateInfo {
    eAnimStateType type = eAnimStateType_Born;
    std::string m_strFullStateName;
    int m_iStateHashID = -1;
};
