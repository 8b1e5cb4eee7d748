#pragma once
// The state part of a creature's plate: the state panel with the hit-point
// object and its bar. Its references are set in the plate template.

#include <string>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/ReferenceVisitor.h"

namespace stage {
class ProgressBar;
class SettingsReader;
}  // namespace stage

class UISceneCreatureStateCtrl : public stage::CopyableComponent<UISceneCreatureStateCtrl> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // The hit-point object, named, under the state panel at the position.
    stage::SceneNode* GetStateObject(const std::string& strName, const stage::Vector3& pos);
    void UpdatePlayerStatePos(const stage::Vector3& pos);
    void UpdatePlayerHpInfo(float fRatio, int nMax);
    // Shown only while the hit-point switch of the global configuration is on.
    void SetShowState(bool bShow);
    bool IsShowState() const;
    void SetMainPlayerStatePicBg(bool /*bMainPlayer*/, bool /*bMonster*/) {}
    void InverseSilder(bool bFlip, bool bSideways);
    void UpdateShowPos();
    void Reuse();

    stage::ProgressBar* SliderHp() const;

    stage::NodeRef m_transPanel;
    stage::NodeRef m_state;
    stage::NodeRef m_StateObject;
    stage::NodeRef m_SliderHp;
    stage::NodeRef m_Sprite_StatePicBg;
    stage::NodeRef m_Sprite_StateBg;
};
