#pragma once
// The look of one family of floating entries (fight numbers, the level-up
// sprite, the fight-effect words), set in the scene: the font of texts, the
// atlas of sprites and the curves an entry follows over time.
//
// Settings: font, nSize, effect ("none", "shadow", "outline", "outline8"),
// fontColor, spriteAltas (an atlas name), x_offsetCurve, y_offsetCurve,
// alphaCurve, scaleCurve ([[t, v], ...] or [[t, v, in, out], ...]),
// m_ScaleCrit.

#include <memory>
#include <string>

#include "Stage/math/Colour.h"
#include "Stage/math/KeyedCurve.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"

class UIHUDConfig : public stage::CopyableComponent<UIHUDConfig> {
public:
    UIHUDConfig();
    void ReadSettings(const stage::SettingsReader& s) override;

    // The atlas given directly, else the named one of the atlas library;
    // null when neither is there.
    std::shared_ptr<stage::SpriteAtlas> Atlas() const;
    void SetAtlas(std::shared_ptr<stage::SpriteAtlas> atlas) { spriteAltas = std::move(atlas); }

    std::string font;
    int nSize = 0;
    stage::TextLabel::Effect effect = stage::TextLabel::Effect::None;
    stage::Colour fontColor = stage::Colour::Clear();
    std::shared_ptr<stage::SpriteAtlas> spriteAltas;
    std::string spriteAltasName;
    stage::KeyedCurve y_offsetCurve;
    stage::KeyedCurve x_offsetCurve;
    stage::KeyedCurve alphaCurve;
    stage::KeyedCurve scaleCurve;
    float m_ScaleCrit = 1.5f;
};
