// The fog of war: its texture, the reveal through the fog camera, the PNG
// kept in the map's exploration record and its restore on the way back, the
// capped decoding of saved pictures, the manual JPEG save, the projection
// path and the noise, and the small fog components.

#include "Tervalo/Environment/FogOfWar3D.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/math/Rotation.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/ImageCodec.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/TextureProjector.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Environment/AdjusFogOfWar.h"
#include "Tervalo/Environment/AutoClearRT.h"
#include "Tervalo/Environment/FogOfWarPlayer.h"
#include "Tervalo/Environment/FogRevealShape.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Stage/TempDir.h"
#include "tests/Stage/render/RenderTestSupport.h"
#include "tests/TestPaths.h"

namespace {

// Side of the fog texture in pixels. Rows count from the bottom, so a larger y is further up the
// picture, while rows of a saved PNG count from the top.
constexpr int kSide = 256;

// The current map 7 with its world-map row, the main role's fog block and
// view as the fog's rows read them, and the masks handed on, counted.
class FogWorld {
public:
    // When false, the fogData row returns null, as if there were no fog block to save into.
    bool hasFogData = true;
    // Holds the per-map records; the fog reaches it through a plain pointer, so it has to live as
    // long as the rows are installed.
    WarOfFogDataInfo fog{nullptr};
    int masks = 0;
    // The table holds this same object, so a test can change a field after construction and the
    // next map entry sees it.
    std::shared_ptr<CWorldMapCfgPair> row = std::make_shared<CWorldMapCfgPair>();

    // Fills process-wide state: the map table, the current map and the fog's source rows. Two of
    // the lambdas capture this, so the object must stay at one address until its destructor clears
    // them.
    FogWorld() {
        row->m_nMapId = 7;
        auto maps = std::make_shared<CWorldMapCfgTable>();
        maps->m_dic.Add(7, row);
        CWorldMapCfgTable::m_instance = maps;
        GameState::GetInstance().SetCurMapID(7);
        FogOfWarSources& rows = FogOfWar3D::Sources();
        rows.fogData = [this] { return hasFogData ? &fog : nullptr; };
        rows.roleView = [] { return std::optional<float>(12.0f); };
        rows.changeMask = [this](const std::shared_ptr<stage::Texture>&) { ++masks; };
    }
    // Clears the rows first, as they point into this object, then puts back the other shared
    // state, including the scene record that the adjusting component writes.
    ~FogWorld() {
        FogOfWar3D::Sources() = FogOfWarSources{};
        CWorldMapCfgTable::ResetStatics();
        GameState::ResetInstance();
        CAdjustSceneInfo::Current() = CAdjustSceneInfo{};
    }
    // A copy would share the global rows, and its destructor would clear them while the first
    // object still relies on them.
    FogWorld(const FogWorld&) = delete;
    FogWorld& operator=(const FogWorld&) = delete;

    // The row's fight-map sizes: a fight map has all three.
    void Fight(bool bFight) {
        const float size = bFight ? 1.0f : 0.0f;
        row->m_fTitleCol = row->m_fTitleRow = row->m_fFightTitleSize = size;
    }
    // A current map without a world-map row.
    static void NoRow() { GameState::GetInstance().SetCurMapID(0); }

    // The record is unlocked first so that the lookup has something to return. Calling it again
    // for the same id keeps the stored bytes, which the damaged-picture test relies on when it
    // reads them back.
    CMapInfo& Record(std::int32_t id) {
        fog.UnLock(id);
        return *fog.GetMapInfoPair(id);
    }
};

// Counts pixels whose alpha is exactly 0. Half-transparent ones do not count, so full fog gives 0
// and a fully open texture 256 x 256 = 65,536.
int Revealed(const stage::RenderTarget& t) {
    int n = 0;
    for (const stage::Colour32& c : t.Pixels()->Data()) n += c.a == 0 ? 1 : 0;
    return n;
}

// Stricter than Revealed() == 0: a coloured or half-transparent pixel fails here although it would
// not count as revealed there.
bool AllOpaqueBlack(const stage::RenderTarget& t) {
    for (const stage::Colour32& c : t.Pixels()->Data()) {
        if (!(c == stage::Colour32{0, 0, 0, 255})) return false;
    }
    return true;
}

// The temporary stream closes at the end of its statement, so the bytes are on disk before the
// path goes to an outside tool.
std::string WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// Binary mode keeps the bytes unchanged; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The main camera with the fog, the fog camera (orthographic, size 50, looking
// down from above the origin) with its plane beside it, and a viewer whose
// "FogOfWarMask" child carries the reveal shape.
class FogOfWarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built before the fog component, so the map, its row and the sources are in place when
        // the component first runs.
        host = std::make_shared<FogWorld>();
        stage::World& w = fx.GetWorld();
        stage::SceneNode* mainCam = w.CreateNode("GameMainCamera");
        mainCam->SetTag(stage::CameraView::kMainCameraTag);
        mainCam->AddComponent<stage::CameraView>();
        fog = mainCam->AddComponent<FogOfWar3D>();
        // Gives the fog its first frame while the rig, the plane and the viewer do not exist yet,
        // so each test starts from a texture nothing has been revealed in.
        fx.Step();

