// The whole-game skin switch on a skin document and a small main UI: one
// switch per state, the ignore switch, music, menus and their server
// visibility, atlases with their borders, fonts, UI clips, replacement
// models, and the turn of fight maps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/BitmapFont.h"
#include "Stage/ui/FontLibrary.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/UI/Skin.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"

namespace {

// Builds a small main UI and a skin from JSON, switches the skin on and off and reads the effect
// on nodes, sprites, labels, sound and queued messages. MakeAtlas supplies the old and new
// atlases, which the documents then name. Init comes before the first ChangeSkin in each test.
// Much of the state touched is static or held by shared instances, so Reset runs both before and
// after each test.
std::shared_ptr<stage::SpriteAtlas> MakeAtlas(const std::string& name, const std::vector<std::string>& sprites,
                                              int border) {
    auto atlas = std::make_shared<stage::SpriteAtlas>(name);
    for (const std::string& s : sprites) {
        stage::SpriteAtlas::Sprite entry;
        entry.name = s;
        // Each padding differs from the others, so swapped sides would be noticed: a border of 3
        // gives left 3, bottom 4, right 5 and top 6.
        entry.borderLeft = entry.borderTop = border;
        entry.paddingLeft = border;
        entry.paddingBottom = border + 1;
        entry.paddingRight = border + 2;
        entry.paddingTop = border + 3;
        atlas->AddSprite(entry);
    }
    // Put into the library so that a document can refer to the atlas by its name.
    stage::AtlasLibrary::GetInstance().Add(atlas);
    return atlas;
}

class SkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what earlier tests in the same process may have left, such as a raised
        // bIgnoreSkin. It has to come first, since it also empties the libraries and defaults that
        // the lines below fill.
        Reset();
        // The documents name their components by type strings such as "ui.sprite" or "Skin", so
        // the kinds are registered before any document is loaded.
        stage::UiKinds::Register();
        stage::RenderKinds::Register();
        stage::AnimKinds::Register();
        GameKinds::Register();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        oldAtlas = MakeAtlas("Atlas_Old", {"a", "b"}, 3);
        // Lacks "b" and has a border of 0, so the tests can tell a sprite that must stay on the
        // old atlas and can see border values being copied over.
        newAtlas = MakeAtlas("Atlas_New", {"a"}, 0);
        stage::FontLibrary::GetInstance().Add(std::make_shared<stage::BitmapFont>("Font_Old", 20));
        stage::FontLibrary::GetInstance().Add(std::make_shared<stage::BitmapFont>("Font_New", 20));
        // SpriteA has a namesake in the new atlas and SpriteB has none; Title starts inactive, to
        // show that hidden labels are swapped too.
        main = Load(R"j({"name": "ui_game_main(Clone)", "children": [
            {"name": "SpriteA", "components": [{"type": "ui.sprite", "settings": {"atlas": "Atlas_Old", "sprite": "a"}}]},
            {"name": "SpriteB", "components": [{"type": "ui.sprite", "settings": {"atlas": "Atlas_Old", "sprite": "b"}}]},
            {"name": "Title", "active": false, "components": [{"type": "ui.label", "settings": {"font": "Font_Old"}}]},
            {"name": "Anim", "components": [{"type": "anim.clips"}]}]})j");
        // The object names in the settings are paths below SkinRoot. MenuOpen starts inactive
        // although its entry is open, and hero_old has a scale of 2, so that later checks can tell
        // untouched from changed.
        stage::SceneNode* root = Load(R"({"name": "SkinRoot",
            "components": [{"type": "Skin", "settings": {
              "FakeUI": ["Fake"], "m_music": {"musicGo": "Music", "sound": 7},
              "MainBg": "tex_newbg", "MainBgGo": "Bg", "FakeMainBgGo": "FakeBg",
              "UIColorTint": [0.5, 0.5, 0.5, 1],
              "HideMenus": [{"Open": true, "go": "MenuOpen"}, {"Open": false, "go": "MenuHidden"}],
              "MainMenus": [{"Open": false, "go": "BtnShop"}, {"Open": true, "go": "BtnHero"}],
              "ModelPairs": [{"OrigModelName": "hero_old", "NewModelName": "mdl_hero_new"}],
              "bShowModel": true, "Atlas": [{"OldAtlas": "Atlas_Old", "NewAtlas": "Atlas_New"}],
              "UIAnimations": [{"OrigAnimationName": "open", "NewAnimation": "open_new"}],
              "fonts": {"OldFont": "Font_Old", "NewFont": "Font_New"}, "ScrollView": "Scroll"}}],
            "children": [{"name": "Fake", "active": false}, {"name": "Music"}, {"name": "Bg"},
              {"name": "FakeBg", "active": false, "components": [{"type": "ui.texture"}]},
              {"name": "MenuOpen", "active": false}, {"name": "MenuHidden"}, {"name": "BtnShop"},
              {"name": "BtnHero", "children": [{"name": "Label_BtnTitle", "components": [{"type": "ui.label"}]},
                {"name": "Holder", "children": [{"name": "hero_old", "transform": {"scale": [2, 2, 2]},
                  "components": [{"type": "render.skinned"}]}]}]},
              {"name": "Scroll", "components": [{"type": "ui.scroll"}]},
              {"name": "Tinted", "components": [{"type": "ui.sprite"}]}]})");
        skin = root->GetComponent<Skin>();
        ASSERT_NE(skin, nullptr);
        // Set by hand, since the document gives the clip player no settings; the name matches
        // OrigAnimationName in the skin.
        Anim()->defaultClip = "open";
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Skin::ResetToDefaults();
        Skin::Followers() = {};
        SoundManager::ResetInstance();
        // Held by the class and not by the instance, so it gets a reset of its own.
        SoundManager::m_iSkinBgMusicID = -1;
        EntityManager::ResetToDefaults();
        MsgMgrInstance::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommon::ResetStatics();
        LogicCommon::ResetInstance();
        CommonDefine::ResetToDefaults();
        ResInfosResource::ResetCatalogue();
        CWorldMapCfgTable::ResetStatics();
        CsvManager::ResetInstance();
        GameLogicManager::ResetInstance();
        stage::AtlasLibrary::ResetInstance();
        stage::FontLibrary::ResetInstance();
    }
    stage::SceneNode* Load(const std::string& root) {
        // Wraps the given node in the document's outer object, so that each test writes only the
        // node tree.
        const nlohmann::json doc = nlohmann::json::parse(R"({"format": "stage.nodes/1", "root": )" + root + "}");
        auto tmpl = stage::NodeDocumentLoader().Load(doc, "skin test");
        return tmpl ? fx.GetWorld().Instantiate(*tmpl) : nullptr;
    }
    // Paths start at the skin's node; nodes of the main UI are reached through main instead.
    stage::SceneNode* Child(const std::string& path) const { return skin->Node()->FindChild(path); }
    stage::ImageSprite* Sprite(const std::string& name) const {
        return main->FindChild(name)->GetComponent<stage::ImageSprite>();
    }
    stage::ClipPlayer* Anim() const { return main->FindChild("Anim")->GetComponent<stage::ClipPlayer>(); }
    // Reads the node's own flag, not that of its parents, and expects the path to exist.
    bool Active(const std::string& path) const { return Child(path)->ActiveSelf(); }
    // The switch's step reports queued so far (only the server's alternate
    // mode sends them), without the app's prefix.
    const std::vector<std::string>& Reports() {
        ListView<std::shared_ptr<MsgBase>>& queue = MsgMgrInstance::GetInstance().m_lstCheckMsg;
        for (std::int32_t i = 0; i < queue.Count(); ++i) {
            // Other message types in the queue are passed over. The text is cut after its first
            // colon; without one, find gives npos, and npos + 1 wraps to 0, so the whole text is
            // kept.
            if (const auto* r = dynamic_cast<const Msg_C_S_ComCore_StepsEx1*>(queue.Get(i).get()))
                reports.push_back(r->szSteps.substr(r->szSteps.find(':') + 1));
        }
        // Emptied so that no report is read twice, while the list in reports keeps growing: a
        // later call returns the earlier entries too.
        queue.Clear();
        return reports;
    }

    stage::WorldFixture fx;
    std::vector<std::string> reports;
    std::shared_ptr<stage::SpriteAtlas> oldAtlas;
    std::shared_ptr<stage::SpriteAtlas> newAtlas;
    stage::SceneNode* main = nullptr;
    Skin* skin = nullptr;
};

