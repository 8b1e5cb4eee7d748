#pragma once
// The fog of war of exploration maps, on the persistent main camera object.
// One square fog texture lives while the game runs: opaque black where the
// player has not been, alpha 0 where the fog camera's reveal shapes have
// cleared it. The texture is saved per map as PNG bytes into the map's
// record of the main role's fog-of-war block when the player leaves the map,
// and restored from them when the player comes back (Change).
//
// Saved bytes come from the local save, which can be altered or damaged:
// they are decoded with a cap of kMaxSavedSide pixels per side, and an image
// that is larger or does not decode counts as no saved fog (one logged
// error), leaving the texture and the record's bytes as they are.
//
// The projection path (a fog projector with its view and projection
// matrices and a noise texture) is built on request; nothing in the game
// creates the projector, and nothing sets the manual save, which writes
// "<persistent data>/save/<scene>.jpg".
//
// Settings: m_viewer, m_topLeft, m_topRight, m_bottomLeft, m_bottomRight
// (node paths), m_fogCoverLayer, m_fogOfWarTexSize, m_projecterPosition,
// m_projecterEulerAngle, m_brushSize, m_fogDensity.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/math/Matrix4.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Utilites/Core/HubRow.h"

class WarOfFogDataInfo;

namespace stage {
class CameraView;
class Material;
class PixelImage;
class RenderTarget;
class Texture;
}  // namespace stage

// What the fog reads of the main role and where its mask goes, each row
// filled by its owner at start-up: the role's fog-of-war block and its view
// attribute in tiles (eCharAttr_View), and the big minimap's mask. An empty
// row reads as no block and no view, and the mask goes nowhere. The current
// map is the shared state's, the scene the scene manager's and the scene
// bounds the one scene-fitting record.
struct FogOfWarSources {
    HubRow<WarOfFogDataInfo*()> fogData{"FogOfWar3D::FogOfWarSources.fogData"};
    HubRow<std::optional<float>()> roleView{"FogOfWar3D::FogOfWarSources.roleView"};
    HubRow<void(const std::shared_ptr<stage::Texture>& mask)> changeMask{"FogOfWar3D::FogOfWarSources.changeMask"};
};

class FogOfWar3D : public stage::CopyableComponent<FogOfWar3D> {
public:
    static constexpr const char* kTextureName = "Fog Of War RTT";
    static constexpr const char* kCameraName = "FogOfWarCamera";
    static constexpr const char* kPlaneName = "FogOfWarPlane";
    static constexpr const char* kProjectorName = "FogOfWarCastProjector";
    static constexpr int kMaxSavedSide = 4096;

    // The live component (the last one created), or null.
    static inline FogOfWar3D* Instance = nullptr;
    static FogOfWarSources& Sources();

    stage::NodeRef m_viewer;
    stage::Vector3 m_viewerCenter{0.0f, 0.0f, 0.0f};
    stage::NodeRef m_topLeft;
    stage::NodeRef m_topRight;
    stage::NodeRef m_bottomLeft;
    stage::NodeRef m_bottomRight;
    std::uint32_t m_fogCoverLayer = 0;
    int m_fogOfWarTexSize = 256;
    stage::Vector3 m_projecterPosition{0.0f, 0.0f, 0.0f};
    stage::Vector3 m_projecterEulerAngle{90.0f, 0.0f, 0.0f};
    float m_brushSize = 0.2f;
    float m_fogDensity = 1.0f;
    stage::Matrix4 m_viewMatrix{1.0f};
    stage::Matrix4 m_projMatrix{1.0f};
    stage::ComponentRef<stage::CameraView> m_FogOfWarCamera;
    stage::NodeRef m_FogOfWarPlane;
    std::shared_ptr<stage::RenderTarget> m_warFogRTT;
    std::shared_ptr<stage::Material> m_fogOfWarMaterial;
    std::shared_ptr<stage::Material> m_fogOfWarCastMaterial;
    std::shared_ptr<stage::Material> m_UIMaterial;
    stage::NodeRef m_projectorFogCast;
    std::shared_ptr<stage::PixelImage> m_perlinNoise;
    float m_areaAspect = 1.0f;
    bool m_bFristEnterWorldIsExporeMap = false;
    bool m_bManualSave = false;
    std::array<stage::Vector3, 8> vertices{};

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnStart() override { CreateTexture(); }
    void OnAfterRender() override { ManualSaveInfo(); }
    void OnDestroyed() override;

    void Change(bool bShow, bool bFightToExplore);
    void ChangeBrushSizeByView(float fTitleCount) { m_brushSize = fTitleCount * 0.02f; }
    // The fog texture as PNG bytes, or JPEG bytes also written to the
    // scene's fog file when bManualSave. Nothing without a texture.
    void Save(std::optional<std::vector<std::uint8_t>>& bytes, bool bManualSave);
    void ClearRTT();
    // The pixel (truncated, clamped to the texture) is revealed. Reads the
    // texture's own pixels: no copy per query.
    bool IsMask(float fX, float fY) const;
    // Decodes saved fog bytes over the whole texture; false (logged once,
    // nothing changed) for bytes that are too large or damaged.
    bool CreateMask(int w, int h, const std::vector<std::uint8_t>& bytes);

    bool ManualSave() const { return m_bManualSave; }
    void ManualSave(bool v) { m_bManualSave = v; }
    bool FristEnterWorldIsExporeMap() const { return m_bFristEnterWorldIsExporeMap; }
    void FristEnterWorldIsExporeMap(bool v) { m_bFristEnterWorldIsExporeMap = v; }
    stage::SceneNode* GetProjectorFogCast() const { return m_projectorFogCast.Get(); }
    const std::shared_ptr<stage::RenderTarget>& Texture() const { return m_warFogRTT; }

    // ---- projection path
    void CreateMaterial();
    void CreateCastProjecter();
    void CreateFogOfWarProjecterMatrix();
    void UpdateParam();
    stage::Vector4 TransformWorldCoordToUVCoord(const stage::Vector3& pos) const;
    stage::Matrix4 ViewProjection() const;

    // ---- noise
    static std::shared_ptr<stage::PixelImage> CreatePerlinNoise(int w, int h, float frequency,
                                                               const stage::Vector2& offset);
    // Four octaves of smoothed value noise at (x, y).
    static float Noise(float x, float y);
    // The lattice value at an integer point, in wrapping 32-bit arithmetic.
    static float LatticeNoise(std::int32_t x, std::int32_t y);

private:
    void CreateTexture();
    void FindCameraAndPlane();
    void ManualSaveInfo();
};
