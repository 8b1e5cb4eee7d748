#include "Tervalo/UI/UIEffectCtrl.h"

#include <algorithm>

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/VirtualOverride.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr const char* kMissingRes = "UIEffect资源不存在，名字：";

float Now() { return stage::FrameClock::GetInstance().UnscaledTime(); }

void ForgetShown(const UIEffectCtrl* effect) {
    std::vector<UIEffectCtrl*>& shown = UIEffectCtrl::ShownEffects();
    shown.erase(std::remove(shown.begin(), shown.end(), effect), shown.end());
    std::vector<UIEffectCtrl*>& stepped = UIEffectCtrl::SteppedEffects();
    stepped.erase(std::remove(stepped.begin(), stepped.end(), effect), stepped.end());
}

std::shared_ptr<ResInfo> Catalogued(const std::string& name) {
    std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(name, true);
    if (!info) DebugCustom::LogError(kMissingRes + name);
    return info;
}

// The particle systems of the object and its active descendants.
std::vector<stage::ParticleEmitter*> Particles(stage::SceneNode& obj) {
    return obj.GetComponentsInChildren<stage::ParticleEmitter>(false);
}

}  // namespace

void UIEffectCtrl::ReadSettings(const stage::SettingsReader& s) {
    tex = s.GetNodeRef("tex");
    strResName = s.GetString("strResName", strResName);
    offset = s.GetVector3("offset", offset);
    UIEffectScale = s.GetVector3("UIEffectScale", UIEffectScale);
    bControl = s.GetBool("bControl", bControl);
    fLifeTime = s.GetFloat("fLifeTime", fLifeTime);
    filterMode = s.GetInt("filterMode", filterMode);
    fCameraSize = s.GetFloat("fCameraSize", fCameraSize);
    nRenderInLayer = s.GetInt("nRenderInLayer", nRenderInLayer);
}

void UIEffectCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(tex);
    v.Visit(m_UIEffect);
    v.Visit(m_particleSystem);
}

void UIEffectCtrl::StartEffect() {
    if (!GlobleConfig::m_bInitCsvOk) {
        bLoaded = false;
        return;
    }
    if (strResName.empty()) return;
    bLoaded = true;
    const std::shared_ptr<ResInfo> info = Catalogued(strResName);
    if (!info) return;
    // The component may be gone before the load arrives.
    std::weak_ptr<NodeComponent> self = weak_from_this();
    ResourceManagerFactory::LoadResource(info, [self](const std::shared_ptr<Resource>& res) {
        if (auto alive = std::static_pointer_cast<UIEffectCtrl>(self.lock()); alive && !alive->IsDestroyed()) {
            alive->OnLoadUIEffectRes(res);
        }
    });
    fCurLifeTime = Now() + fLifeTime;
    fDelayLifeTime = Now() + fLifeTime / 10.0f;
}

void UIEffectCtrl::OnLoadUIEffectRes(const std::shared_ptr<Resource>& res) {
    stage::SceneNode* host = tex.Get();
    if (host == nullptr) {
        DebugCustom::LogError("OnLoadUIEffectRes tex == null");
        return;
    }
    // A late load of an older name, or a second load, is dropped.
    if (!res || !res->GetResInfo() || !stage::EqualsIgnoreCaseAscii(res->GetResInfo()->strName, strResName) ||
        IsHaveEffect()) {
        return;
    }
    stage::SceneNode* effect = res->Instantiate();
    if (effect != nullptr) {
        effect->SetParent(host, false);
        effect->GetPlacement().SetLocalPosition(offset);
        effect->GetPlacement().SetLocalScale(UIEffectScale);
        m_particleSystem = stage::ComponentRef<stage::ParticleEmitter>(
            effect->GetComponentInChildren<stage::ParticleEmitter>(false));
        const int layer = host->Layer();
        const bool kept = std::find(std::begin(kKeptLayers), std::end(kKeptLayers), layer) != std::end(kKeptLayers);
        SetLayer(*effect, kept ? layer : kEffectLayer);
        SetEffectScale(*effect);
        SetEffectRenderOrder(*effect, nRenderInLayer);
    }
    m_UIEffect = stage::NodeRef(effect);
    m_pShownResInfo = res->GetResInfo();
    ShownEffects().push_back(this);
    // Only a controlled effect moves in the hub's step (or a class with a
    // step of its own): the others are never visited there.
    // Never destroyed, as the lists: a component made at start-up only to
    // compare tables of virtual functions with.
    static const UIEffectCtrl& plain = *new UIEffectCtrl();
    if (bControl || stage::OverridesVirtual(*this, plain, &UIEffectCtrl::UpdateEffectScale))
        SteppedEffects().push_back(this);
}