TEST_F(SkinTest, OneSwitchPerStateWithOneReportAndTheIgnoreSwitchStopsEverything) {
    skin->Init();
    EXPECT_FALSE(Active("Fake"));
    // Turned on only after Init, so that Init does not switch by itself and the first change is
    // the explicit one.
    CommonDefine::m_bComCore = true;
    skin->ChangeSkin(true);
    // The second call asks for the state already reached and must add no report.
    skin->ChangeSkin(true);
    EXPECT_EQ(Reports(), std::vector<std::string>{"===New"});
    EXPECT_TRUE(skin->ChangedSkin);
    EXPECT_TRUE(Active("Fake"));
    EXPECT_TRUE(Active("FakeBg"));
    EXPECT_FALSE(Active("Bg"));
    EXPECT_EQ(Child("FakeBg")->GetComponent<stage::TextureImage>()->Texture(), "tex_newbg");
    EXPECT_FALSE(Child("Scroll")->GetComponent<stage::ScrollArea>()->Enabled());
    EXPECT_EQ(Child("Tinted")->GetComponent<stage::ImageSprite>()->GetColour(), (stage::Colour{0.5f, 0.5f, 0.5f, 1}));
    skin->ChangeSkin(false);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"===New", "===Old"}));
    EXPECT_FALSE(Active("Fake"));
    EXPECT_TRUE(Active("Bg"));
    // The tint is undone to white, the colour the sprite had before, as its document sets none.
    EXPECT_EQ(Child("Tinted")->GetComponent<stage::ImageSprite>()->GetColour(), stage::Colour::White());

    Skin::bIgnoreSkin = true;
    skin->ChangeSkin(true);
    EXPECT_FALSE(skin->ChangedSkin);
    EXPECT_FALSE(Active("Fake")) << "not even the alternate objects";
    // The count is still the two reports from before, so the ignored call sent nothing either.
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(SkinTest, TheServersDecisionReachesTheSwitchThroughTheSharedHelper) {
    // Set before Init this time, so that Init itself makes the switch without a call of
    // ChangeSkin.
    CommonDefine::m_bComCore = true;
    skin->Init();
    EXPECT_TRUE(skin->ChangedSkin) << "the alternate mode was already on";
    stage::ImageSprite* later = Sprite("SpriteB");
    later->SetAtlas(oldAtlas);
    // Swaps the atlas without looking for the sprite in it: SpriteB uses "b", which the new atlas
    // lacks, and still gets the new atlas. ChangeSkin, by contrast, leaves such a sprite alone.
    LogicCommon::UpdateSpriteAtlas(later);
    EXPECT_EQ(later->Atlas(), newAtlas) << "no name check for a sprite filled later";
}

