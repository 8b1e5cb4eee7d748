/*
 * Carries out a change of light-map set for one block model. TranslateLightMap records the target
 * set and the sun, then copies the set's reference light at once, tweens towards it, or tweens
 * while it also ramps the shadow distance and blends the colour maps. Light tweens run on the
 * sun's node, shadow ramps on this component's own node, and the pixel blend in a routine that
 * OnFrame ends. LerpLightMap ties ramp and blend together: it decides whether the change callback
 * still has to run when the ramp peaks.
 */
#include "HaldenEngine/Scene/PrefabLightMapData.h"

#include "Stage/core/FrameClock.h"
#include "Stage/math/Rotation.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/ShadowSettings.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/TerrainField.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/tween/ValueTweener.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <variant>

namespace {

// Layers 20 and 26 hold the parents whose effects are lit apart.
constexpr std::uint32_t kSunMaskOff = ~((1u << 20) | (1u << 26));

// An argument that holds another type reads as 0, so the update callbacks would write 0 rather
// than throw.
float Float(const stage::MethodArgument& v) {
    const float* f = std::get_if<float>(&v);
    return f != nullptr ? *f : 0.0f;
}

// Gives the table a single entry, index 0, without a second texture, which is why the mode goes to
// non-directional with it.
void InstallSingle(const std::shared_ptr<stage::Texture>& colour, const std::shared_ptr<stage::Texture>& mask) {
    stage::LightMapTable& table = stage::LightMapTable::GetInstance();
    table.SetMode(stage::LightMapMode::NonDirectional);
    table.SetEntries({{colour, nullptr, mask}});
}

}  // namespace

// Looked up afresh on each call; null without a target or when its node has no light source. The
// node is held by a plain pointer, so it must outlive the tweens that write to it.
stage::LightSource* PrefabLightMapData::Sun() const {
    return TargetTransDirLight != nullptr ? TargetTransDirLight->GetComponent<stage::LightSource>() : nullptr;
}

// Sets run from 0 to 3. An index outside that range gives null, so callers test the result and not
// the index.
stage::LightSource* PrefabLightMapData::Reference(int set) const {
    if (set < 0 || set >= static_cast<int>(TimeTransConfigs.size())) return nullptr;
    return TimeTransConfigs[static_cast<std::size_t>(set)].DirectLight.Get();
}

// The textures matter only to eTransType_TransAll, the two times only to the timed kinds. A null
// sun leaves the state untouched, while an unknown transType still replaces the target set and
// sun.
void PrefabLightMapData::TranslateLightMap(int iTransToLightMapIdx, stage::SceneNode* dirLight, int transType,
                                           const Texture& src, const Texture& dest, const Texture& shadowMask,
                                           int iLightTransTime, float fLightTransStartTime) {
    if (dirLight == nullptr) {
        DebugCustom::LogError("BakeLightsForRender null");
        return;
    }
    // Cleared first because only LerpLightmap sets it again. Left over from an earlier blend, it
    // would keep ShadowDistanceComplete from calling the change callback when this change has no
    // textures to blend.
    LerpLightMap = false;
    ToLightMapIdx = iTransToLightMapIdx;
    TargetTransDirLight = dirLight;
    stage::ShadowSettings& shadows = stage::ShadowSettings::GetInstance();
    switch (transType) {
    case eTransType_TransAll:
        // The ramp starts from whatever distance is set, so this comes before
        // StartTransShadowDistance. With the default fields the distance climbs from 20 to 65 in 5
        // seconds, then falls to 0 in 10.
        shadows.shadowDistance = 20.0f;
        shadows.shadowMaskMode = stage::ShadowMaskMode::DistanceShadowMask;
        StartTransLight(iLightTransTime, fLightTransStartTime);
        StartTransShadowDistance();
        LerpLightmap(src, dest, shadowMask);
        break;
    case eTransType_TransLight:
        StartTransLight(iLightTransTime, fLightTransStartTime);
        if (s_change) s_change();
        break;
    case eTransType_DirectSetLightMap: {
        shadows.shadowDistance = 0.0f;
        shadows.shadowMaskMode = stage::ShadowMaskMode::ShadowMask;
        stage::LightSource* ref = Reference(ToLightMapIdx);
        stage::LightSource* sun = Sun();
        if (ref != nullptr && ref->Node() != nullptr) {
            dirLight->GetPlacement().SetEulerAngles(ref->Node()->GetPlacement().EulerAngles());
            if (sun != nullptr) {
                sun->SetColour(ref->GetColour());
                sun->SetIntensity(ref->Intensity());
                // Bits 20 and 26 are cleared whatever the reference holds: 0xFFFFFFFF becomes
                // 0xFBEFFFFF.
                sun->SetCullingMask(ref->CullingMask() & kSunMaskOff);
            }
        } else {
            DebugCustom::LogError("TimeTransConfigs dirLight null,没有配置光照转换!!!!");
        }
        // Called even when the reference is missing, so the maps can change while the sun stays as
        // it was.
        if (s_change) s_change();
        // Tweens left from a timed change would go on overwriting the angles, colour and intensity
        // just copied.
        stage::ValueTweener::For(*dirLight).StopAll();
        break;
    }
    default:
        break;
    }
}