void UIEffectCtrl::SetLayer(stage::SceneNode& obj, int layer) { obj.SetLayerRecursively(layer); }

void UIEffectCtrl::SetEffectScale(stage::SceneNode& obj) {
    const float x = UIEffectScale.x;
    if (x == 1.0f) return;
    for (stage::ParticleEmitter* p : Particles(obj)) p->SetStartSizeMultiplier(p->StartSizeMultiplier() * x);
}

void UIEffectCtrl::SetEffectRenderOrder(stage::SceneNode& obj, int order) {
    for (stage::ParticleEmitter* p : Particles(obj)) {
        auto* renderer = p->Node()->GetComponent<stage::SurfaceRenderer>();
        if (renderer != nullptr && renderer->Enabled()) renderer->SetSortingOrder(order);
    }
}

void UIEffectCtrl::EndEffect() {
    if (strResName.empty()) return;
    SetEnabled(false);
    if (!m_UIEffect) return;
    const std::shared_ptr<ResInfo> info = std::move(m_pShownResInfo);
    m_pShownResInfo.reset();
    if (info) ResourceManagerFactory::UnLoadResource(info);
    if (stage::World* world = GetWorld()) world->Destroy(m_UIEffect.Get());
    m_UIEffect = {};
    m_particleSystem = {};
    if (m_bClearResName) strResName.clear();
    ForgetShown(this);
}

void UIEffectCtrl::OnFrame() {
    if (!bLoaded) StartEffect();
}

void UIEffectCtrl::OnLateFrame() {
    if (fLifeTime <= 0.0f || fCurLifeTime >= Now() || !m_UIEffect) return;
    SetEnabled(false);  // ends the effect
    if (m_pPlayComplateCallFun) m_pPlayComplateCallFun();
}

void UIEffectCtrl::OnDestroyed() {
    // The hub must not step a controller that is gone.
    ForgetShown(this);
}

void UIEffectCtrl::AddCenterRes(const std::string& strName, float fShowTime) {
    m_bClearResName = true;
    if (strName.empty() || strName == strResName) return;
    EndEffect();
    SetEnabled(false);
    strResName = strName;
    fLifeTime = fShowTime;
    SetEnabled(true);
}

void UIEffectCtrl::UpdateEffectScale(float /*fTime*/) {
    // The flag first: most shown effects run on their own, and resolving
    // the emitter's reference costs each of them a lookup every frame.
    if (!bControl) return;
    stage::ParticleEmitter* p = m_particleSystem.Get();
    if (p == nullptr) return;
    p->Simulate(stage::FrameClock::GetInstance().UnscaledDeltaTime(), true, false);
}

bool UIEffectCtrl::IsInDelayTime() const { return fDelayLifeTime < Now(); }

bool UIEffectCtrl::IsHaveEffect() const {
    const std::vector<UIEffectCtrl*>& shown = ShownEffects();
    return std::find(shown.begin(), shown.end(), this) != shown.end();
}

std::vector<UIEffectCtrl*>& UIEffectCtrl::ShownEffects() {
    // Never destroyed: the world's nodes, destroyed at the process's exit
    // after the function statics, still end their effects through it.
    static std::vector<UIEffectCtrl*>& shown = *new std::vector<UIEffectCtrl*>();
    // Tests write the list directly, so its reset stands from the start.
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { shown.clear(); });
    return shown;
}

std::vector<UIEffectCtrl*>& UIEffectCtrl::SteppedEffects() {
    static std::vector<UIEffectCtrl*>& stepped = *new std::vector<UIEffectCtrl*>();
    [[maybe_unused]] static const bool reset = ResetRegistry::Standing([] { stepped.clear(); });
    return stepped;
}

void UIEffectCtrl::StepShown(float fTime) {
    for (UIEffectCtrl* effect : SteppedEffects()) {
        if (effect != nullptr) effect->UpdateEffectScale(fTime);
    }
}
