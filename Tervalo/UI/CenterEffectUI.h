#pragma once
// The large celebration effects in the centre of the screen (level-up,
// intensify success, hero star, level-up success, revive success) and the
// name of the NPC selection effect. The main UI document places it and sets
// its resources, show times and effect control; the callers reach the one in
// the scene through the static operations, which do nothing before it has
// started. Each frame one queued type is handed to the control; a player
// level-up drops whatever was queued behind it. With nothing queued it rests
// out of the frame pass.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Tervalo/UI/UIEffectCtrl.h"

class CenterEffectUI : public stage::CopyableComponent<CenterEffectUI> {
public:
    enum eCEffectType : std::int32_t {
        e_effect_PlayerLevelUp = 0,
        e_effect_IntensifySucceed = 1,
        e_effect_HeroStar = 2,
        e_effect_LevelUpSucceed = 3,
        e_effect_ReLiveSucceed = 4,
        e_effect_max = 5,
    };
    static constexpr float kDefaultShowTime = 3.0f;

    ~CenterEffectUI() override;
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(m_cen_effect); }
    void OnStart() override;
    void OnFrame() override;

    static void ShowEffect(int eType);
    static void ClearCenterEffect();
    // "" while no component has started.
    static std::string GetNpcSelEffName();
    // The component in the scene, or null.
    static CenterEffectUI* Instance() { return inst; }

    const std::deque<std::int32_t>& Queue() const { return m_listRes; }

private:
    stage::ComponentRef<UIEffectCtrl> m_cen_effect;
    std::vector<std::string> m_strResNameList;
    std::vector<float> m_fEffectShowTime;
    std::string m_strNpcSelEffName;
    std::deque<std::int32_t> m_listRes;
    static inline CenterEffectUI* inst = nullptr;
};
