/*
 * Keeps what the player has explored in the alpha of one render target. Change prepares that
 * target for a map: it makes the texture once, ties it to the fog camera and plane, offers it to
 * the changeMask row and lays the map's saved bytes over it. Save goes the other way and encodes
 * the pixels, while IsMask answers for single pixels from the same alpha. The projection functions
 * share two matrices and the materials, and build on each other in the order CreateMaterial,
 * CreateCastProjecter, CreateFogOfWarProjecterMatrix, UpdateParam.
 */
#include "Tervalo/Environment/FogOfWar3D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "Stage/math/Rotation.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/ImageCodec.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/TextureProjector.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Keeps the active render target of the caller across a block that changes it.
class ActiveTargetScope {
public:
    // Holds the previous target by shared pointer, so it outlives the block even if its other
    // owners let go. Copying is deleted because a copy would restore the target a second time, at
    // some later moment.
    ActiveTargetScope() : previous_(stage::RenderTarget::Active()) {}
    ~ActiveTargetScope() { stage::RenderTarget::SetActive(previous_); }
    ActiveTargetScope(const ActiveTargetScope&) = delete;
    ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;

private:
    std::shared_ptr<stage::RenderTarget> previous_;
};

// Rows of a matrix written the way the view and projection formulas state them.
void SetRow(stage::Matrix4& m, int row, const stage::Vector3& v, float w) {
    // The first index is the column, so one row is spread over four columns and w lands in the
    // translation column.
    m[0][row] = v.x;
    m[1][row] = v.y;
    m[2][row] = v.z;
    m[3][row] = w;
}

// Quintic easing that maps 0 to 0, 0.5 to 0.5 and 1 to 1 with a flat slope at both ends, so
// neighbouring noise cells join without a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float Smoothed(std::int32_t x, std::int32_t y) {
    // The weights are 4/16 for the corners, 4/8 for the sides and 1/4 for the centre. They add up
    // to 1, so smoothing keeps the value inside the lattice's own range.
    const float corners = (FogOfWar3D::LatticeNoise(x - 1, y - 1) + FogOfWar3D::LatticeNoise(x + 1, y - 1) +
                           FogOfWar3D::LatticeNoise(x - 1, y + 1) + FogOfWar3D::LatticeNoise(x + 1, y + 1)) /
                          16.0f;
    const float sides = (FogOfWar3D::LatticeNoise(x - 1, y) + FogOfWar3D::LatticeNoise(x + 1, y) +
                         FogOfWar3D::LatticeNoise(x, y - 1) + FogOfWar3D::LatticeNoise(x, y + 1)) /
                        8.0f;
    return corners + sides + FogOfWar3D::LatticeNoise(x, y) / 4.0f;
}

float Interpolated(float x, float y) {
    // Floor, not a plain cast, picks the cell: x = -0.25 gives cell -1 with fraction 0.75. A
    // truncating cast would give cell 0 and a negative fraction, which Fade is not meant for.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float tx = Fade(x - fx);
    const float ty = Fade(y - fy);
    const float bottom = Lerp(Smoothed(ix, iy), Smoothed(ix + 1, iy), tx);
    const float top = Lerp(Smoothed(ix, iy + 1), Smoothed(ix + 1, iy + 1), tx);
    return Lerp(bottom, top, ty);
}

// The world-map row of the shared state's current map, as far as the fog
// reads it; none without the table or the row.
struct MapRecord {
    std::int32_t id = 0;
    bool resetMapPoint = false;  // m_bResetMapPoint
    bool fightMap = false;
};

// Copies out the three values the fog needs, so callers hold no table row. An empty result means
// different things to them: Change falls back to map id 1, ManualSaveInfo saves nothing.
std::optional<MapRecord> CurrentMap() {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    const auto row = table ? table->GetWorldMapCfgPair(GameState::GetInstance().CurMapID()) : nullptr;
    if (!row) return std::nullopt;
    return MapRecord{row->m_nMapId, row->IsResetMapPoint(), row->IsFightMap()};
}

}  // namespace

FogOfWarSources& FogOfWar3D::Sources() {
    return ResetRegistry::StandingValue<FogOfWarSources>();
}

