#pragma once
// The resource numbers of the shared marker effects, filled by the load
// chain as the effects load (NecessaryResDispatch in the hub); 0 until then.
// The creatures and the pointer read them.

#include <cstdint>
#include "Utilites/Core/ResetRegistry.h"

struct ShowId {
    static inline std::uint32_t Player_Replace_Effect = 0;
    static inline std::uint32_t Mouse_Show_Target_Effect = 0;
    static inline std::uint32_t Mouse_Show_Target_EffectEnemy = 0;
    static inline std::uint32_t Mouse_Show_Target_Task = 0;
    static inline std::uint32_t TaskComplete_Effect = 0;
    static inline std::uint32_t TaskAccept_Effect = 0;
    static inline std::uint32_t TaskReceive_Effect = 0;
    static inline std::uint32_t SectsTaskComplete_Effect = 0;
    static inline std::uint32_t SectsTaskAccept_Effect = 0;
    static inline std::uint32_t SectsTaskReceive_Effect = 0;
    static inline std::uint32_t SlideTaskAccept_Effect = 0;

    // Tests only.
    static void ResetStatics();
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kShowIdStandingReset = ResetRegistry::Standing(&ShowId::ResetStatics);