        stage::SceneNode* rig = w.CreateNode("FogRig");
        camNode = w.CreateNode(FogOfWar3D::kCameraName, rig);
        camNode->GetPlacement().SetWorldPosition({0.0f, 50.0f, 0.0f});
        // Turned 90 degrees about x the camera looks straight down. From height 50 its clip range
        // of 0.3 to 100 covers heights from 49.7 down to -50, which includes the viewer at 0.
        camNode->GetPlacement().SetWorldRotation(stage::Rotation::Euler(90.0f, 0.0f, 0.0f));
        fogCam = camNode->AddComponent<stage::CameraView>();
        fogCam->SetOrthographic(true);
        // The size is half the visible height, so the square target shows 100 x 100 units at 2.56
        // pixels per unit, with the world origin at pixel (128, 128).
        fogCam->SetOrthographicSize(50.0f);
        fogCam->SetClipPlanes(0.3f, 100.0f);
        // Opaque black is the fogged state, so a frame that clears colour starts from full fog.
        fogCam->SetBackground(stage::Colour{0.0f, 0.0f, 0.0f, 1.0f});
        fogCam->SetEnabled(false);  // renders once the test says so
        autoClear = camNode->AddComponent<AutoClearRT>();
        plane = w.CreateNode(FogOfWar3D::kPlaneName, rig);
        // Each test gets a new material, so a texture set by an earlier test cannot make the
        // plane's check pass.
        plane->AddComponent<stage::SurfaceRenderer>()->SetSharedMaterial(std::make_shared<stage::Material>());

        viewer = w.CreateNode("Viewer");
        // Off centre by a different amount on each axis, so that a flipped or swapped axis would
        // move the revealed disc to another place.
        viewer->GetPlacement().SetWorldPosition({20.0f, 0.0f, 25.0f});
        w.CreateNode(FogRevealShape::kNodeName, viewer)->AddComponent<FogRevealShape>();
    }
    void TearDown() override {
        // The world in fx outlives this call, so the rows into the host are cleared here, before
        // the fog component itself is destroyed.
        host.reset();
        scenestand::Leave();
        stage::RenderTarget::ResetShared();
    }

    // Enters the current map and lets the fog camera render one frame.
    void EnterAndReveal(bool fightToExplore = false) {
        // Has to come before the frame: it makes the fog texture the camera's target. The camera
        // is then on for a single step, so later steps in a test reveal nothing more unless the
        // test turns it on again.
        fog->Change(true, fightToExplore);
        fogCam->SetEnabled(true);
        fx.Step();
        fogCam->SetEnabled(false);
    }

    // Owns the nodes and components behind the raw pointers below; they are valid only as long as
    // it is.
    stage::WorldFixture fx;
    std::shared_ptr<FogWorld> host;
    FogOfWar3D* fog = nullptr;
    stage::SceneNode* camNode = nullptr;
    stage::CameraView* fogCam = nullptr;
    AutoClearRT* autoClear = nullptr;
    stage::SceneNode* plane = nullptr;
    stage::SceneNode* viewer = nullptr;
};

