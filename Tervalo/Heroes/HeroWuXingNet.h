#pragma once
// The comprehension training request (15, under the shared request lock)
// and its reply (1016): a success stores the hero's new comprehension and
// quality and recomputes it; a failure shows its tip. The lock is released
// on every reply. No state: one object, made by Instance() on first use.

#include <cstdint>

class MSG_S_C_AckOpeHeroWuXing;

class HeroWuXingNet {
public:
    static HeroWuXingNet& Instance();
    // Tests only: a fresh object, its reply handler unregistered.
    static void ResetInstance();
    // Registers the reply handler with the message router.
    static void Install();

    // The tip text of a failed reply; 0 for success.
    static std::int32_t ResultTip(std::int32_t nResult);

    // Nothing while the request lock is held.
    bool ReqOpeHeroWuXing(std::int64_t lOnlyID);
    bool ProcessMsg(MSG_S_C_AckOpeHeroWuXing& msg);

private:
    void AskOpeHeroWuXing(const MSG_S_C_AckOpeHeroWuXing& msg);
};
