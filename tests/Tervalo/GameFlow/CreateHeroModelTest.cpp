// The create screen's one hero model, made by the hero photo manager on the
// screen's picture: the chosen sex's hero, kept while the next hero shares
// its model and replaced when it does not.

#include <gtest/gtest.h>

#include "Tervalo/Account/CreateLogic.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "Utilites/Core/ResetRegistry.h"
#include "tests/HaldenEngine/Entity/BoneEntityTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

class CreateHeroModelTest : public enttest::BoneEntityTest {
protected:
    void SetUp() override {
        ResetRegistry::ResetAll();
        BoneEntityTest::SetUp();
        GameServices::Install();
        DynModel(41, "[]", R"([{"name": "B_md_node"}])");
        ASSERT_NE(screendoc::LoadScreen("Create"), nullptr);
        screen.InitLogic("Create");
    }
    void TearDown() override {
        // Before the entity kit's own teardown: the photo manager's models
        // are its entities.
        ResetRegistry::ResetAll();
        BoneEntityTest::TearDown();
    }

    stage::WorldFixture world;
    CreateLogic screen;
};

TEST_F(CreateHeroModelTest, TheChosenSexsHeroIsTheOneModelShown) {
    // Heroes 0 and 1 are the two sexes' main heroes; 1 shares 0's model at first.
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "0"}, {"m_nResID", "40"}},
                                                          {{"m_nID", "1"}, {"m_nResID", "40"}}});
    const auto& photos = GameHeroPhotoMgr::GetInstance().Photos();
    EXPECT_EQ(screen.HeroPhoto(), nullptr);
    screen.Refresh();
    ASSERT_NE(screen.HeroPhoto(), nullptr);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(screen.HeroPhoto()->HeroResID(), 40);
    EXPECT_EQ(screen.HeroPhoto()->HeroID(), 0);

    const auto first = screen.HeroPhoto();
    screen.Button_FemaleOnButtonClick(nullptr);
    screen.Refresh();
    EXPECT_EQ(screen.HeroPhoto(), first) << "the same model, now the other hero's";
    EXPECT_EQ(screen.HeroPhoto()->HeroID(), 1);
    EXPECT_EQ(photos.size(), 1u);

    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "0"}, {"m_nResID", "40"}},
                                                          {{"m_nID", "1"}, {"m_nResID", "41"}}});
    screen.Refresh();
    ASSERT_NE(screen.HeroPhoto(), nullptr);
    EXPECT_NE(screen.HeroPhoto(), first) << "another model replaces the first";
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos.front(), screen.HeroPhoto());
    EXPECT_EQ(screen.HeroPhoto()->HeroID(), 1);
}

}  // namespace