TEST_F(FogOfWarTest, TheTextureStartsOpaqueBlackAndNothingIsMasked) {
    const auto& t = fog->Texture();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Name(), "Fog Of War RTT");
    EXPECT_EQ(t->Width(), kSide);
    EXPECT_EQ(t->Height(), kSide);
    EXPECT_EQ(t->Format(), stage::TargetFormat::ARGB32);
    EXPECT_EQ(t->DepthBits(), 0);
    EXPECT_EQ(t->Wrap(), stage::TextureWrap::Clamp);
    EXPECT_TRUE(AllOpaqueBlack(*t));
    // Both corners, a fractional position and one outside the texture: (-5, 900) must answer false
    // as well.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {255, 255}, {128.7f, 3.2f}, {-5, 900}}) {
        // True from IsMask means the pixel has been revealed, so fresh fog answers false.
        EXPECT_FALSE(fog->IsMask(x, y)) << x << "," << y;
    }
    fog->ChangeBrushSizeByView(12.0f);
    // A view of 12 gives a brush of 0.24, one fiftieth of it.
    EXPECT_FLOAT_EQ(fog->m_brushSize, 0.24f);
}

TEST_F(FogOfWarTest, TheFirstVisitIsBlackAndLeavingKeepsAPngOfTheRevealedState) {
    // The first argument enters or leaves the map, the second says the player returns from a
    // fight. No record for map 7 exists yet, so there is nothing to restore.
    fog->Change(true, false);
    EXPECT_TRUE(AllOpaqueBlack(*fog->Texture()));
    EXPECT_EQ(fogCam->Target(), fog->Texture());
    EXPECT_EQ(plane->GetComponent<stage::SurfaceRenderer>()->GetMaterial()->MainTexture(), fog->Texture());
    EXPECT_EQ(host->masks, 1);

    EnterAndReveal();
    // After its first frame the camera clears depth alone. Pixels opened earlier therefore survive
    // the next frame, which the second disc below depends on.
    EXPECT_EQ(fogCam->GetClearMode(), stage::ClearMode::DepthOnly);
    // The viewer at (20, 25) of the 100 x 100 view: pixel (179.2, 192), radius 0.1 x 256.
    EXPECT_TRUE(fog->IsMask(179.0f, 192.0f));
    // The radius is 25.6 pixels, so 25 rows above the centre is still inside and 27 is outside.
    EXPECT_TRUE(fog->IsMask(179.0f, 192.0f + 25.0f));
    EXPECT_FALSE(fog->IsMask(179.0f, 192.0f + 27.0f));
    // Row 63 mirrors row 192; it would be open if the picture were upside down.
    EXPECT_FALSE(fog->IsMask(179.0f, 255.0f - 192.0f));
    const int revealed = Revealed(*fog->Texture());

    // The viewer walks on; the camera keeps what it cleared.
    viewer->GetPlacement().SetWorldPosition({-20.0f, 0.0f, 25.0f});
    fogCam->SetEnabled(true);
    fx.Step();
    EXPECT_TRUE(fog->IsMask(179.0f, 192.0f));
    // The second disc is centred at (-20 + 50) x 2.56 = 76.8, which is 102.4 pixels from the first
    // and so clear of it. The centres mirror each other about x = 128, so both discs cover the
    // same number of pixels and the count doubles exactly.
    EXPECT_EQ(Revealed(*fog->Texture()), 2 * revealed);

    CMapInfo& record = host->Record(7);
    // Fills the record's bytes through the reference. The result is a PNG with alpha, the channel
    // that holds what has been revealed.
    fog->Save(record.m_byte, false);
    ASSERT_TRUE(record.m_byte);
    stagetest::TempDir dir;
    const std::string png = WriteBytes(dir / "fog.png", *record.m_byte);
    EXPECT_EQ(rendertest::Images("info '" + png + "'"), "PNG 256 256 RGBA\n");
    // PNG row 0 is the top: texture row 192 is PNG row 63.
    EXPECT_EQ(rendertest::Images("pixels '" + png + "' 179,63 179,192 0,0 76,63"),
              "0 0 0 0\n0 0 0 255\n0 0 0 255\n0 0 0 0\n");
}

