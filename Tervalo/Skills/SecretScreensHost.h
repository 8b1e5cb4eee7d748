#pragma once
// What the secret hub asks of the skill and secret draw screen, which comes
// later: its page set to the secret draws before the hub opens it. The base
// answers as a game without that screen: nothing is set. The game installs
// its answer (SecretScreensHostSlot::Set), tests a double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class SecretScreensHost {
public:
    virtual ~SecretScreensHost() = default;
    // TenConSkillLogic.CurShowType.
    virtual void SetTenConShowType(std::int32_t /*nType*/) {}
};

using SecretScreensHostSlot = HostSlot<SecretScreensHost>;