// Moves the sun to the reference light by three named tweens. An iLightTransTime of -1 asks for
// the full LightTransTime from the sun's present state; another value describes a change that
// began at fLightTransStartTime and may be partly over.
void PrefabLightMapData::StartTransLight(int iLightTransTime, float fLightTransStartTime) {
    stage::LightSource* sun = Sun();
    stage::LightSource* ref = Reference(ToLightMapIdx);
    if (sun == nullptr || ref == nullptr || ref->Node() == nullptr) return;
    stage::Placement& sunPlace = TargetTransDirLight->GetPlacement();
    const stage::Placement& refPlace = ref->Node()->GetPlacement();
    // Taken before the catch-up below, so the Cur fields hold the sun as it was on entry.
    TransLightInfo = {sunPlace.EulerAngles(), refPlace.EulerAngles(), sun->Intensity(), ref->Intensity(),
                      sun->GetColour(), ref->GetColour()};
    sun->SetCullingMask(ref->CullingMask() & kSunMaskOff);
    float duration = LightTransTime;
    if (iLightTransTime != -1) {
        // The set being left is taken to be 1 when going to 0, and 0 in all other cases.
        const stage::LightSource* start = Reference(ToLightMapIdx == 0 ? 1 : 0);
        const float elapsed = stage::FrameClock::GetInstance().RealtimeSinceStartup() - fLightTransStartTime;
        if (start != nullptr && start->Node() != nullptr && static_cast<float>(iLightTransTime) > elapsed) {
            // With 20 seconds in all and 5 gone, f is 0.25: the sun jumps a quarter of the way and
            // the tweens get the remaining 15. Once the time is used up this block is skipped and
            // LightTransTime applies.
            const float f = elapsed / static_cast<float>(iLightTransTime);
            sun->SetColour(stage::Colour::Lerp(start->GetColour(), ref->GetColour(), f));
            sunPlace.SetWorldRotation(
                stage::Rotation::Lerp(start->Node()->GetPlacement().WorldRotation(), refPlace.WorldRotation(), f));
            sun->SetIntensity(start->Intensity() + (ref->Intensity() - start->Intensity()) * f);
            duration = static_cast<float>(iLightTransTime) - elapsed;
        }
    }
    stage::ValueTweener& tw = stage::ValueTweener::For(*TargetTransDirLight);
    // Each tween is stopped by name before it is started again, so two never drive the same
    // property.
    tw.Stop(COLOR_TRANS);
    tw.ColourTo(ref->GetColour(), {.name = COLOR_TRANS, .time = duration});
    tw.Stop(ROTATE_TRANS);
    tw.RotateTo(TransLightInfo.LightDirTo, {.name = ROTATE_TRANS, .time = duration});
    tw.Stop(INTENSITY_TRANS);
    // Read after the catch-up, so the tween goes on from the interpolated intensity without a step
    // back.
    tw.ValueTo(sun->Intensity(), ref->Intensity(),
               {.name = INTENSITY_TRANS,
                .time = duration,
                .onUpdateCallback = [this](const stage::MethodArgument& v) { IntensityValueUpdate(Float(v)); }});
}

void PrefabLightMapData::StartTransShadowDistance() {
    if (Node() == nullptr) return;
    stage::ValueTweener& tw = stage::ValueTweener::For(*Node());
    tw.Stop(SHADOWDISTANCE_TRANS);
    tw.ValueTo(stage::ShadowSettings::GetInstance().shadowDistance, ShadowDistanceMax,
               {.name = SHADOWDISTANCE_TRANS,
                .time = ShadowMaskTransTime,
                .onUpdateCallback = [this](const stage::MethodArgument& v) { ShadowDistanceValueUpdate(Float(v)); },
                .onCompleteCallback = [this] { ShadowDistanceComplete(); }});
}

// The peak of the ramp. With a blend under way the routine installs the maps itself, so the
// callback runs only without one; then the second ramp starts from the distance reached.
void PrefabLightMapData::ShadowDistanceComplete() {
    if (s_change && !LerpLightMap) s_change();
    if (Node() == nullptr) return;
    stage::ValueTweener& tw = stage::ValueTweener::For(*Node());
    tw.Stop(SHADOWDISTANCE_TRANS_TOZERO);
    tw.ValueTo(stage::ShadowSettings::GetInstance().shadowDistance, 0.0f,
               {.name = SHADOWDISTANCE_TRANS_TOZERO,
                .time = ShadowMaskTransTime1,
                .onUpdateCallback =
                    [this](const stage::MethodArgument& v) { ShadowDistanceValueUpdateToZero(Float(v)); },
                .onCompleteCallback = [this] { ShadowDistanceCompleteToZero(); }});
}