TEST_F(FogOfWarTest, ReturningFromAFightKeepsTheLiveTextureThenLoadsTheSavedOne) {
    EnterAndReveal();
    const int revealed = Revealed(*fog->Texture());
    ASSERT_GT(revealed, 0);
    // Coming back from a fight skips the clearing, so without a saved picture the disc from before
    // the fight must remain.
    fog->Change(true, true);  // no saved picture yet
    EXPECT_EQ(Revealed(*fog->Texture()), revealed);

    // A saved picture with the left half revealed.
    stage::PixelGrid saved(kSide, kSide, stage::Colour32{0, 0, 0, 255});
    // Half the texture, 32,768 pixels, looks nothing like the disc, so a load cannot be mistaken
    // for the live texture being kept.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide / 2; ++x) saved.At(x, y).a = 0;
    }
    host->Record(7).m_byte = stage::ImageCodec::EncodePng(saved);
    fog->Change(true, true);
    // PNG loses nothing and the saved size equals the texture's, so the pixels can be compared
    // exactly.
    EXPECT_EQ(fog->Texture()->Pixels()->Data(), saved.Data());

    fog->Change(true, false);  // a new visit clears first, then restores the same
    EXPECT_EQ(fog->Texture()->Pixels()->Data(), saved.Data());
}

TEST_F(FogOfWarTest, AMapThatResetsItsPointsIsFullyFoggedExceptAsTheFirstMapAfterLogin) {
    // Fully transparent, so a restore shows as 65,536 revealed pixels and a skipped restore as
    // none.
    stage::PixelGrid saved(kSide, kSide, stage::Colour32{0, 0, 0, 0});
    host->Record(7).m_byte = stage::ImageCodec::EncodePng(saved);
    host->row->m_bResetMapPoint = true;
    // This flag lets one entry restore the picture despite the reset setting. That entry uses it
    // up, so the same call repeated below ends in full fog.
    fog->FristEnterWorldIsExporeMap(true);
    fog->Change(true, false);
    EXPECT_EQ(Revealed(*fog->Texture()), kSide * kSide);
    EXPECT_FALSE(fog->FristEnterWorldIsExporeMap());
    fog->Change(true, false);
    EXPECT_TRUE(AllOpaqueBlack(*fog->Texture()));

    // Without a world-map record the map is number 1 and nothing is cleared first.
    FogWorld::NoRow();
    host->Record(1).m_byte = stage::ImageCodec::EncodePng(saved);
    fog->Change(true, false);
    EXPECT_EQ(Revealed(*fog->Texture()), kSide * kSide);
}

TEST_F(FogOfWarTest, AJpegMadeByPillowRestoresScaledToFillTheTexture) {
    stagetest::TempDir dir;
    const auto path = dir / "quad.jpg";
    // At 128 pixels a side the picture has to be doubled to fill the texture, so each quadrant
    // becomes 128 x 128.
    rendertest::Images("quadrant-jpeg '" + path.string() + "' 128");
    host->Record(7).m_byte = ReadBytes(path);
    fog->Change(true, false);
    const stage::PixelGrid& px = *fog->Texture()->Pixels();
    struct Probe {
        int x, y;
        stage::Colour32 colour;  // the quadrant's colour; red is the picture's top left
    };
    // Each probe lies well inside its quadrant, away from the borders at 128 where scaling and
    // JPEG compression mix colours. Red, at the picture's top left, is expected at y = 224 because
    // texture rows count upwards.
    for (const Probe& p : {Probe{32, 224, {255, 0, 0, 255}}, Probe{224, 224, {0, 255, 0, 255}},
                           Probe{32, 32, {0, 0, 255, 255}}, Probe{224, 32, {255, 255, 255, 255}}}) {
        const stage::Colour32 c = px.At(p.x, p.y);
        // JPEG is lossy, hence the margin of 8 per channel.
        EXPECT_NEAR(c.r, p.colour.r, 8) << p.x << "," << p.y;
        EXPECT_NEAR(c.g, p.colour.g, 8) << p.x << "," << p.y;
        EXPECT_NEAR(c.b, p.colour.b, 8) << p.x << "," << p.y;
        // JPEG has no alpha, so a picture restored from it is opaque throughout.
        EXPECT_EQ(c.a, 255);
    }
}

