/*
 * Builds the sub-screens of the main UI. OnCreated runs InitData on the regions, which copies
 * embedded templates at once and queues the other names in waittingLoadUIs; LoadSubUIs then
 * requests the queued names, and OnSubUILoaded attaches a hidden copy and takes its name off the
 * queue. The callback that empties the queue shows the hidden copies together and calls
 * LoadedReport. All names are queued before the first request, so an early arrival cannot end the
 * wait too soon.
 */
#include "Tervalo/UI/UIGameMainUI.h"

#include <algorithm>

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The template's name with every "ui_" taken out.
std::string WithoutPrefix(std::string name) {
    // "ui_shop_ui_list" becomes "shop_list". The search goes on from the erased place, so a prefix
    // formed by the joined halves stays: "uui_i_x" gives "ui_x".
    for (std::size_t at = name.find("ui_"); at != std::string::npos; at = name.find("ui_", at)) name.erase(at, 3);
    return name;
}

// A refused name as it can be logged: control characters become '?'.
std::string Printable(std::string name) {
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return name;
}

}  // namespace

std::string UIGameMainUI::ResourceName(std::string_view objName) { return "ui_" + stage::ToLowerAscii(objName); }

bool UIGameMainUI::IsSafeName(std::string_view objName) {
    if (objName.find('/') != std::string_view::npos || objName.find('\\') != std::string_view::npos ||
        objName.find("..") != std::string_view::npos) {
        return false;
    }
    // Compared as unsigned char, because bytes from 0x80 up, as in UTF-8 names, would be negative
    // where char is signed and so be refused.
    return std::none_of(objName.begin(), objName.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

void UIGameMainUI::ReadSettings(const stage::SettingsReader& s) {
    for (std::size_t i = 0; i < kRegionNames.size(); ++i) {
        // Emptied first, so a second read does not keep a region the new settings lack.
        m_Regions[i].reset();
        if (s.Has(kRegionNames[i])) m_Regions[i] = CustomUIMain::Read(s.Nested(kRegionNames[i]));
    }
}

void UIGameMainUI::VisitReferences(stage::ReferenceVisitor& v) {
    for (auto& region : m_Regions) {
        if (region) v.Visit(region->m_ParentObj);
    }
    v.Visit(TempChildUI);
    for (stage::NodeRef& obj : waittingLoadUIObjs) v.Visit(obj);
}

void UIGameMainUI::OnCreated() {
    GameData::GetInstance().UpdateCameraOrthographicSize();
    // The UI hangs under a scene object that may carry a body; the screens
    // must not fall with it.
    if (stage::SceneNode* parent = Node() ? Node()->Parent() : nullptr) {
        if (auto* body = parent->GetComponent<stage::PhysicsBody>()) stage::World::GetInstance().Destroy(body);
    }
    // The regions come first, since LoadSubUIs works from the names they queue.
    for (std::size_t i = 0; i < m_Regions.size(); ++i) InitData(Region(i));
    LoadSubUIs();
}

// TempChildUI ends as the result of the last copy attached here, or empty when there was none.
void UIGameMainUI::InitData(CustomUIMain* customUI) {
    TempChildUI = {};
    if (!customUI || !customUI->m_ParentObj || customUI->m_ChildUI.empty()) return;
    for (CustomUIObject& entry : customUI->m_ChildUI) {
        if (entry.ObjPrefab) {
            TempChildUI = stage::NodeRef(AttachCopy(*customUI, *entry.ObjPrefab, entry.ObjName, true));
        } else {
            CollectNamed(entry.ObjName);
        }
    }
}

void UIGameMainUI::CollectNamed(const std::string& name) {
    if (!IsSafeName(name)) {
        stage::LogSink::Write(stage::LogLevel::Error, "UIGameMainUI: the sub-screen name \"" + Printable(name) +
                                                          "\" is refused");
        return;
    }
    // A name without a catalogue entry is not queued: no load could answer it, and the queue would
    // never empty.
    if (!ResInfosResource::GetResInfo(ResourceName(name), false)) return;
    if (std::find(waittingLoadUIs.begin(), waittingLoadUIs.end(), name) == waittingLoadUIs.end()) {
        waittingLoadUIs.push_back(name);
    }
}

void UIGameMainUI::LoadSubUIs() {
    // Held weakly, so a load that arrives after this component is gone is ignored.
    const std::weak_ptr<stage::NodeComponent> self = weak_from_this();
    const ResourceLoadedCallBack callback([self](const std::shared_ptr<Resource>& res) {
        if (auto alive = self.lock()) static_cast<UIGameMainUI&>(*alive).OnSubUILoaded(res);
    });
    // A copy: a load that settles at once changes the list.
    const std::vector<std::string> names = waittingLoadUIs;
    for (const std::string& name : names) {
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(ResourceName(name), false);
        if (info && ResourceManagerFactory::LoadResource(info, callback)) continue;
        // Nothing would ever arrive for it.
        stage::LogSink::Write(stage::LogLevel::Error, "UIGameMainUI: the sub-screen " + name + " cannot be loaded");
        // Looked up again rather than erased by position, because callbacks during this loop may
        // already have shortened the list.
        const auto it = std::find(waittingLoadUIs.begin(), waittingLoadUIs.end(), name);
        if (it != waittingLoadUIs.end()) waittingLoadUIs.erase(it);
    }
    // With nothing queued no callback will come, so the report is made here.
    if (waittingLoadUIs.empty()) ReportOnce();
}

void UIGameMainUI::OnSubUILoaded(const std::shared_ptr<Resource>& res) {
    if (!res) return;
    const std::shared_ptr<stage::Asset> asset =
        Resource::IsLoadLocalRes() ? res->GetAsset_NoPack() : res->GetLoadedAsset();
    // An asset that is missing or not a node template attaches nothing, but the steps below still
    // run so that the queue can empty.
    if (auto tmpl = std::dynamic_pointer_cast<const stage::NodeTemplate>(asset)) InitData(tmpl);
    // Each sub-screen is copied once, so its template goes back: a screen
    // would otherwise be held twice, as the template and as its copy.
    if (!res->GiveBackAsset()) res->UnloadAssetBundle();
    const std::string record = res->GetResInfo() ? res->GetResInfo()->strName : std::string();
    // The record carries the resource name and the queue the name as the asset spells it, so each
    // queued name is converted first: "BagPanel" matches the record "ui_bagpanel".
    const auto it = std::find_if(waittingLoadUIs.begin(), waittingLoadUIs.end(),
                                 [&](const std::string& name) { return ResourceName(name) == record; });
    if (res->IsFailed()) {
        stage::LogSink::Write(stage::LogLevel::Error, "UIGameMainUI: the sub-screen " + record + " failed to load");
    }
    // A failed load leaves the queue too, so one broken screen does not hold back the others.
    if (it != waittingLoadUIs.end()) waittingLoadUIs.erase(it);
    if (waittingLoadUIs.empty()) ActiveAllUI();
}

void UIGameMainUI::InitData(const std::shared_ptr<const stage::NodeTemplate>& ObjPrefab) {
    // The first region with a free matching entry takes the template, in the order of
    // kRegionNames.
    for (std::size_t i = 0; i < m_Regions.size(); ++i) {
        if (AddChild(Region(i), ObjPrefab)) return;
    }
    // Reached when no region had a free entry of that name; the text means "node not found".
    stage::LogSink::Write(stage::LogLevel::Error, "没找到节点");
}

bool UIGameMainUI::AddChild(CustomUIMain* customUI, const std::shared_ptr<const stage::NodeTemplate>& ObjPrefab) {
    TempChildUI = {};
    if (!customUI || !customUI->m_ParentObj || customUI->m_ChildUI.empty() || !ObjPrefab) return false;
    const std::string name = WithoutPrefix(ObjPrefab->Name());
    for (CustomUIObject& entry : customUI->m_ChildUI) {
        // Entries with an embedded template were attached by the other InitData, and loaded ones
        // are taken. The comparison is case-sensitive: a template named "ui_Bag" fills the entry
        // "Bag" but not "bag".
        if (entry.ObjPrefab || entry.Loaded || entry.ObjName != name) continue;
        entry.Loaded = true;
        stage::SceneNode* copy = AttachCopy(*customUI, *ObjPrefab, entry.ObjName, false);
        waittingLoadUIObjs.emplace_back(copy);
        TempChildUI = stage::NodeRef(copy);
        return true;
    }
    return false;
}

stage::SceneNode* UIGameMainUI::AttachCopy(CustomUIMain& region, const stage::NodeTemplate& tmpl,
                                           const std::string& name, bool active) {
    stage::SceneNode* copy = stage::World::GetInstance().AddChild(region.m_ParentObj.Get(), tmpl);
    if (!copy) return nullptr;
    copy->SetName(name);
    // The copy takes the local position of the template's root, so it keeps that offset under the
    // region's parent.
    copy->GetPlacement().SetLocalPosition(tmpl.Root().GetPlacement().LocalPosition());
    if (!active) copy->SetActive(false);
    return copy;
}

void UIGameMainUI::ActiveAllUI() {
    for (const stage::NodeRef& obj : waittingLoadUIObjs) {
        // A reference may be empty, since AddChild stores the result of AttachCopy even when no
        // copy was made.
        if (stage::SceneNode* n = obj.Get()) n->SetActive(true);
    }
    ReportOnce();
}

void UIGameMainUI::ReportOnce() {
    if (m_bReported) return;
    // Set before the call, so a report that leads back here does not run twice.
    m_bReported = true;
    if (const auto& report = LoadedReport()) report();
}

HubRow<void()>& UIGameMainUI::LoadedReport() {
    static HubRow<void()> report{"UIGameMainUI.LoadedReport"};
    // Tests fill the row directly, so its reset stands from the start.
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { report = nullptr; });
    return report;
}

void UIGameMainUI::CreateFightCoroutine(stage::Routine pCall) {
    StopFightCoroutine();
    routineFight = StartRoutine(std::move(pCall));
}

void UIGameMainUI::StopFightCoroutine() {
    // Zero stands for no routine held; HasFightCoroutine reads it the same way.
    if (routineFight == 0) return;
    StopRoutine(routineFight);
    routineFight = 0;
}
