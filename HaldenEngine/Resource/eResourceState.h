#pragma once
// The loading state of a resource.

#include <cstdint>

enum eResourceState : std::int32_t {
    eRS_Loading = 0,
    eRS_Loaded = 1,
    eRS_Failed = 2,
};

// "Loading", "Loaded" or "Failed", as the log lines name a state; the number
// for any other value.
const char* ResourceStateName(eResourceState state);