TEST_F(FogOfWarTest, ASavedPictureTooLargeOrDamagedCountsAsNoSavedFog) {
    const std::vector<std::uint8_t> good = stage::ImageCodec::EncodePng(stage::PixelGrid(16, 16));
    // One pixel over the limit of 4,096 with very little area, so it is the side length that is
    // refused and not the amount of pixels. The tall picture does the same for height, and for
    // JPEG.
    const std::vector<std::uint8_t> wide = stage::ImageCodec::EncodePng(stage::PixelGrid(4097, 1));
    const std::vector<std::uint8_t> tall = stage::ImageCodec::EncodeJpeg(stage::PixelGrid(8, 4097));
    // The first half of a valid PNG: it starts like a picture and then breaks off.
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    for (const auto* bytes : {&wide, &tall, &truncated, &junk}) {
        host->Record(7).m_byte = *bytes;
        // Made anew for each input, so exactly one error is expected every time.
        stage::LogCapture capture;
        fog->Change(true, false);
        EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u) << bytes->size();
        EXPECT_TRUE(AllOpaqueBlack(*fog->Texture()));
        // A refused picture is left in the record as it was, not erased or replaced.
        EXPECT_EQ(host->Record(7).m_byte, *bytes);
    }
    // 4,096 per side is still a picture.
    host->Record(7).m_byte = stage::ImageCodec::EncodePng(stage::PixelGrid(4096, 1));
    fog->Change(true, false);
    // The grid's default pixels are transparent, so a 4096 x 1 picture stretched over the whole
    // texture leaves every pixel revealed.
    EXPECT_EQ(Revealed(*fog->Texture()), kSide * kSide);
}

TEST_F(FogOfWarTest, TheManualSaveWritesTheScenesJpegOnceTheMapAllowsIt) {
    stagetest::TempDir dir;
    // Set before the request, so that the file lands in the temporary folder.
    stage::AppFolders::SetPersistentDataPath(dir.Path());
    CMapInfo& record = host->Record(7);
    // The scene number names the file, 404.jpg, while the bytes go to the record of map 7; the two
    // numbers are independent.
    scenestand::Stand(404);
    host->Fight(true);
    // Only leaves a request; the saving itself happens while the main camera renders in a later
    // step.
    fog->ManualSave(true);
    fx.Step();  // the main camera renders: a fight map waits
    EXPECT_TRUE(fog->ManualSave());
    EXPECT_FALSE(record.m_byte);

    // The request from before is still pending, so ending the fight state is enough and no second
    // request is made.
    host->Fight(false);
    fx.Step();
    EXPECT_FALSE(fog->ManualSave());
    ASSERT_TRUE(record.m_byte);
    const auto file = dir / "save/404.jpg";
    // The file and the record must hold the same bytes.
    EXPECT_EQ(ReadBytes(file), *record.m_byte);
    EXPECT_EQ(rendertest::Images("info '" + file.string() + "'"), "JPEG 256 256 RGB\n");
    stage::AppFolders::ResetToDefaults();

    // Without a fog block the request is dropped.
    host->hasFogData = false;
    fog->ManualSave(true);
    fx.Step();
    // Unlike on a fight map, the request does not wait: it is cleared although nothing could be
    // saved.
    EXPECT_FALSE(fog->ManualSave());
}

