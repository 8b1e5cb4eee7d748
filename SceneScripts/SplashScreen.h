#pragma once
// The start scene's splash: its pictures one after another, each faded by
// its own curve over unscaled time in steps of 0.01 s, then, when asked,
// the object revealed at the end.
//
// Settings: splashes ([{curve, texture, scale}], the texture a node path),
// activeAtEnd, showAtEnd and bg (node paths).

#include <vector>

#include "SceneScripts/ScreenSplashAnim.h"
#include "Stage/routine/Routine.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class SplashScreen : public stage::CopyableComponent<SplashScreen> {
public:
    static constexpr float kStep = 0.01f;

    std::vector<ScreenSplashAnim> Splashes;
    bool ActiveAtEnd = false;
    stage::NodeRef ShowAtEnd;
    stage::ComponentRef<stage::TextureImage> BG;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnStart() override;
    void OnFrame() override;
    // Every picture transparent and the background hidden.
    void CloseAllSplashes();

    int CurSplashIndex() const { return iCurSplashIndex; }
    bool Finished() const { return m_bFinished; }

private:
    stage::Routine AnimRoutine();
    // One step after the first; false once the sequence has ended.
    bool Step(float now);

    int iCurSplashIndex = -1;
    bool m_bFinished = false;
    stage::RoutineHost::Id m_routine = 0;
};
