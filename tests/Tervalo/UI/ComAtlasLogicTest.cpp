// The shared atlases: the sets by show type, the sprite and the indexed
// lookups, the map texture holder's load and the shipped screen 14.
#include <filesystem>

#include "Stage/assets/BundleFile.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/PixelImage.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "UIUpdateTestSupport.h"

namespace {

// Checks how ComAtlasLogic finds atlases in the sets of a ComAtlasUI view and how it fills a map
// texture that may arrive late. Most tests assign the view's sets directly, using atlases built
// here with named but otherwise default sprites, and then ask by show type with a sprite name or
// an index. The map texture tests go through a holder instead, where a request can wait until the
// holder is handed over. The last test replaces the hand-made view with the shipped screen and a
// second logic object.
std::shared_ptr<stage::SpriteAtlas> Atlas(const std::string& name, std::initializer_list<const char*> sprites) {
    auto atlas = std::make_shared<stage::SpriteAtlas>(name);
    for (const char* s : sprites) {
        stage::SpriteAtlas::Sprite sprite;
        sprite.name = s;
        atlas->AddSprite(sprite);
    }
    return atlas;
}

class ComAtlasLogicTest : public uiupdatetest::UIUpdateFixture {
protected:
    void SetUp() override {
        UIUpdateFixture::SetUp();
        stage::UiKinds::Register();
        root = fx.GetWorld().CreateNode("ComAtlas");
        ui = root->AddComponent<ComAtlasUI>();
        // The view is looked up by the name of its root, so the node and its component have to
        // exist before this call.
        atlases.InitLogic("ComAtlas");
    }
    void TearDown() override {
        // The atlas library is a shared instance, so it is dropped here to keep one test's atlases
        // from answering in the next.
        stage::AtlasLibrary::ResetInstance();
        UIUpdateFixture::TearDown();
    }
    stage::SceneNode* root = nullptr;
    ComAtlasUI* ui = nullptr;
    ComAtlasLogic atlases;
};

TEST_F(ComAtlasLogicTest, OnlySixShowTypesHaveSetsAndTheFirstAtlasHoldingTheExactNameAnswers) {
    const auto first = Atlas("A", {"hero_1"});
    const auto second = Atlas("B", {"hero_2", "hero_3"});
    const auto third = Atlas("C", {"hero_2"});
    // All six sets get the same contents, so a wrong answer points to the type. The leading null
    // must be skipped, and hero_2 is in both B and C to show that the earlier atlas wins.
    for (auto* set : {&ui->m_Atlas_Hero, &ui->m_Atlas_Item, &ui->m_Atlas_Material, &ui->m_Atlas_HeroHead,
                      &ui->m_Atlas_StoryPic, &ui->m_Atlas_NPC}) {
        *set = {nullptr, first, second, third};
    }
    for (eAtlasShowType t : {eShowType_Hero, eShowType_Item, eShowType_Material, eShowType_HeroHead,
                             eShowType_StoryPic, eShowType_NPC}) {
        EXPECT_EQ(atlases.GetItemAtlas("hero_2", t), second) << t;
        EXPECT_EQ(atlases.GetItemAtlas("hero_1", t), first) << t;
    }
    // The other five types answer null even for a name that the filled sets hold.
    for (eAtlasShowType t : {eShowType_BigMap, eShowType_Monster, eShowType_ShopItem, eShowType_BigMapIcon,
                             eShowType_BigMinimap}) {
        EXPECT_EQ(atlases.GetItemAtlas("hero_1", t), nullptr) << t;
    }
    // Neither a prefix nor a different letter case counts as a match.
    EXPECT_EQ(atlases.GetItemAtlas("hero", eShowType_Hero), nullptr);
    EXPECT_EQ(atlases.GetItemAtlas("Hero_1", eShowType_Hero), nullptr);
}

TEST_F(ComAtlasLogicTest, TheIndexedAtlasIsTheRemainderOfItsCountAndANegativeIndexAnswersNothing) {
    const auto a = Atlas("A", {}), b = Atlas("B", {}), c = Atlas("C", {});
    ui->m_Atlas_HeroHead = {a, b, c};
    ui->m_Atlas_Material = {a};
    ui->m_Atlas_Hero = {a, b, c};
    // 7 % 3 = 1 picks the second atlas, and 7 % 1 = 0 picks the only one; the item set is empty
    // and gives null, with no division by its zero count.
    EXPECT_EQ(atlases.GetRandAtlas(7, eShowType_HeroHead), b);
    EXPECT_EQ(atlases.GetRandAtlas(7, eShowType_Material), a);
    EXPECT_EQ(atlases.GetRandAtlas(7, eShowType_Item), nullptr);
    EXPECT_EQ(atlases.GetRandAtlas(7, eShowType_Hero), nullptr);  // not an indexed set
    stage::LogCapture capture(false);
    // In C++ -1 % 3 is -1, which is no valid position, so a negative index has to be turned away
    // before the lookup; it leaves exactly one warning.
    EXPECT_EQ(atlases.GetRandAtlas(-1, eShowType_HeroHead), nullptr);
    EXPECT_EQ(capture.Count(stage::LogLevel::Warning), 1u);
}

TEST_F(ComAtlasLogicTest, AMissingMapHolderRecordIsLoggedInItsOwnWords) {
    stage::LogCapture capture(false);
    auto* tex = root->AddComponent<stage::TextureImage>();
    EXPECT_FALSE(atlases.GetTexAtlas(tex, "map_1"));
    // Python builds the expected UTF-8 text from escapes, so the comparison doesn't depend on this
    // source file's encoding. The two checks below look for the full-width comma and colon, so an
    // empty or damaged output stops the test before the log is searched.
    const std::string expected = logictest::PythonText(
        "import sys; sys.stdout.buffer.write('Texture\\u8d44\\u6e90\\u4e0d\\u5b58\\u5728\\uff0c\\u540d\\u5b57\\uff1altm_CityMapHolder'.encode())");
    ASSERT_NE(expected.find("\xEF\xBC\x8C"), std::string::npos);
    ASSERT_NE(expected.find("\xEF\xBC\x9A"), std::string::npos);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, expected));
}