TEST_F(FogOfWarTest, TheProjectorAndItsMatricesFollowTheCorners) {
    fog->m_fogCoverLayer = 1u << 30;
    fog->m_projecterPosition = {50.0f, 10.0f, 50.0f};
    // Comes before the projector, which takes over the cast material made here.
    fog->CreateMaterial();
    fog->CreateCastProjecter();
    stage::SceneNode* node = fog->GetProjectorFogCast();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Name(), "FogOfWarCastProjector");
    const auto* projector = node->GetComponent<stage::TextureProjector>();
    EXPECT_TRUE(projector->orthographic);
    EXPECT_EQ(projector->orthographicSize, 50.0f);
    EXPECT_EQ(projector->nearClip, -500.0f);
    EXPECT_EQ(projector->farClip, 500.0f);
    // The projector is given the layers to leave out, so all bits are set except the cover
    // layer's.
    EXPECT_EQ(projector->ignoreLayers, ~(1u << 30));
    EXPECT_EQ(projector->material, fog->m_fogOfWarCastMaterial);
    EXPECT_FALSE(projector->Enabled());

    // Corners at two heights; the projector looks down the +y axis of its
    // rotation (90, 0, 0), so view space is (x - 50, z - 50, y - 10).
    stage::World& w = fx.GetWorld();
    const auto corner = [&w](const char* name, const stage::Vector3& p) {
        stage::SceneNode* n = w.CreateNode(name);
        n->GetPlacement().SetWorldPosition(p);
        return stage::NodeRef(n);
    };
    // The corners span 100 x 100 units, and the right edge is 20 higher, so that the depth range
    // is not flat.
    fog->m_topLeft = corner("TL", {0.0f, 0.0f, 100.0f});
    fog->m_bottomLeft = corner("BL", {0.0f, 0.0f, 0.0f});
    fog->m_bottomRight = corner("BR", {100.0f, 20.0f, 0.0f});
    fog->m_topRight = corner("TR", {100.0f, 20.0f, 100.0f});
    fog->CreateFogOfWarProjecterMatrix();
    EXPECT_EQ(node->GetPlacement().WorldPosition(), stage::Vector3(50.0f, 10.0f, 50.0f));
    EXPECT_EQ(projector->orthographicSize, 256.0f);
    // View x and y run from -50 to 50, and 2 / 100 = 0.02 maps them to -1 to 1. Depth runs from
    // -10 to 10, and a scale of 1 / 20 = 0.05 with an offset of 0.5 maps it to 0 to 1.
    EXPECT_NEAR(fog->m_projMatrix[0][0], 0.02f, 1e-6f);
    EXPECT_NEAR(fog->m_projMatrix[1][1], 0.02f, 1e-6f);
    EXPECT_NEAR(fog->m_projMatrix[2][2], 0.05f, 1e-6f);
    EXPECT_NEAR(fog->m_projMatrix[3][2], 0.5f, 1e-6f);
    EXPECT_NEAR(fog->m_areaAspect, 1.0f, 1e-6f);
    struct Case {
        stage::Vector3 world;
        float u, v;
    };
    for (const Case& c : {Case{{0, 0, 100}, 0, 1}, Case{{0, 0, 0}, 0, 0}, Case{{100, 20, 0}, 1, 0},
                          Case{{100, 20, 100}, 1, 1}}) {
        const stage::Vector4 uv = fog->TransformWorldCoordToUVCoord(c.world);
        // For the corner (100, 20, 0) view x is 50, 50 x 0.02 = 1, and (1 + 1) / 2 gives u = 1;
        // view y is -50, which gives v = 0. Height plays no part in u or v.
        EXPECT_NEAR(uv.x, c.u, 1e-5f) << c.world.x << "," << c.world.z;
        EXPECT_NEAR(uv.y, c.v, 1e-5f) << c.world.x << "," << c.world.z;
        EXPECT_EQ(uv.z, 0.0f);
    }

    // Runs after the matrices are built, since it copies them into the cast material along with
    // the fog texture.
    fog->UpdateParam();
    EXPECT_EQ(fog->m_fogOfWarCastMaterial->GetTexture("_FogOfWarTex"), fog->Texture());
    EXPECT_EQ(fog->m_fogOfWarCastMaterial->GetMatrix("_MatCastViewProj"), fog->ViewProjection());
    EXPECT_EQ(fog->m_fogOfWarMaterial->GetTexture("_NoiseTex"), fog->m_perlinNoise);
    EXPECT_EQ(fog->m_fogOfWarMaterial->GetFloat("_BufferAspect"), 1.0f);
    EXPECT_EQ(fog->m_fogOfWarMaterial->GetFloat("_FogDensity"), 1.0f);

    fog->Change(false, false);
    // Leaving the map turns off the whole projector node.
    EXPECT_FALSE(node->ActiveSelf());
}

