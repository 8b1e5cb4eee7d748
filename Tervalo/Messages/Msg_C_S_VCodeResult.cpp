#include "Tervalo/Messages/Msg_C_S_VCodeResult.h"

#include <cstddef>

#include "Utilites/Net/JasonMsgProcess.h"

// The answer array is as long as the answer list, but only its first six
// places carry the answers; the places after them go out as 0.
void Msg_C_S_VCodeResult::WriteJson() {
    constexpr std::size_t kCarried = 6;
    std::vector<int32_t> answers(lstResult.size(), 0);
    for (std::size_t i = 0; i < answers.size() && i < kCarried; ++i) answers[i] = lstResult[i];
    strJ1 = std::move(answers);
    JasonMsgProcess::WriteJasonSlot(strJ2, nType);
    JasonMsgProcess::WriteJasonSlot(strJ3, bUseShock);
}