TEST_F(ComAtlasLogicTest, OnlyTheLastRequestIsCompletedWhenTheHolderArrives) {
    auto* first = fx.GetWorld().CreateNode("First", root)->AddComponent<stage::TextureImage>();
    auto* second = fx.GetWorld().CreateNode("Second", root)->AddComponent<stage::TextureImage>();
    first->SetTexture("old");
    second->SetTexture("old");
    EXPECT_FALSE(atlases.GetTexAtlas(first, "map_1"));
    // The second request replaces the first as the one that waits, so the first image keeps its
    // old texture even though the holder also carries map_1.
    EXPECT_FALSE(atlases.GetTexAtlas(second, "map_2"));
    auto* holder = fx.GetWorld().CreateNode("Holder")->AddComponent<Texture2DHolder>();
    for (const char* name : {"map_1", "map_2"}) {
        holder->texs.push_back(std::make_shared<stage::PixelImage>(1, 1, stage::PixelFormat::RGBA32, false, name));
    }
    // A null entry at the front makes the search by name step over an empty slot before it reaches
    // map_2.
    holder->texs.insert(holder->texs.begin(), nullptr);
    atlases.TakeTextureHolder(*holder);
    EXPECT_EQ(first->Texture(), "old");
    EXPECT_EQ(second->Texture(), "map_2");
    // Once the holder is there the request is answered at once. The result is true even for map_3,
    // which the holder lacks, and the image's texture name is emptied.
    EXPECT_TRUE(atlases.GetTexAtlas(first, "map_3"));
    EXPECT_EQ(first->Texture(), "");
    atlases.OnLoadTextureResCallBack(nullptr);
}

TEST_F(ComAtlasLogicTest, TheShippedScreenCarriesItsAtlasSetsByName) {
    auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / "ui_comatlas.bundle");
    ASSERT_TRUE(bundle);
    // The screen's resource reads the atlases it carries before its document.
    bundle->LoadAllAssets();
    auto doc = bundle->LoadAsset<stage::NodeTemplate>("ui_ComAtlas");
    ASSERT_TRUE(doc);
    // The fixture's root gives up its name so that the lookup of "ComAtlas" finds the shipped
    // screen and not the hand-made view.
    root->SetName("Replaced");
    fx.GetWorld().Instantiate(*doc);
    ComAtlasLogic shipped;
    shipped.InitLogic("ComAtlas");
    ASSERT_NE(shipped.GetComAtlasUI(), nullptr);
    // The items' and skills' icons, the heads of NPCs and pets; no story pictures.
    EXPECT_EQ(shipped.GetItemAtlas("item_1001", eShowType_Item)->Name(), "ItemIcon");
    EXPECT_EQ(shipped.GetItemAtlas("skill_102", eShowType_Material)->Name(), "ItemIcon");
    EXPECT_EQ(shipped.GetItemAtlas("npc_wang", eShowType_NPC)->Name(), "HeadIcon");
    EXPECT_EQ(shipped.GetItemAtlas("pet_wildcat", eShowType_HeroHead)->Name(), "HeadIcon");
    EXPECT_EQ(shipped.GetItemAtlas("npc_wang", eShowType_Item), nullptr);
    EXPECT_EQ(shipped.GetComAtlasUI()->m_Atlas_Hero.size(), 1u);
    EXPECT_TRUE(shipped.GetComAtlasUI()->m_Atlas_StoryPic.empty());
}

}  // namespace
