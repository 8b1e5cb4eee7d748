/*
 * Turns a loading state into static text; values outside the enumeration give "Unknown".
 */
#include "HaldenEngine/Resource/eResourceState.h"

const char* ResourceStateName(eResourceState state) {
    switch (state) {
        case eRS_Loading: return "Loading";
        case eRS_Loaded: return "Loaded";
        case eRS_Failed: return "Failed";
    }
    return "Unknown";
}