void FogOfWar3D::ReadSettings(const stage::SettingsReader& s) {
    m_viewer = s.GetNodeRef("m_viewer");
    m_topLeft = s.GetNodeRef("m_topLeft");
    m_topRight = s.GetNodeRef("m_topRight");
    m_bottomLeft = s.GetNodeRef("m_bottomLeft");
    m_bottomRight = s.GetNodeRef("m_bottomRight");
    m_fogCoverLayer = s.GetLayerMask("m_fogCoverLayer", m_fogCoverLayer);
    m_fogOfWarTexSize = s.GetInt("m_fogOfWarTexSize", m_fogOfWarTexSize);
    m_projecterPosition = s.GetVector3("m_projecterPosition", m_projecterPosition);
    m_projecterEulerAngle = s.GetVector3("m_projecterEulerAngle", m_projecterEulerAngle);
    m_brushSize = s.GetFloat("m_brushSize", m_brushSize);
    m_fogDensity = s.GetFloat("m_fogDensity", m_fogDensity);
}

void FogOfWar3D::VisitReferences(stage::ReferenceVisitor& v) {
    // Only the five nodes named in the settings are visited; the camera, plane and projector
    // references are filled at run time.
    for (stage::NodeRef* r : {&m_viewer, &m_topLeft, &m_topRight, &m_bottomLeft, &m_bottomRight}) v.Visit(*r);
}

void FogOfWar3D::OnCreated() { Instance = this; }

void FogOfWar3D::OnDestroyed() {
    // The last component created owns Instance, so an older one destroyed after it must leave the
    // pointer alone.
    if (Instance == this) Instance = nullptr;
    // The camera and the plane's material were given this same target, so dropping the pointer
    // here may not end its life; Release is therefore called first.
    if (m_warFogRTT) m_warFogRTT->Release();
    m_warFogRTT.reset();
    m_perlinNoise.reset();
    if (stage::SceneNode* projector = m_projectorFogCast.Get()) projector->GetWorld()->Destroy(projector);
}

void FogOfWar3D::CreateTexture() {
    // Both OnStart and Change come through here, and whichever runs first makes the texture. The
    // size is fixed at that moment: Save reads back m_fogOfWarTexSize pixels per side, so the
    // field must not change afterwards.
    if (m_warFogRTT) return;
    m_warFogRTT = std::make_shared<stage::RenderTarget>(m_fogOfWarTexSize, m_fogOfWarTexSize, 0,
                                                        stage::TargetFormat::ARGB32, kTextureName);
    m_warFogRTT->SetAntiAliasing(1);
    m_warFogRTT->SetWrap(stage::TextureWrap::Clamp);
    m_warFogRTT->Create();
    // Starts the new target fully fogged, so it holds a defined picture before any saved bytes or
    // reveal shapes reach it.
    ClearRTT();
}

void FogOfWar3D::ClearRTT() {
    if (!m_warFogRTT) return;
    ActiveTargetScope keep;
    stage::RenderTarget::SetActive(m_warFogRTT);
    // Alpha 1 is what marks a pixel as fogged; the reveal shapes write 0 into it, and IsMask tests
    // for that 0.
    m_warFogRTT->Clear(stage::Colour{0.0f, 0.0f, 0.0f, 1.0f});
}

void FogOfWar3D::FindCameraAndPlane() {
    stage::SceneNode* cameraNode = GetWorld()->Find(kCameraName);
    // The reference is replaced only when the node is found, so a failed search keeps the camera
    // of an earlier call, which is then bound to the texture again.
    if (cameraNode != nullptr) m_FogOfWarCamera = stage::ComponentRef(cameraNode->GetComponent<stage::CameraView>());
    if (stage::CameraView* camera = m_FogOfWarCamera.Get()) camera->SetTarget(m_warFogRTT);
    // The plane is looked up among the children of the camera's parent, so the two must be
    // siblings in the node tree.
    if (cameraNode != nullptr && cameraNode->Parent() != nullptr) {
        if (stage::SceneNode* plane = cameraNode->Parent()->FindChild(kPlaneName)) m_FogOfWarPlane = stage::NodeRef(plane);
    }
    if (stage::SceneNode* plane = m_FogOfWarPlane.Get()) {
        if (auto* renderer = plane->GetComponent<stage::SurfaceRenderer>()) {
            if (auto material = renderer->GetMaterial()) material->SetTexture(stage::Material::kMainTexture, m_warFogRTT);
        }
    }
}

