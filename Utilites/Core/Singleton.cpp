#include "Utilites/Core/Singleton.h"

#include "Utilites/Core/SingletonManager.h"

Singleton::Singleton(bool bAutoUpdate) noexcept : m_bAutoUpdate(bAutoUpdate) {}

Singleton::Singleton() noexcept : m_bAutoUpdate(false) {
    Singleton::InitData();
}

Singleton::~Singleton() {
    SingletonManager::ForgetSingleton(this);
}

void Singleton::SingletonBeforeUpdate(float, float) {}
void Singleton::SingletonUpdate(float, float) {}
void Singleton::SingletonAfterUpdate(float, float) {}
void Singleton::InitData() {}
void Singleton::UnInitData() {}
