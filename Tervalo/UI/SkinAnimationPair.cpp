/*
 * Reads a pair of clip names; AnimationOrig stays empty until ChangeUIAnimations fills it on
 * switching on.
 */
#include "Tervalo/UI/SkinAnimationPair.h"

#include "Stage/scene/SettingsReader.h"

SkinAnimationPair SkinAnimationPair::Read(const stage::SettingsReader& s) {
    SkinAnimationPair r;
    r.OrigAnimationName = s.GetString("OrigAnimationName", r.OrigAnimationName);
    r.NewAnimation = s.GetString("NewAnimation", r.NewAnimation);
    return r;
}
