#include "Tervalo/UI/AllUIDefines.h"

#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"

#include "Stage/core/VirtualOverride.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

AllUIDefines* s_current = nullptr;
bool s_bHubInited = false;

// A test's reset leaves no registry and a hub not set up.
[[maybe_unused]] const bool kAllUIDefinesStandingReset = ResetRegistry::Standing(+[] {
    s_current = nullptr;
    s_bHubInited = false;
});

}  // namespace

AllUIDefines::AllUIDefines() {
    for (const AllUIRegistration& row : AllUIRegistrations()) m_dic.Add(row.number, std::string(row.root));
    RegisterAllLogics();
}

AllUIDefines::AllUIDefines(Lent) {}

AllUIDefines::~AllUIDefines() {
    if (s_current == this) s_current = nullptr;
    // The controllers go after this table: none reports to it any more.
    for (FrameEntry& entry : m_updating) entry.logic->m_pFrameOwner = nullptr;
}

void AllUIDefines::Lend(eAllUIs uiType, Logic* logic) {
    TakeBack(uiType);
    if (logic != nullptr) m_dicLogics.Add(uiType, logic);
}

void AllUIDefines::TakeBack(eAllUIs uiType) { m_dicLogics.Remove(uiType); }

AllUIDefines* AllUIDefines::Current() { return s_current; }
void AllUIDefines::SetCurrent(AllUIDefines* registry) { s_current = registry; }

Logic* AllUIDefines::Find(eAllUIs uiType) { return s_current != nullptr ? s_current->GetLogic(uiType) : nullptr; }

bool AllUIDefines::IsHubInited() { return s_bHubInited; }
void AllUIDefines::SetHubInited(bool bInited) { s_bHubInited = bInited; }

void AllUIDefines::RegisterAllLogics() {
    for (const AllUIRegistration& row : AllUIRegistrations()) {
        if (m_dicLogics.ContainsKey(row.number)) continue;
        std::unique_ptr<Logic> logic = row.create();
        logic->InitLogic(row.root);
        m_dicLogics.Add(row.number, logic.get());
        // The frame pass visits only the controllers with frame work of their own.
        static const Logic base(eUI_None);
        if (stage::OverridesVirtual(*logic, base, &Logic::UpdateUI)) {
            logic->m_pFrameOwner = this;
            m_updating.push_back(FrameEntry{logic.get(), logic->HasFrameWork()});
        }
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
    // By index and reading each flag when its turn comes: an UpdateUI may
    // show a later screen (which is then visited) or hide itself.
    for (std::size_t i = 0; i < m_updating.size(); ++i) {
        if (m_updating[i].work) m_updating[i].logic->UpdateUI(fTime, fDTime);
    }
}

void AllUIDefines::FrameWorkChanged(const Logic& logic) noexcept {
    for (FrameEntry& entry : m_updating) {
        if (entry.logic == &logic) entry.work = logic.HasFrameWork();
    }
}