// The mode changes only once the distance is 0, the same end state that
// eTransType_DirectSetLightMap sets at once.
void PrefabLightMapData::ShadowDistanceCompleteToZero() {
    stage::ShadowSettings& shadows = stage::ShadowSettings::GetInstance();
    shadows.shadowDistance = 0.0f;
    shadows.shadowMaskMode = stage::ShadowMaskMode::ShadowMask;
}

void PrefabLightMapData::IntensityValueUpdate(float intensity) {
    if (stage::LightSource* sun = Sun()) sun->SetIntensity(intensity);
}

void PrefabLightMapData::ShadowDistanceValueUpdate(float distance) {
    stage::ShadowSettings::GetInstance().shadowDistance = distance;
}

void PrefabLightMapData::ShadowDistanceValueUpdateToZero(float distance) {
    stage::ShadowSettings::GetInstance().shadowDistance = distance;
}

// The passed index replaces the baked one, but each record keeps its own scale and offset. A
// terrain is reached only when the record has no live renderer; a record with neither is skipped.
void PrefabLightMapData::SetMeshLightmapInfo(int iLightMapIndex) {
    for (const RendererInfo& info : m_RendererInfo) {
        if (stage::SurfaceRenderer* r = info.renderer.Get()) {
            r->SetLightMapIndex(iLightMapIndex);
            r->SetLightMapScaleOffset(info.lightmapOffsetScale);
        } else if (stage::TerrainField* t = info.terrain.Get()) {
            t->lightMapIndex = iLightMapIndex;
            t->lightMapScaleOffset = info.lightmapOffsetScale;
        }
    }
}

void PrefabLightMapData::LerpLightmap(const Texture& src, const Texture& dest, const Texture& shadowMask) {
    if (!src || !dest) return;
    // Set before the readability test: unreadable textures get the destination installed directly,
    // and the callback must not run for them either.
    LerpLightMap = true;
    if (!src->IsReadable() || !dest->IsReadable()) {
        InstallSingle(dest, shadowMask);
        DebugCustom::LogError((Node() != nullptr ? Node()->Name() : std::string()) +
                              " lightmap textures are not readable!!!");
        return;
    }
    fromPixels = src->GetPixels();
    toPixels = dest->GetPixels();
    if (mixedPixels.size() != fromPixels.size()) mixedPixels.assign(fromPixels.size(), stage::Colour{});
    if (!MixedLightMap || MixedLightMap->Width() != src->Width() || MixedLightMap->Height() != src->Height())
        MixedLightMap = std::make_shared<stage::PixelImage>(src->Width(), src->Height());
    ShadowMask = shadowMask;
    iCurTime = 0;
    // A second blend must end the first, or two routines would advance iCurTime and write the same
    // pixels.
    if (transEnum) StopRoutine(*transEnum);
    transEnum = StartRoutine(BlendRoutine());
}

// Has no exit of its own; OnFrame stops it. With the defaults step 3 gives f = 0.3 and step 10
// gives 1, each after a wait of 0.1 seconds and followed by a frame.
stage::Routine PrefabLightMapData::BlendRoutine() {
    for (;;) {
        co_await stage::WaitSeconds{LightMapLerpInterval};
        ++iCurTime;
        const float f = static_cast<float>(iCurTime) / static_cast<float>(LightMapLerpTimes);
        // The shortest array bounds the loop, so textures of different sizes stay in range.
        const std::size_t n = std::min({mixedPixels.size(), fromPixels.size(), toPixels.size()});
        // The last step is the destination itself: from + (to - from) · 1 can
        // round away from it.
        for (std::size_t i = 0; i < n; ++i)
            mixedPixels[i] = f >= 1.0f ? toPixels[i] : stage::Colour::Lerp(fromPixels[i], toPixels[i], f);
        MixedLightMap->SetPixels(mixedPixels);
        MixedLightMap->Apply(true);
        InstallSingle(MixedLightMap, ShadowMask);
        co_await stage::NextFrame{};
    }
}

// Ends the blend once the last step is installed and frees the source pixels. MixedLightMap stays,
// as the light-map table still shows it.
void PrefabLightMapData::OnFrame() {
    if (iCurTime < LightMapLerpTimes || !transEnum) return;
    StopRoutine(*transEnum);
    transEnum.reset();
    fromPixels.clear();
    toPixels.clear();
}
