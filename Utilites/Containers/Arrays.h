#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Utilites/Logging/DebugCustom.h"

class Arrays {
public:
    // `length` newly made default instances of T. A negative length gives an
    // empty array and a logged error.
    template <class T>
    static std::vector<T> InitializeWithDefaultInstances(int length) {
        if (length < 0) {
            DebugCustom::LogError("InitializeWithDefaultInstances: negative length " + std::to_string(length));
            return {};
        }
        std::vector<T> out;
        out.reserve(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) {
            out.emplace_back();
        }
        return out;
    }
};
