/*
 * Fills the look of a family of floating entries from the scene settings. The constructor puts
 * default curves in place, then each setting is read with the present value as its fallback, so an
 * absent key changes nothing. Only the atlas name is read here; the atlas itself is looked up
 * whenever it is asked for.
 */
#include "Tervalo/Creatures/HUD/UIHUDConfig.h"

#include <nlohmann/json.hpp>

#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/UiSettings.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The keys of a new curve have flat tangents.
stage::KeyedCurve TwoKeys(float t0, float v0, float t1, float v1) { return stage::KeyedCurve::EaseInOut(t0, v0, t1, v1); }

void ReadCurve(const stage::SettingsReader& s, const char* key, stage::KeyedCurve& out) {
    const nlohmann::json* keys = s.Raw(key);
    if (keys && !stage::uisettings::ReadCurve(*keys, out)) {
        DebugCustom::LogError(s.Context() + ": " + key + " is not a list of [t, v]; the default is kept");
    }
}

}  // namespace

// With these defaults an entry drifts 40 units on both axes while it fades, and grows in the first
// quarter second. The latest key stands at 3, which is where UIHUDEffect ends such an entry.
UIHUDConfig::UIHUDConfig()
    : y_offsetCurve(TwoKeys(0.0f, 0.0f, 3.0f, 40.0f)),
      x_offsetCurve(TwoKeys(0.0f, 0.0f, 3.0f, 40.0f)),
      alphaCurve(TwoKeys(1.0f, 1.0f, 3.0f, 0.0f)),
      scaleCurve(TwoKeys(0.0f, 0.0f, 0.25f, 1.0f)) {}

void UIHUDConfig::ReadSettings(const stage::SettingsReader& s) {
    font = s.GetString("font", font);
    nSize = s.GetInt("nSize", nSize);
    effect = stage::uisettings::Choice(s, "effect", effect,
                                       {{"none", stage::TextLabel::Effect::None},
                                        {"shadow", stage::TextLabel::Effect::Shadow},
                                        {"outline", stage::TextLabel::Effect::Outline},
                                        {"outline8", stage::TextLabel::Effect::Outline8}});
    fontColor = s.GetColour("fontColor", fontColor);
    spriteAltasName = s.GetString("spriteAltas", spriteAltasName);
    ReadCurve(s, "y_offsetCurve", y_offsetCurve);
    ReadCurve(s, "x_offsetCurve", x_offsetCurve);
    ReadCurve(s, "alphaCurve", alphaCurve);
    ReadCurve(s, "scaleCurve", scaleCurve);
    m_ScaleCrit = s.GetFloat("m_ScaleCrit", m_ScaleCrit);
}

std::shared_ptr<stage::SpriteAtlas> UIHUDConfig::Atlas() const {
    // An atlas set directly wins over the name. The library's answer is not kept, so each call
    // asks again.
    if (spriteAltas) return spriteAltas;
    if (spriteAltasName.empty()) return nullptr;
    return stage::AtlasLibrary::GetInstance().Find(spriteAltasName);
}