void FogOfWar3D::Change(bool bShow, bool bFightToExplore) {
    // Needed before anything else, as Change may run before OnStart, and the camera, the plane and
    // the minimap mask are all handed this texture below.
    CreateTexture();
    if (bShow) {
        FindCameraAndPlane();
        const FogOfWarSources& rows = Sources();
        if (rows.changeMask) rows.changeMask(m_warFogRTT);
        const std::optional<MapRecord> map = CurrentMap();
        // Without a table row the lookup further down uses record 1, and the texture is not
        // cleared first.
        const std::int32_t mapId = map ? map->id : 1;
        bool restore = true;
        if (map) {
            // Coming from a fight, the texture is not cleared here and the flag for the first map
            // is used up. Otherwise the old map's picture goes first. For example, a map that
            // resets its points stays black when the flag is false, but with the flag true it gets
            // its saved picture back and the flag drops to false, so the next visit starts fogged.
            if (!bFightToExplore) {
                ClearRTT();
                // A map that resets its points starts fully fogged on every
                // visit, unless it is the first map since login.
                if (map->resetMapPoint && !m_bFristEnterWorldIsExporeMap) restore = false;
            }
            if (restore) m_bFristEnterWorldIsExporeMap = false;
        }
        // Each link may be absent: the row, the role's block, the map's record or its bytes. Any
        // gap leaves the texture as the steps above left it.
        if (restore && rows.fogData) {
            if (const WarOfFogDataInfo* fog = rows.fogData()) {
                if (const CMapInfo* record = fog->GetMapInfoPair(mapId); record != nullptr && record->m_byte) {
                    CreateMask(m_fogOfWarTexSize, m_fogOfWarTexSize, *record->m_byte);
                }
            }
        }
    }
    // Hiding the fog does no more than switch the projector node off; the texture and its contents
    // stay for the next call.
    if (stage::SceneNode* projector = m_projectorFogCast.Get()) projector->SetActive(bShow);
}

bool FogOfWar3D::CreateMask(int /*w*/, int /*h*/, const std::vector<std::uint8_t>& bytes) {
    // The width and height arguments are ignored, since the picture carries its own size and is
    // stretched to the target by the Blit below.
    if (bytes.empty() || !m_warFogRTT) return false;
    // Limits both the side and the total, 4096 * 4096 = 16,777,216 pixels, which bounds the memory
    // a damaged or altered save can ask for.
    const stage::ImageLimits cap{kMaxSavedSide, static_cast<std::int64_t>(kMaxSavedSide) * kMaxSavedSide};
    stage::ImageCodec::Decoded decoded = stage::ImageCodec::Decode(bytes, cap);
    if (!decoded) {
        DebugCustom::LogError("FogOfWar3D: the saved fog picture is unusable (" + decoded.error +
                              "); the map shows its fog as it is");
        return false;
    }
    stage::PixelImage temp(decoded.pixels.Width(), decoded.pixels.Height(), stage::PixelFormat::RGBA32, false);
    // Bilinear filtering smooths a saved picture whose size differs from the texture, say 128
    // pixels laid over 256.
    temp.SetFilter(stage::TextureFilter::Bilinear);
    temp.SetWrap(stage::TextureWrap::Clamp);
    temp.SetPixels32(decoded.pixels.Data());
    // Clearing waits until decoding has succeeded; done earlier, a bad save would wipe the fog
    // that is on show.
    ClearRTT();
    ActiveTargetScope keep;
    stage::RenderTarget::Blit(temp, m_warFogRTT.get());
    return true;
}

