/*
 * Keeps a manager's pass bits and tells the registry when they change or the manager is destroyed,
 * so its walk follows.
 */
#include "Utilites/Core/Singleton.h"

#include "Utilites/Core/SingletonManager.h"

Singleton::Singleton(bool bAutoUpdate) noexcept : m_bAutoUpdate(bAutoUpdate) {}

Singleton::Singleton() noexcept : m_bAutoUpdate(false) {
    Singleton::InitData();
}

Singleton::~Singleton() {
    SingletonManager::ForgetSingleton(this);
}

void Singleton::SetFrameWork(FramePass pass, bool bHasWork) noexcept {
    const auto bit = static_cast<std::uint8_t>(pass);
    const std::uint8_t now = bHasWork ? static_cast<std::uint8_t>(m_frameWork | bit)
                                      : static_cast<std::uint8_t>(m_frameWork & ~bit);
    if (now == m_frameWork) return;
    // Stored before the call, since the registry reads the bits back through HasFrameWork. Leaving
    // Update from 7 gives 7 & ~2 = 5.
    m_frameWork = now;
    SingletonManager::FrameWorkChanged(this);
}

void Singleton::SingletonBeforeUpdate(float, float) {}
void Singleton::SingletonUpdate(float, float) {}
void Singleton::SingletonAfterUpdate(float, float) {}
void Singleton::InitData() {}
void Singleton::UnInitData() {}
