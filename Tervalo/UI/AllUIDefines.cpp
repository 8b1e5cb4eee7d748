#include "Tervalo/UI/AllUIDefines.h"

#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"

#include "Stage/core/VirtualOverride.h"

AllUIDefines::AllUIDefines() {
    for (const AllUIRegistration& row : AllUIRegistrations()) m_dic.Add(row.number, std::string(row.root));
    RegisterAllLogics();
}

AllUIDefines::~AllUIDefines() = default;

void AllUIDefines::RegisterAllLogics() {
    for (const AllUIRegistration& row : AllUIRegistrations()) {
        if (m_dicLogics.ContainsKey(row.number)) continue;
        std::unique_ptr<Logic> logic = row.create();
        logic->InitLogic(row.root);
        m_dicLogics.Add(row.number, logic.get());
        // The frame pass visits only the controllers with frame work of their own.
        static const Logic base(eUI_None);
        if (stage::OverridesVirtual(*logic, base, &Logic::UpdateUI)) m_updating.push_back(logic.get());
        m_logics.push_back(std::move(logic));
    }
    CloseAllUI();
}

eAllUIs AllUIDefines::GetType(const std::string& strName) const {
    if (strName.empty()) return eUI_None;
    for (const auto& entry : m_dic) {
        if (entry.second == strName) return entry.first;
    }
    return eUI_None;
}

std::string AllUIDefines::GetName(eAllUIs uiType) const {
    std::string name;
    m_dic.TryGetValue(uiType, name);
    return name;
}

Logic* AllUIDefines::GetLogic(eAllUIs uiType) const {
    Logic* logic = nullptr;
    m_dicLogics.TryGetValue(uiType, logic);
    return logic;
}

bool AllUIDefines::ChangeTo(eAllUIs from, eAllUIs to) {
    Logic* source = GetLogic(from);
    Logic* target = GetLogic(to);
    if (source == nullptr || target == nullptr) return false;
    source->SetVisible(false);
    target->SetVisible(true);
    return true;
}

void AllUIDefines::SetUIVisable(eAllUIs uiType, bool bVisible) {
    if (Logic* logic = GetLogic(uiType)) logic->SetVisible(bVisible);
}

void AllUIDefines::CloseAllUI() {
    for (const auto& logic : m_logics) logic->SetVisible(false);
}

void AllUIDefines::Update(float fTime, float fDTime) {
    for (Logic* logic : m_updating) logic->UpdateUI(fTime, fDTime);
}