void FogOfWar3D::Save(std::optional<std::vector<std::uint8_t>>& bytes, bool bManualSave) {
    // Leaves bytes untouched, so a record keeps its earlier picture when there is no texture to
    // read.
    if (!m_warFogRTT) return;
    stage::PixelImage image(m_fogOfWarTexSize, m_fogOfWarTexSize, stage::PixelFormat::ARGB32, false);
    {
        // The inner block ends as soon as the pixels are copied, so the caller's target is back
        // before the encoding and file work start.
        ActiveTargetScope keep;
        stage::RenderTarget::SetActive(m_warFogRTT);
        const auto side = static_cast<float>(m_fogOfWarTexSize);
        image.ReadPixels(stage::Rect{0.0f, 0.0f, side, side}, 0, 0);
        image.Apply();
    }
    if (!bManualSave) {
        // PNG is lossless and carries alpha, so exact zeros, which IsMask depends on, survive
        // saving and loading at the same size.
        bytes = image.EncodeToPng();
        return;
    }
    // The caller's bytes are filled before the file is attempted, so a refused name or a failed
    // write costs the file but not the picture in memory. The file is named by scene id, while the
    // record was chosen by map id.
    bytes = image.EncodeToJpeg();
    const std::string name = "save/" + std::to_string(SceneManager::GetInstance().GetCurSceneID()) + ".jpg";
    const stage::SafePathResult path =
        stage::SafePath::JoinUnder(stage::AppFolders::PersistentDataPath().string(), name);
    if (!path) {
        DebugCustom::LogError(std::string("FogOfWar3D: the fog file name is refused: ") +
                              stage::PathRefusalName(path.refusal));
        return;
    }
    if (!stage::AtomicFile::Write(path.path, *bytes)) DebugCustom::LogError("FogOfWar3D: could not write " + path.path);
}

void FogOfWar3D::ManualSaveInfo() {
    // Runs after every render, so the flag works as a single request: it is cleared below once
    // handled, and also when there is no block, map or record to save into.
    if (!m_bManualSave) return;
    const FogOfWarSources& rows = Sources();
    WarOfFogDataInfo* fog = rows.fogData ? rows.fogData() : nullptr;
    const std::optional<MapRecord> map = CurrentMap();
    if (fog != nullptr && map) {
        // Fight maps show no fog: the save waits for the next map.
        if (map->fightMap) return;
        if (CMapInfo* record = fog->GetMapInfoPair(map->id)) Save(record->m_byte, true);
    }
    m_bManualSave = false;
}

bool FogOfWar3D::IsMask(float fX, float fY) const {
    if (!m_warFogRTT || !m_warFogRTT->IsCreated()) return false;
    const stage::PixelGrid& grid = *m_warFogRTT->Pixels();
    // Takes pixel coordinates, not 0 to 1 ones. On a 256 texture 300.7 becomes 255 and -3.2
    // becomes 0, so a point off the map answers for the nearest edge pixel.
    const int x = std::clamp(static_cast<int>(fX), 0, grid.Width() - 1);
    const int y = std::clamp(static_cast<int>(fY), 0, grid.Height() - 1);
    // Only an alpha of exactly 0 counts; a half-clear pixel, as scaling a saved picture can leave
    // at a border, still reads as fogged.
    return grid.At(x, y).a == 0;
}

// ---- projection path

void FogOfWar3D::CreateMaterial() {
    // Run this before CreateCastProjecter, which copies the cast material's pointer into the
    // projector once and does not pick up a later replacement.
    m_fogOfWarMaterial = std::make_shared<stage::Material>("FogOfWar/FogOfWar");
    m_fogOfWarCastMaterial = std::make_shared<stage::Material>("FogOfWar/FogOfWarCast");
    m_UIMaterial = std::make_shared<stage::Material>("Custom/FogOfWar_UIMask");
}

void FogOfWar3D::CreateCastProjecter() {
    if (m_projectorFogCast) return;
    stage::SceneNode* node = GetWorld()->CreateNode(kProjectorName);
    stage::Placement& p = node->GetPlacement();
    p.ResetLocal();
    p.Rotate(m_projecterEulerAngle);
    p.SetWorldPosition(m_projecterPosition);
    auto* projector = node->AddComponent<stage::TextureProjector>();
    projector->orthographic = true;
    projector->orthographicSize = 50.0f;
    projector->nearClip = -500.0f;
    projector->farClip = 500.0f;
    projector->material = m_fogOfWarCastMaterial;
    // The mask lists what to ignore, hence the inversion: a cover mask of 0x100 leaves layer 8
    // alone to receive the fog, and the default of 0 ignores all layers.
    projector->ignoreLayers = ~m_fogCoverLayer;
    projector->SetEnabled(false);
    m_projectorFogCast = stage::NodeRef(node);
}

