#pragma once
// The static GetInstance of a controller: the registry's answer, cached once
// it is there; while it is empty the next call asks again.
//   class ShopLogic : public Logic, public LogicInstance<ShopLogic, eUI_Shop>
// ResetCaches (tests, with the registry) empties every controller's cache.

#include <cstdint>

#include "Tervalo/UI/Logic.h"
#include "Utilites/Core/ResetRegistry.h"

class LogicInstanceCaches {
public:
    static void ResetCaches() { ++Generation(); }

protected:
    static std::uint64_t& Generation() {
        static std::uint64_t generation = 1;
        return generation;
    }
};

template <class T, eAllUIs N>
class LogicInstance : public LogicInstanceCaches {
public:
    static T* GetInstance() {
        if (s_generation != Generation()) {
            s_instance = nullptr;
            s_generation = Generation();
        }
        if (s_instance == nullptr) {
            s_instance = dynamic_cast<T*>(Logic::FindLogicModule(N));
            // The cache points into the hub: a reset hub must empty it.
            if (s_instance != nullptr) ResetRegistry::Register(&ResetCaches);
        }
        return s_instance;
    }

private:
    static inline T* s_instance = nullptr;
    static inline std::uint64_t s_generation = 0;
};
