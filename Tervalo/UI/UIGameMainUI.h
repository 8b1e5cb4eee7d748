#pragma once
// The container on the main UI object's root. It divides the screen into
// ten regions, builds the sub-screens the asset holds as templates at once,
// loads the named ones ("ui_" + the lower-cased name, through the resource
// catalogue only), attaches each under the first region that names it,
// hidden, and once the last has arrived shows them all and reports to the
// start-up chain (GameLaunch.OnUIInstantiateComplete), exactly once. It
// also holds the server fight's routine.
//
// Settings: one object per region under its field name (m_ModuleUI …
// m_CenterUI), each read by CustomUIMain::Read.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/routine/Routine.h"
#include "Stage/routine/RoutineHost.h"
#include "Stage/scene/NodeComponent.h"
#include "Tervalo/UI/CustomUIMain.h"
#include "Utilites/Core/HubRow.h"

class Resource;

class UIGameMainUI : public stage::CopyableComponent<UIGameMainUI> {
public:
    // The regions' field names, in the order of every walk over them.
    static constexpr std::array<std::string_view, 10> kRegionNames{
        "m_ModuleUI", "m_RightBottomUI", "m_LeftBottomUI", "m_LeftTopUI", "m_RightTopUI",
        "m_BottomUI", "m_TopUI",         "m_AllTipsUI",    "m_MainUI",    "m_CenterUI"};

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    // The creation step: the UI cameras' size, the parent's physics body
    // away, the regions, the loads.
    void OnCreated() override;

    void InitData(CustomUIMain* customUI);
    void LoadSubUIs();
    void OnSubUILoaded(const std::shared_ptr<Resource>& res);
    void InitData(const std::shared_ptr<const stage::NodeTemplate>& ObjPrefab);
    bool AddChild(CustomUIMain* customUI, const std::shared_ptr<const stage::NodeTemplate>& ObjPrefab);
    void ActiveAllUI();

    // Stops the routine held, if any, and starts this one.
    void CreateFightCoroutine(stage::Routine pCall);
    void StopFightCoroutine();

    // A region by its place in kRegionNames; null when the asset has none.
    CustomUIMain* Region(std::size_t index) { return m_Regions[index] ? &*m_Regions[index] : nullptr; }
    void SetRegion(std::size_t index, std::optional<CustomUIMain> region) { m_Regions[index] = std::move(region); }
    const std::vector<std::string>& WaittingLoadUIs() const { return waittingLoadUIs; }
    const std::vector<stage::NodeRef>& WaittingLoadUIObjs() const { return waittingLoadUIObjs; }
    stage::SceneNode* GetTempChildUI() const { return TempChildUI.Get(); }
    bool HasFightCoroutine() const { return routineFight != 0; }

    // "ui_" + the name in ASCII lower case: the resource of a sub-screen.
    static std::string ResourceName(std::string_view objName);
    // A sub-screen name may not make a path: no "/", "\", "..", NUL or
    // control character.
    static bool IsSafeName(std::string_view objName);
    // The launch chain's step once the screens are loaded and active
    // (GameLaunch.OnUIInstantiateComplete), filled by the launch chain at
    // start-up (GameLaunch::InstallAnswers); empty, the report goes nowhere.
    static HubRow<void()>& LoadedReport();

private:
    stage::SceneNode* AttachCopy(CustomUIMain& region, const stage::NodeTemplate& tmpl, const std::string& name,
                                 bool active);
    void CollectNamed(const std::string& name);
    void ReportOnce();

    std::array<std::optional<CustomUIMain>, 10> m_Regions;
    stage::NodeRef TempChildUI;
    std::vector<std::string> waittingLoadUIs;
    std::vector<stage::NodeRef> waittingLoadUIObjs;
    stage::RoutineHost::Id routineFight = 0;
    bool m_bReported = false;
};