void FogOfWar3D::CreateFogOfWarProjecterMatrix() {
    stage::SceneNode* node = m_projectorFogCast.Get();
    const std::array<const stage::SceneNode*, 4> corners{m_topLeft.Get(), m_bottomLeft.Get(), m_bottomRight.Get(),
                                                         m_topRight.Get()};
    // Needs the projector and all four corners; with one missing, the matrices and aspect keep
    // their earlier values.
    if (node == nullptr || std::find(corners.begin(), corners.end(), nullptr) != corners.end()) return;
    stage::Placement& p = node->GetPlacement();
    const stage::Rotation rot = p.WorldRotation();
    // Depth runs along the node's local -Z. With no rotation look is (0, 0, -1) and up is (0, 1,
    // 0), so their cross product makes right (1, 0, 0).
    const stage::Vector3 look = stage::vec::Normalized(rot * stage::Vector3(0.0f, 0.0f, -1.0f));
    const stage::Vector3 up = stage::vec::Normalized(rot * stage::Vector3(0.0f, 1.0f, 0.0f));
    const stage::Vector3 right = stage::vec::Normalized(stage::vec::Cross(look, up));
    const stage::Vector3 pos = p.WorldPosition();
    m_viewMatrix = stage::Matrix4(1.0f);
    // The last column holds minus the position measured along each axis, so the projector's own
    // position maps to the origin.
    SetRow(m_viewMatrix, 0, right, -stage::vec::Dot(right, pos));
    SetRow(m_viewMatrix, 1, up, -stage::vec::Dot(up, pos));
    SetRow(m_viewMatrix, 2, look, -stage::vec::Dot(look, pos));
    SetRow(m_viewMatrix, 3, stage::Vector3(0.0f), 1.0f);

    stage::Vector3 centre(0.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = corners[i]->GetPlacement().WorldPosition();
        centre += vertices[i];
    }
    // The node moves to the middle of the corners after the view matrix was built from its old
    // position. The bounds below are measured with that same matrix, so the fit does not depend on
    // where the node stood.
    p.SetWorldPosition(centre / 4.0f);
    if (auto* projector = node->GetComponent<stage::TextureProjector>()) {
        projector->orthographicSize = static_cast<float>(m_fogOfWarTexSize);
    }
    // Starts each bound on the far side so that the first corner replaces both; this holds while
    // view coordinates stay within 500,000 units.
    stage::Vector3 hi(-500000.0f);
    stage::Vector3 lo(500000.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const stage::Vector3 v = stage::mat::MultiplyPoint3x4(m_viewMatrix, vertices[i]);
        hi = glm::max(hi, v);
        lo = glm::min(lo, v);
    }
    m_projMatrix = stage::Matrix4(1.0f);
    // Scale and offset together send the lowest corner to -1 and the highest to 1. With lo.x = -20
    // and hi.x = 60 the scale is 0.025 and the offset -0.5, so -20 gives -1 and 60 gives 1.
    m_projMatrix[0][0] = 2.0f / (hi.x - lo.x);
    m_projMatrix[1][1] = 2.0f / (hi.y - lo.y);
    m_projMatrix[2][2] = 1.0f / (hi.z - lo.z);
    m_projMatrix[3][0] = -(hi.x + lo.x) / (hi.x - lo.x);
    m_projMatrix[3][1] = -(hi.y + lo.y) / (hi.y - lo.y);
    m_projMatrix[3][2] = -lo.z / (hi.z - lo.z);
    m_areaAspect = (hi.x - lo.x) / (hi.y - lo.y);
}

stage::Matrix4 FogOfWar3D::ViewProjection() const {
    // The view matrix applies first, then the projection. Both are identity until
    // CreateFogOfWarProjecterMatrix has run.
    return stage::CameraView::ProjectionForTexture(m_projMatrix, true) * m_viewMatrix;
}

