#pragma once

#include <cstdint>

// The input mode.
enum eVexaOperationMode : uint16_t {
    eVexaOperation_Normal = 0,
    eVexaOperation_Touch = 1,
    eVexaOperation_Max = 2,
};