// The noise against a python3 model of the same formula (integers wrapped to
// 32 bits by masking, floats in double precision).
TEST(FogOfWarNoise, FollowsItsFormulaInWrapping32BitArithmetic) {
    // Prints seven lattice values and then five pixel values. At (0, 0) n is 0, so R is 1 -
    // 1376312589 / 1073741824, about -0.2818. N adds four octaves, each at twice the frequency and
    // half the strength of the one before. A pixel's row feeds x and its column y.
    const char* model = R"PY(
import math
def R(x, y):
    n = (x + 57 * y) & 0xFFFFFFFF
    n = ((n << 13) & 0xFFFFFFFF) ^ n
    m = (n * ((n * n * 15731 + 789221) & 0xFFFFFFFF) + 1376312589) & 0x7FFFFFFF
    return 1.0 - m / 1073741824.0
def Sm(x, y):
    return ((R(x-1,y-1)+R(x+1,y-1)+R(x-1,y+1)+R(x+1,y+1))/16 + (R(x-1,y)+R(x+1,y)+R(x,y-1)+R(x,y+1))/8 + R(x,y)/4)
def fade(t): return t*t*t*(t*(t*6-15)+10)
def S(x, y):
    ix, iy = math.floor(x), math.floor(y)
    tx, ty = fade(x - ix), fade(y - iy)
    a = Sm(ix, iy) + (Sm(ix+1, iy) - Sm(ix, iy)) * tx
    b = Sm(ix, iy+1) + (Sm(ix+1, iy+1) - Sm(ix, iy+1)) * tx
    return a + (b - a) * ty
def N(x, y): return sum(0.5**k * S(2**k * x, 2**k * y) for k in range(4))
for x, y in [(0, 0), (1, 0), (0, 1), (-7, 3), (12345, -678), (2147483647, 1), (-2147483648, -1)]:
    print('%.9f' % R(x, y))
for c, r in [(0, 0), (5, 0), (0, 9), (100, 200), (255, 255)]:
    v = 0.5 + 0.5 * N(r / 256 * 2, c / 256 * 2)
    print(int(round(min(max(v, 0), 1) * 255)))
)PY";
    stagetest::TempDir dir;
    std::ofstream(dir / "noise.py") << model;
    // One stream serves both loops below, so their inputs must stay in the same order as the
    // model's lists.
    std::istringstream out( rendertest::Capture("'" + std::string(TERVALO_PYTHON) + "' '" + (dir / "noise.py").string() + "'"));
    // The last two points push x + 57 * y past either end of the 32-bit range: 2147483647 + 57 and
    // -2147483648 - 57 both have to wrap.
    const std::vector<std::pair<std::int32_t, std::int32_t>> lattice{
        {0, 0}, {1, 0}, {0, 1}, {-7, 3}, {12345, -678}, {2147483647, 1}, {-2147483648, -1}};
    for (const auto& [x, y] : lattice) {
        double expected = 0.0;
        out >> expected;
        EXPECT_NEAR(FogOfWar3D::LatticeNoise(x, y), expected, 1e-6) << x << "," << y;
    }
    // Size 256, scale 2 and no offset match the model's r / 256 * 2 and c / 256 * 2.
    const auto noise = FogOfWar3D::CreatePerlinNoise(256, 256, 2.0f, {0.0f, 0.0f});
    EXPECT_EQ(noise->Wrap(), stage::TextureWrap::Repeat);
    EXPECT_FALSE(noise->HasMipMaps());
    for (const auto& [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {5, 0}, {0, 9}, {100, 200}, {255, 255}}) {
        int expected = -1;
        out >> expected;
        const stage::Colour32 px = noise->GetPixel32(c, r);
        // One step of tolerance allows for rounding to a byte and for the model working in double
        // precision.
        EXPECT_NEAR(px.r, expected, 1) << c << "," << r;
        EXPECT_EQ(px.r, px.b);
        EXPECT_EQ(px.a, 255);
    }
}