void FogOfWar3D::UpdateParam() {
    // Values are pushed at the moment of the call, so run this again after the matrices or the
    // density change. Materials not created yet are skipped.
    const stage::Matrix4 viewProj = ViewProjection();
    if (m_fogOfWarCastMaterial) {
        m_fogOfWarCastMaterial->SetTexture("_FogOfWarTex", m_warFogRTT);
        m_fogOfWarCastMaterial->SetMatrix("_MatCastViewProj", viewProj);
    }
    // The noise is costly to compute per pixel and does not depend on the matrices, so it is built
    // once and kept until the component is destroyed.
    if (!m_perlinNoise) m_perlinNoise = CreatePerlinNoise(m_fogOfWarTexSize, m_fogOfWarTexSize, 2.0f, {0.0f, 0.0f});
    if (m_fogOfWarMaterial) {
        m_fogOfWarMaterial->SetTexture("_NoiseTex", m_perlinNoise);
        m_fogOfWarMaterial->SetFloat("_BufferAspect", m_areaAspect);
        m_fogOfWarMaterial->SetFloat("_FogDensity", m_fogDensity);
    }
}

stage::Vector4 FogOfWar3D::TransformWorldCoordToUVCoord(const stage::Vector3& pos) const {
    const stage::Vector4 q = ViewProjection() * stage::Vector4(pos, 1.0f);
    // Maps -1..1 to 0..1, so 0 lands on 0.5. There is no divide by w because the projection is
    // orthographic, and points outside the corner area come back below 0 or above 1.
    return {q.x * 0.5f + 0.5f, q.y * 0.5f + 0.5f, 0.0f, 0.0f};
}

// ---- noise

float FogOfWar3D::LatticeNoise(std::int32_t x, std::int32_t y) {
    // Unsigned arithmetic is the wrapping 32-bit arithmetic of the formula.
    auto n = static_cast<std::uint32_t>(x) + 57u * static_cast<std::uint32_t>(y);
    // The column and 57 times the row share one seed, so (57, 0) and (0, 1) give the same value.
    // The shift drops its high bits, as unsigned arithmetic allows.
    n = (n << 13) ^ n;
    // The mask keeps 31 bits, so dividing by 2^30 gives 0 to 2 and the result lies in -1 to 1. At
    // (0, 0) the seed is 0, m is 1376312589 and the value about -0.28.
    const std::uint32_t m = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7FFFFFFFu;
    return 1.0f - static_cast<float>(m) / 1073741824.0f;
}

float FogOfWar3D::Noise(float x, float y) {
    float total = 0.0f;
    float amplitude = 1.0f;
    float frequency = 1.0f;
    for (int k = 0; k < 4; ++k) {
        // Octaves sample at frequencies 1, 2, 4 and 8 with weights 1, 0.5, 0.25 and 0.125, so the
        // sum stays within 1.875 either side of zero.
        total += amplitude * Interpolated(x * frequency, y * frequency);
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    return total;
}

// The picture spans frequency units of noise per side, starting at offset: at 256 pixels and
// frequency 2, neighbours lie 2 / 256, about 0.008, apart.
std::shared_ptr<stage::PixelImage> FogOfWar3D::CreatePerlinNoise(int w, int h, float frequency,
                                                                 const stage::Vector2& offset) {
    auto image = std::make_shared<stage::PixelImage>(w, h, stage::PixelFormat::ARGB32, false);
    image->SetFilter(stage::TextureFilter::Bilinear);
    image->SetWrap(stage::TextureWrap::Repeat);
    for (int r = 0; r < image->Height(); ++r) {
        for (int c = 0; c < image->Width(); ++c) {
            const float v = 0.5f + 0.5f * Noise(offset.x + static_cast<float>(r) / static_cast<float>(w) * frequency,
                                                offset.y + static_cast<float>(c) / static_cast<float>(h) * frequency);
            image->SetPixel(c, r, stage::Colour{v, v, v, 1.0f});
        }
    }
    image->Apply(false);
    return image;
}