TEST_F(SkinTest, MusicComesBackToThePlayersSettingWhileEffectsKeepTheSkins) {
    SoundManager& sound = SoundManager::GetInstance();
    // The player has music on, which gives the switch a setting to return to that differs from the
    // skin's closed music.
    sound.IsCloseBgMusic(false);
    skin->Init();
    skin->ChangeSkin(true);
    EXPECT_TRUE(sound.IsCloseBgMusic());
    EXPECT_TRUE(sound.IsCloseSoundEffect());
    EXPECT_FALSE(Active("Music"));
    // The number comes from "sound" in the skin's m_music settings.
    EXPECT_EQ(LogicCommon::m_skinBgMusic, 7);
    skin->ChangeSkin(false);
    EXPECT_FALSE(sound.IsCloseBgMusic());
    EXPECT_TRUE(sound.IsCloseSoundEffect());
    EXPECT_TRUE(Active("Music"));
}

TEST_F(SkinTest, MenusFollowTheirEntriesAndTheServersVisibility) {
    skin->Init();
    skin->ChangeSkin(true);
    EXPECT_FALSE(Active("MenuOpen")) << "an open entry is never touched";
    EXPECT_FALSE(Active("MenuHidden"));
    EXPECT_FALSE(Active("BtnShop"));
    // The button itself has an open entry, yet its title label is hidden while the skin is on.
    EXPECT_FALSE(Active("BtnHero/Label_BtnTitle"));
    // The server's wish arrives while the skin is on. The button is hidden already, so nothing is
    // seen now; the value counts when the old look is restored.
    skin->SyncObjectVisible(Child("BtnShop"), false);
    EXPECT_FALSE(Active("BtnShop"));
    skin->ChangeSkin(false);
    EXPECT_FALSE(Active("MenuOpen"));
    EXPECT_TRUE(Active("MenuHidden"));
    // It was active before the switch, so a plain restore of the earlier state would have shown
    // it.
    EXPECT_FALSE(Active("BtnShop")) << "restored as the server last asked";
    Child("BtnShop")->SetActive(true);  // the main screen shows it and tells the switch
    skin->SyncObjectVisible(Child("BtnShop"), true);
    // A full round on and off, to prove that the later wish replaced the earlier one and is used
    // for the restore.
    skin->ChangeSkin(true);
    skin->ChangeSkin(false);
    EXPECT_TRUE(Active("BtnShop"));
}