TEST(FogComponents, AdjustingToOneModelSizesTheCameraAndFillsTheSceneRecord) {
    stage::WorldFixture fx;
    // Needed here for its destructor, which resets the shared scene record filled by this test.
    FogWorld world;
    stage::World& w = fx.GetWorld();
    // Centred at (10, 0, 20), the box runs from -10 to 30 in x, -0.5 to 0.5 in y and -10 to 50 in
    // z.
    stage::SurfaceRenderer* model = stage::RenderBuilders::Box(w, "Ground", {10.0f, 0.0f, 20.0f}, {40.0f, 1.0f, 60.0f});
    stage::SceneNode* cam = w.CreateNode("FogCam");
    cam->GetPlacement().SetLocalPosition({0.0f, 30.0f, 0.0f});
    auto* view = cam->AddComponent<stage::CameraView>();
    stage::SurfaceRenderer* plane = stage::RenderBuilders::Box(w, "Plane", {0.0f, 2.0f, 0.0f}, {10.0f, 0.0f, 10.0f});
    stage::SceneNode* node = w.CreateNode("Adjust");
    // The node is inactive while the component is added and its fields are set, because activating
    // it is what runs the adjustment.
    node->SetActive(false);
    auto* adjust = node->AddComponent<AdjusFogOfWar>();
    adjust->m_SceneModel = {stage::NodeRef(model->Node())};
    adjust->m_Camera = stage::NodeRef(cam);
    adjust->m_MaskPlane = stage::NodeRef(plane->Node());
    adjust->m_vecOffset = {1.0f, 0.0f, 2.0f};
    node->SetActive(true);
    // Half of the model's depth of 60, since the size counts from the middle of the view to its
    // edge.
    EXPECT_EQ(view->OrthographicSize(), 30.0f);
    EXPECT_EQ(cam->GetPlacement().LocalPosition(), stage::Vector3(10.0f, 30.0f, 20.0f));
    // The model's centre less the offset: 10 - 1 = 9 and 20 - 2 = 18. The plane keeps its own
    // height of 2, as the camera keeps its 30.
    EXPECT_EQ(plane->Node()->GetPlacement().LocalPosition(), stage::Vector3(9.0f, 2.0f, 18.0f));
    // The plane is 10 units wide, so covering 40 x 60 takes a scale of 4 and 6.
    EXPECT_EQ(plane->Node()->GetPlacement().LocalScale(), stage::Vector3(4.0f, 1.0f, 6.0f));
    // The recorded size leaves height at 0, while the recorded minimum keeps the model's real
    // lower edge.
    EXPECT_EQ(CAdjustSceneInfo::Current().m_vecSceneSize, stage::Vector3(40.0f, 0.0f, 60.0f));
    EXPECT_EQ(CAdjustSceneInfo::Current().m_vecSceneMin, stage::Vector3(-10.0f, -0.5f, -10.0f));
}

TEST(FogComponents, ThePlayerMarkerFeedsTheRayHitOnTheSceneryToThePlane) {
    stage::WorldFixture fx;
    stage::World& w = fx.GetWorld();
    stage::RenderBuilders::Camera(w, {0.0f, 20.0f, -20.0f}, {0.0f, 0.0f, 0.0f});
    stage::SceneNode* ground = w.CreateNode("Ground");
    ground->SetLayer(8);
    ground->AddComponent<stage::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    // Half the thickness below zero puts the collider's top at y = 0, so the ray meets it right at
    // the marker, (3, 0, 4).
    ground->GetPlacement().SetWorldPosition({0.0f, -0.5f, 0.0f});
    stage::SurfaceRenderer* plane = stage::RenderBuilders::Box(w, "FogPlane", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    plane->SetSharedMaterial(std::make_shared<stage::Material>());
    stage::SceneNode* marker = w.CreateNode("Marker");
    marker->GetPlacement().SetWorldPosition({3.0f, 0.0f, 4.0f});
    auto* player = marker->AddComponent<FogOfWarPlayer>();
    player->FogOfWarPlane = stage::NodeRef(plane->Node());
    // The number picks the material property, here _Player2_Pos.
    player->Number = 2;
    fx.Step();
    // The default of -1 is returned if the property was never set, so a marker that wrote nothing
    // fails the checks.
    const stage::Vector4 pos = plane->GetMaterial()->GetVector("_Player2_Pos", stage::Vector4(-1.0f));
    EXPECT_NEAR(pos.x, 3.0f, 1e-3f);
    EXPECT_NEAR(pos.y, 0.0f, 1e-3f);
    EXPECT_NEAR(pos.z, 4.0f, 1e-3f);

    // Scenery on another layer is not seen.
    ground->SetLayer(9);
    // The first step left a hit in the property. Setting it back to -1 shows that a miss writes
    // nothing at all.
    plane->GetMaterial()->SetVector("_Player2_Pos", stage::Vector4(-1.0f));
    fx.Step();
    EXPECT_EQ(plane->GetMaterial()->GetVector("_Player2_Pos").x, -1.0f);
}

}  // namespace
