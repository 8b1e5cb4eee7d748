#pragma once
// The light-map transition of one block model: the bake-time placement of
// its renderers and terrains in the light-map table, one reference sun per
// light-map set, and the change to another set: the baked sun moved towards
// the set's reference light at once or over time, the shadow distance ramped
// and the old colour map blended into the new one in ten steps, or the
// scene told to swap the maps through the one change callback.

#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"
#include "Stage/routine/RoutineHost.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class EntityBaseInfo;

namespace stage {
class LightSource;
class PixelImage;
class SceneNode;
class SurfaceRenderer;
class TerrainField;
}  // namespace stage

class PrefabLightMapData : public stage::NodeComponent {
public:
    enum TransType { eTransType_DirectSetLightMap = 0, eTransType_TransLight = 1, eTransType_TransAll = 2 };
    using ChangeLightMapCallBack = std::function<void()>;

    struct RendererInfo {
        stage::ComponentRef<stage::SurfaceRenderer> renderer;
        int lightmapIndex = 0;
        stage::Vector4 lightmapOffsetScale{0.0f};
        stage::ComponentRef<stage::TerrainField> terrain;
    };
    struct TransConfig {
        stage::ComponentRef<stage::LightSource> DirectLight;
    };
    struct LightTransInfo {
        stage::Vector3 LightDirCur{0.0f}, LightDirTo{0.0f};
        float LightIntensityCur = 0.0f, LightIntensityTo = 0.0f;
        stage::Colour LightcolorCur, LightcolorTo;
    };

    static constexpr const char* ROTATE_TRANS = "ROTATE_TRANS";
    static constexpr const char* COLOR_TRANS = "COLOR_TRANS";
    static constexpr const char* INTENSITY_TRANS = "INTENSITY_TRANS";
    static constexpr const char* SHADOWDISTANCE_TRANS = "SHADOWDISTANCE_TRANS";
    static constexpr const char* SHADOWDISTANCE_TRANS_TOZERO = "SHADOWDISTANCE_TRANS_TOZERO";

    using Texture = std::shared_ptr<stage::PixelImage>;

    void TranslateLightMap(int iTransToLightMapIdx, stage::SceneNode* dirLight, int transType, const Texture& src,
                           const Texture& dest, const Texture& shadowMask, int iLightTransTime,
                           float fLightTransStartTime);
    static void SetChangeLightMapCallBack(ChangeLightMapCallBack callback) { s_change = std::move(callback); }
    static void ResetChangeLightMapCallBack() { s_change = nullptr; }
    static bool HasChangeLightMapCallBack() { return static_cast<bool>(s_change); }
    void SetMeshLightmapInfo(int iLightMapIndex);
    bool isLerpingLightMap() const { return transEnum.has_value(); }
    const std::shared_ptr<stage::PixelImage>& GetMixedLightMapTex() const { return MixedLightMap; }

    void IntensityValueUpdate(float intensity);
    void ShadowDistanceValueUpdate(float distance);
    void ShadowDistanceValueUpdateToZero(float distance);
    void ShadowDistanceComplete();
    void ShadowDistanceCompleteToZero();
    void OnFrame() override;

    std::vector<RendererInfo> m_RendererInfo;
    float LightTransTime = 5.0f;
    float ShadowMaskTransTime = 5.0f;
    float ShadowMaskTransTime1 = 10.0f;
    std::array<TransConfig, 4> TimeTransConfigs;
    float ShadowDistanceMax = 65.0f;
    int ToLightMapIdx = 0;
    stage::SceneNode* TargetTransDirLight = nullptr;
    LightTransInfo TransLightInfo;
    bool LerpLightMap = false;
    std::shared_ptr<stage::PixelImage> MixedLightMap;
    std::shared_ptr<stage::PixelImage> ShadowMask;
    int LightMapLerpTimes = 10;
    float LightMapLerpInterval = 0.1f;
    int iCurTime = 0;

private:
    void StartTransLight(int iLightTransTime, float fLightTransStartTime);
    void StartTransShadowDistance();
    void LerpLightmap(const Texture& src, const Texture& dest, const Texture& shadowMask);
    stage::Routine BlendRoutine();
    stage::LightSource* Sun() const;
    stage::LightSource* Reference(int set) const;

    std::vector<stage::Colour> fromPixels, toPixels, mixedPixels;
    std::optional<stage::RoutineHost::Id> transEnum;

    static inline ChangeLightMapCallBack s_change;
};