TEST_F(SkinTest, AtlasesFontsAndClipsSwapByName) {
    skin->Init();
    skin->ChangeSkin(true);
    EXPECT_EQ(Sprite("SpriteA")->Atlas(), newAtlas);
    // A sprite moves only if the new atlas has an entry of the same name.
    EXPECT_EQ(Sprite("SpriteB")->Atlas(), oldAtlas) << "the new atlas lacks b";
    // The entry began with borders of 0 and paddings 0, 1, 2 and 3. After the switch it holds the
    // old atlas's values, so the change is made in the shared atlas entry and not in the one
    // sprite.
    const stage::SpriteAtlas::Sprite* a = newAtlas->GetSprite("a");
    EXPECT_EQ(std::vector<int>({a->borderLeft, a->borderTop, a->paddingLeft, a->paddingBottom, a->paddingRight,
                                a->paddingTop}),
              std::vector<int>({3, 3, 3, 4, 5, 6}));
    auto* title = main->FindChild("Title")->GetComponent<stage::TextLabel>();
    EXPECT_EQ(title->Font()->Name(), "Font_New") << "inactive labels too";
    EXPECT_EQ(Anim()->defaultClip, "open_new");
    skin->ChangeSkin(false);
    EXPECT_EQ(Sprite("SpriteA")->Atlas(), oldAtlas);
    // Only the atlas is exchanged; the sprite name has to survive both directions, as it is the
    // key for finding the entry again.
    EXPECT_EQ(Sprite("SpriteA")->SpriteName(), "a");
    EXPECT_EQ(title->Font()->Name(), "Font_Old");
    EXPECT_EQ(Anim()->defaultClip, "open");
}

