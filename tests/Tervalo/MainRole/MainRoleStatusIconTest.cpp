// The main role's status icons on the shipped plate template: five places,
// the rest hidden, the plate hidden without statuses, the tournament
// champion's hidden place and its title under the tournament switch.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Creatures/PlateTemplateSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

// Shows statuses on a name plate built from the shipped template and reads back the icon places.
// SetUp prepares the template, the HUD logic and seven status rows before it makes the role and
// its plate; the tests then pass statuses through Show or InitBufferList. Status 77 is the one the
// tournament settings name as champion, so 1 to 6 behave as plain statuses.
class MainRoleStatusIconTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        BiologyHUDLogic::ResetStatics();
        ASSERT_TRUE(platetest::InstantiatePlateTemplate());
        registered = std::make_shared<BiologyHUDLogic>();
        registered->InitLogic("BiologyHUD");
        // The registry gets a plain pointer; the fixture's shared pointer is what keeps the logic
        // alive during the test.
        host->registry[eUI_BiologyHUD] = registered.get();

        std::vector<tablefixture::Cells> rows;
        // Each row uses its id as class and icon name too. Separate classes keep the statuses from
        // replacing one another, and Places can compare picture names with ids directly.
        for (const char* id : {"1", "2", "3", "4", "5", "6", "77"})
            rows.push_back({{"m_nID", id}, {"m_nClassIndex", id}, {"m_nKeepTimeOfStatus", "600"},
                            {"m_strIconName", id}});
        tablefixture::Install<CAltarBuffTable, CAltarBuffTableFixture>(rows);
        CommonXML::Instance().m_sTournCfg.nTopOneBuffID = 77;
        CommonXML::Instance().m_sTournCfg.strEffectName = "title_champion";
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = std::make_unique<CMainRole>(1001);
        role->m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
        ASSERT_TRUE(role->m_NameModule);
    }
    void TearDown() override {
        // The role goes first, while the data blocks, the table and the HUD logic its plate
        // belongs to still exist.
        role.reset();
        DataBlockFactoryManager::ResetInstance();
        CAltarBuffTable::m_instance = nullptr;
        CommonXML::ResetInstance();
        UIUpdate::ResetInstance();
        registered->UnInitLogic();
        BiologyHUDLogic::ResetStatics();
        LogicFixture::TearDown();
    }
    UISceneCreatureNameCtrl& Name() { return *role->m_NameModule->m_BiologyUI.m_uiCreatureNameCtrl; }
    // Each place: its picture when shown, "-" when hidden.
    std::vector<std::string> Places() {
        std::vector<std::string> out;
        for (const stage::NodeRef& ref : Name().m_pic_status) {
            // A place whose reference has no node also reads as "-", so a hidden and an absent
            // place look the same here.
            const bool on = ref.Get() && ref.Get()->ActiveSelf();
            out.push_back(on ? ref.Get()->GetComponent<stage::ImageSprite>()->SpriteName() : "-");
        }
        return out;
    }
    // Clearing first makes each call replace the set before it. The ids go both to the role's live
    // statuses and, in the given order, to the icon update.
    void Show(std::vector<std::int32_t> ids) {
        role->GetMainRoleStatus().ClearAllStatus();
        for (std::int32_t id : ids) role->GetMainRoleStatus().ApplyStatus(id);
        role->UpdateStatusIcon(ids, 0);
    }

    std::shared_ptr<BiologyHUDLogic> registered;
    std::unique_ptr<CMainRole> role;
};

TEST_F(MainRoleStatusIconTest, FivePlacesShowTheFirstStatusesAndTheRestAreHidden) {
    ASSERT_EQ(Name().m_pic_status.size(), 5u);
    Show({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Places(), (std::vector<std::string>{"1", "2", "3", "4", "5"})) << "the sixth index is ignored";
    EXPECT_TRUE(Name().IsShowStatus());
    EXPECT_TRUE(role->m_NameModule->IsNameVisible());

    // Places follow the order of the list, not of the ids. The last two still had pictures from
    // the six statuses before and must be hidden again.
    Show({3, 1, 2});
    EXPECT_EQ(Places(), (std::vector<std::string>{"3", "1", "2", "-", "-"}));

    // Dropping the earlier update requests makes sure that the one found below was raised by the
    // empty list.
    UIUpdate::ResetInstance();
    Show({});
    EXPECT_FALSE(Name().IsShowStatus());
    EXPECT_FALSE(role->m_NameModule->IsNameVisible());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(MainRoleStatusIconTest, TheChampionTakesAPlaceThatStaysHiddenAndItsTitleNeedsTheSwitch) {
    // The champion uses up the second place without a picture, so status 2 lands in the third
    // place and does not move up.
    Show({1, 77, 2});
    EXPECT_EQ(Places(), (std::vector<std::string>{"1", "-", "2", "-", "-"}));

    const auto titleShown = [this] { return Name().m_frame_repute.Get()->ActiveSelf(); };
    // With the tournament off the check must leave the title as it is, so the comparison is with
    // its state beforehand and not with a fixed value.
    const bool before = titleShown();
    role->CheckShowTournTopOneEffect();
    EXPECT_FALSE(role->CheckTournTopOneBuff()) << "the tournament is off";
    EXPECT_EQ(titleShown(), before) << "the plate is not touched";

    // Called with an argument, IsOpenTourn sets the switch. Status 77 from the earlier Show counts
    // at once and need not be applied again.
    role->IsOpenTourn(true);
    EXPECT_TRUE(role->CheckTournTopOneBuff());
    role->CheckShowTournTopOneEffect();
    EXPECT_TRUE(titleShown());
    EXPECT_EQ(Name().m_texture_repute.Get()->GetComponent<UIEffectCtrl>()->strResName, "title_champion");

    // Without 77 the check takes the title down, and the plate is hidden too although statuses 1
    // and 2 were just shown.
    Show({1, 2});
    role->CheckShowTournTopOneEffect();
    EXPECT_FALSE(titleShown()) << "no champion status";
    EXPECT_FALSE(role->m_NameModule->IsNameVisible());
}

TEST_F(MainRoleStatusIconTest, TheServerListShowsItsIconsAndTheChampionTitle) {
    role->IsOpenTourn(true);
    std::vector<CMRStatusInfo> list(2);
    list[0].nStatusID = 4;
    list[1].nStatusID = 77;
    // One call has to bring both the icons and the title up to date; the test asks for neither
    // separately.
    role->InitBufferList(&list);
    EXPECT_EQ(Places(), (std::vector<std::string>{"4", "-", "-", "-", "-"}));
    EXPECT_TRUE(Name().m_frame_repute.Get()->ActiveSelf());
    // A null list counts as an empty one and clears the status display.
    role->InitBufferList(nullptr);
    EXPECT_FALSE(Name().IsShowStatus());
}

}  // namespace
