#pragma once
// The one list of process-wide state that tests put back between cases.
// Every holder (a manager's one instance, a HostSlot, a table's statics)
// registers its reset the first time it is used:
//   if (!slot) { slot = std::make_unique<T>(); ResetRegistry::Register(&T::ResetInstance); }
// and ResetAll() runs the registered resets, the latest registered first
// (what was made later may lean on what was made before, as statics do at
// exit), then forgets them: the next use of a holder registers it again.
// Registering a reset already waiting is ignored.
//
// A value that tests write directly (a public static) has no first use to
// hook: its owner keeps a standing reset (Keep) that every ResetAll runs
// after the others and never forgets.
//
// The running client never calls ResetAll; registering costs a look-up the
// first time a holder is made.

#include <cstddef>

class ResetRegistry {
public:
    using Reset = void (*)();

    static void Register(Reset reset);
    static void Keep(Reset reset);
    // Keep, in the form of a file's initialiser:
    //   [[maybe_unused]] const bool kGlobleConfigReset = ResetRegistry::Standing(&GlobleConfig::ResetToDefaults);
    static bool Standing(Reset reset) {
        Keep(reset);
        return true;
    }
    // A process-wide value that tests fill directly (a row of callbacks the
    // owner fills at start-up), put back to a fresh T by every ResetAll from
    // the start. One value per type.
    template <class T>
    static T& StandingValue() {
        static T value;
        [[maybe_unused]] static const bool reset = Standing([] { value = T{}; });
        return value;
    }
    // A holder made while the resets run (one reset's owner asking another
    // holder) is in use again: it stays registered for the next ResetAll.
    static void ResetAll();

    static bool IsRegistered(Reset reset);
    // The resets waiting, standing ones included.
    static std::size_t Count();
};