TEST_F(SkinTest, AReplacementModelTakesTheOldModelsPlaceAtHalfItsScale) {
    auto info = std::make_shared<ResInfo>();
    info->nResID = 1;
    // The same name as NewModelName in the skin's model pair, through which the switch finds the
    // resource.
    info->strName = "mdl_hero_new";
    info->iType = eRT_Bone;
    info->strUrl = "mdl/hero.bundle";
    // The entry is written out and parsed back, so the catalogue is filled through its own reader;
    // a failure ends the test here.
    ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(std::vector<std::shared_ptr<ResInfo>>{info})));
    // Added before the switch, which is what creates the bone entity.
    EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
    skin->Init();
    skin->ChangeSkin(true);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 1u) << "a bone entity of the new model's resource";
    EXPECT_FALSE(Active("BtnHero/Holder/hero_old"));
    // Stands in for the loaded body and is handed over by hand, so the test does not depend on a
    // bundle being loaded.
    stage::SceneNode* model = fx.GetWorld().CreateNode("mdl_hero_new(Clone)");
    model->AddComponent<stage::SkinnedRenderer>();
    skin->OnModelPairLoaded(model);
    EXPECT_EQ(model->Parent(), Child("BtnHero/Holder"));
    // The old model's scale of 2 is halved to 1; the pair in the skin document sets no Scale of
    // its own.
    EXPECT_EQ(model->GetPlacement().LocalScale(), stage::Vector3(1.0f));
    EXPECT_TRUE(model->ActiveSelf());
    // Switching back exchanges the two models' visibility: the replacement stays in the holder but
    // hidden, so it is not destroyed.
    skin->ChangeSkin(false);
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_TRUE(Active("BtnHero/Holder/hero_old"));
}

TEST_F(SkinTest, AFightMapIsTurnedAboutItsTerrainsCentre) {
    flowtest::LoadTable<CWorldMapCfgTable>([] {
        // Map 5 carries the fight title size, row and column; map 6 has only an id and a scene
        // name, and so does not count as a fight map.
        CWorldMapCfgTableFixture rows;
        rows.Row({{"m_nMapId", "5"}, {"m_strSceneName", "arena"}, {"m_fFightTitleSize", "1"}, {"m_fTitleRow", "1"},
                  {"m_fTitleCol", "1"}});
        rows.Row({{"m_nMapId", "6"}, {"m_strSceneName", "town"}});
        return rows;
    }());
    // The terrain lies at x = 10 and Piece at 10 + 10 = 20 in world space. Midway between them is
    // 15, the centre the turn is measured from, while Land itself starts at the origin.
    stage::SceneNode* land = Load(R"({"name": "Land", "children": [{"name": "terrain", "transform": {"position": [10, 0, 0]},
        "children": [{"name": "Piece", "transform": {"position": [10, 0, 0]}, "components": [{"type": "render.surface"}]}]}]})");
    // The node's name is mdl_ followed by the scene name of map 5.
    stage::SceneNode* mdl = Load(R"({"name": "mdl_arena", "children": [{"name": "zhandou"}]})");
    skin->Init();
    skin->ChangeSkin(true);
    // The map that must not turn goes first, so that the land is still at the origin when the
    // fight map is tried.
    GameState::GetInstance().SetCurMapID(6);
    skin->SyncAfterChangeLand();
    EXPECT_EQ(land->GetPlacement().WorldPosition(), stage::Vector3(0.0f)) << "not a fight map";
    GameState::GetInstance().SetCurMapID(5);
    skin->SyncAfterChangeLand();
    const stage::Vector3 centre{15.0f, 0.0f, 0.0f};
    const stage::Vector3 moved = land->GetPlacement().WorldPosition() - centre;
    // Land starts 15 to the left of the centre. A turn of 60 degrees about the vertical axis takes
    // the offset (-15, 0) to (-7.5, 12.99) in x and z: the cosine is 0.5, the sine 0.8660254, and
    // the distance stays 15.
    EXPECT_NEAR(moved.x, -15.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(moved.z, 15.0f * 0.8660254f, 1e-4f);
    EXPECT_FALSE(mdl->FindChild("zhandou")->ActiveSelf());
}

}  // namespace
