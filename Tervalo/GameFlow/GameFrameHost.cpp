#include "Tervalo/GameFlow/GameFrameHost.h"

#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"

GameFrameHost::GameFrameHost() = default;

GameFrameHost::~GameFrameHost() = default;

void GameFrameHost::InputInit() {
    // The mouse and hot-key managers are driven by InputMgr.Update, not by
    // the registry's passes; the map points take part in them.
    struct Entry {
        const char* name;
        bool autoUpdate;
    };
    constexpr Entry entries[] = {
        {SingletonName::s_MouseMgr, false}, {SingletonName::s_KeyMgr, false}, {SingletonName::s_GamePointMgr, true}};
    for (std::size_t i = 0; i < m_inputPlaceholders.size(); ++i) {
        if (!m_inputPlaceholders[i]) m_inputPlaceholders[i] = std::make_unique<Singleton>(entries[i].autoUpdate);
        SingletonManager::GetInstance().AddSingleton(entries[i].name, m_inputPlaceholders[i].get());
    }
}

void GameFrameHost::InputUpdate(float, float) {}
void GameFrameHost::DestroyInputManagers() {}
void GameFrameHost::UIUpdate(float, float) {}
void GameFrameHost::ExitSave() {}
bool GameFrameHost::HasMainRole() { return false; }
stage::Vector3 GameFrameHost::MainRolePosition() { return stage::Vector3(0.0f); }
void GameFrameHost::ChangeMapIDAndPos(int, const stage::Vector3&) {}
void GameFrameHost::ClearMainRole() {}
void GameFrameHost::LoadFightAttributeNames() {}
void GameFrameHost::InstallSceneAnimationInterface() {}
void GameFrameHost::RegisterAllStateFunc() {}
void GameFrameHost::InitAnimatorIds() {}
void GameFrameHost::SetQuadtreeRadius(float) {}
