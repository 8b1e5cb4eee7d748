#pragma once
// The one instance of a manager class T, made on first use:
//   class SoundManager : public Singleton, public InstanceHolder<SoundManager>
// gives SoundManager::GetInstance() and, for tests, ResetInstance(), after
// which the next GetInstance() makes a fresh one. T needs a public default
// constructor.

#include <memory>

template <class T>
class InstanceHolder {
public:
    static T& GetInstance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};
