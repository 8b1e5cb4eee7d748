#pragma once
// Installs one recording double in every seam of the login conversation it
// implements, so that a test sees the operations of the main role and of the
// screens in one ordered list; ClearLoginSeams puts the bases back.

#include <memory>
#include <type_traits>

#include "Tervalo/Account/ILoginLogic.h"
#include "Tervalo/Account/LoginNetHost.h"
#include "Utilites/Core/HostSlot.h"

namespace logintest {

template <class I, class T>
void InstallIf(const std::shared_ptr<T>& host) {
    if constexpr (std::is_base_of_v<I, T>) HostSlot<I>::Set(host);
}

template <class T>
void InstallLoginSeams(const std::shared_ptr<T>& host) {
    InstallIf<LoginNetHost>(host);
    InstallIf<ILoginLogic>(host);
}

inline void ClearLoginSeams() {
    HostSlot<LoginNetHost>::Set(nullptr);
    HostSlot<ILoginLogic>::Set(nullptr);
}

}  // namespace logintest
