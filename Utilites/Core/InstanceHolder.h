#pragma once
// The one instance of a manager class T, made on first use:
//   class SoundManager : public Singleton, public InstanceHolder<SoundManager>
// gives SoundManager::GetInstance() and, for tests, ResetInstance(), after
// which the next GetInstance() makes a fresh one (ResetRegistry::ResetAll
// runs it for every instance made). T needs a public default constructor.

#include <memory>

#include "Utilites/Core/ResetRegistry.h"

template <class T>
class InstanceHolder {
public:
    static T& GetInstance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            // After the constructor: what T made on its way is reset after T.
            ResetRegistry::Register(&ResetInstance);
        }
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};
