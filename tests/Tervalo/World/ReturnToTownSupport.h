#pragma once
// The returns to town (request 53) waiting in the outgoing queue, each with
// its four flags (died, silver, stuck, advert) as "0"/"1" in order.

#include <string>
#include <vector>

#include "Tervalo/Messages/Msg_C_S_ReturnMainCity.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"

namespace returntest {

inline std::vector<std::string> QueuedReturnFlags() {
    std::vector<std::string> out;
    for (const Msg_C_S_ReturnMainCity* m : flowtest::QueuedRequests<Msg_C_S_ReturnMainCity>()) {
        Msg_C_S_ReturnMainCity copy = *m;
        copy.WriteJson();
        out.push_back(copy.strJ1.Value() + copy.strJ2.Value() + copy.strJ3.Value() + copy.strJ4.Value());
    }
    return out;
}

}  // namespace returntest
