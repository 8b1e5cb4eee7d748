#pragma once
// The loading screen's alternate look: with UseSkin, each of the three
// widget objects that has a texture widget shows its texture, and every
// texture and sprite widget below the component, inactive ones too, takes
// the tint.
//
// Settings: UseSkin, Logo, LoadingBG, LoadingPreBG (texture names), LogoGo,
// LoadingBGGO, LoadingPreBGGO (node paths), UIColorTint.

#include <string>

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class LoadingSkin : public stage::CopyableComponent<LoadingSkin> {
public:
    bool UseSkin = false;
    std::string Logo;
    std::string LoadingBG;
    std::string LoadingPreBG;
    stage::NodeRef LogoGo;
    stage::NodeRef LoadingBGGO;
    stage::NodeRef LoadingPreBGGO;
    stage::Colour UIColorTint = stage::Colour::White();

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
};
