#pragma once
// A particle effect shown inside a screen: loaded by resource name, placed
// under its host with an offset and a scale, put on the host's render layer
// (or the UI effect layer) and order, played for a set time of real time and
// unloaded again. Switching the component on starts it, switching it off
// ends it. While shown, the controller stands in the list of shown effects,
// which the logic hub advances each frame (StepShown, UpdateEffectScale).
//
// Settings: tex (node), strResName, offset, UIEffectScale, bControl,
// fLifeTime, filterMode, fCameraSize, nRenderInLayer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/scene/NodeComponent.h"

class Resource;
class ResInfo;

class UIEffectCtrl : public stage::CopyableComponent<UIEffectCtrl> {
public:
    // A host on one of these layers keeps its layer for the effect.
    static constexpr int kKeptLayers[] = {25, 26, 27, 23, 15, 0};
    static constexpr int kEffectLayer = 20;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnEnabled() override { StartEffect(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override { EndEffect(); }
    void OnDestroyed() override;

    void EndEffect();
    // Nothing for an empty name or the one already shown; otherwise the old
    // effect ends and the new one plays for fShowTime seconds.
    void AddCenterRes(const std::string& strName, float fShowTime);
    // The hub's per-frame advance: a controlled effect moves by the real
    // frame time, whatever the game's time scale.
    virtual void UpdateEffectScale(float fTime);
    // The shown effects in the order they were shown (GameLogicManager's
    // listEffects): a controller adds itself once its effect has loaded and
    // leaves when it ends or is destroyed.
    static std::vector<UIEffectCtrl*>& ShownEffects();
    // Those of them whose step moves anything (bControl read when the effect
    // shows, or a class with its own UpdateEffectScale), in the same order.
    static std::vector<UIEffectCtrl*>& SteppedEffects();
    // Advances every stepped effect, in that order (a null entry is skipped):
    // the step of any other shown effect does nothing.
    static void StepShown(float fTime);
    bool IsPlaying() const { return static_cast<bool>(m_UIEffect); }
    bool IsInDelayTime() const;
    bool IsClearResName() const { return m_bClearResName; }
    void SetIsClearResName(bool bClear) { m_bClearResName = bClear; }
    void SetPlayComplateCallFun(std::function<void()> fn) { m_pPlayComplateCallFun = std::move(fn); }
    bool IsHaveEffect() const;

    void SetLayer(stage::SceneNode& obj, int layer);
    void SetEffectScale(stage::SceneNode& obj);
    void SetEffectRenderOrder(stage::SceneNode& obj, int order);

    stage::NodeRef tex;
    std::string strResName;
    stage::Vector3 offset{0.0f};
    stage::Vector3 UIEffectScale{1.0f};
    // Read when the effect shows (SteppedEffects): set it before.
    bool bControl = false;
    float fLifeTime = 0.0f;
    int filterMode = 0;
    float fCameraSize = 1.0f;
    int nRenderInLayer = 1;

    stage::SceneNode* Effect() const { return m_UIEffect.Get(); }
    bool Loaded() const { return bLoaded; }

private:
    void StartEffect();
    void OnLoadUIEffectRes(const std::shared_ptr<Resource>& res);

    std::function<void()> m_pPlayComplateCallFun;
    float fCurLifeTime = 0.0f;
    float fDelayLifeTime = 0.0f;
    bool bLoaded = true;
    stage::NodeRef m_UIEffect;
    stage::ComponentRef<stage::ParticleEmitter> m_particleSystem;
    bool m_bClearResName = false;
    // The catalogue entry the shown effect was loaded from: ending it
    // unloads that one without asking the catalogue again, which may be
    // gone when the scene is torn down at the program's exit.
    std::shared_ptr<ResInfo> m_pShownResInfo;
};
