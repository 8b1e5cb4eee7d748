// The NPC operations that open a screen, on the shipped screens under the
// logic hub: each kind shows its screen (or hides the ask screen) and leaves
// the page, tab or shelf it names on that screen's owner.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcOperateTableFixture.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"

namespace {

using Shown = std::vector<std::string>;

// The screens the operations open, with the town HUD and the ask screen.
constexpr const char* kScreens[] = {"GameMain", "NpcAsk", "Store",       "LiveSkillEx", "Shop",
                                    "TenConSkill", "SkillSecret", "WorldMap", "Cart", "TaskPool"};

// The role, hero, screens and managers last for a whole test, so a page set by one Ope call is
// still there at the next. Ope resets just the operation table and the visibility of the ten
// screens.
class NpcOperationsTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The hero goes in under id 1, the id looked up below. A fatal failure here keeps the test
        // body from running, so the tests use role and hero unchecked.
        role = MainRole().Hero(1, 2, eHS_Fight).Role();
        ASSERT_NE(role, nullptr);
        hero = GameHeroMgr::GetInstance().FindHero(1, false);
        ASSERT_NE(hero, nullptr);
        hero->IsMainHero(true);
        // Level 60 lies between the two bars the tests set: it passes 10 and falls short of 70.
        hero->SetLevel(60);
        // Ope looks up and dereferences a screen for each name in kScreens, so a name added there
        // has to be started here too.
        StartScreens({"GameMain", "NpcAsk", "Store", "LiveSkillEx", "Shop", "TenConSkill", "SkillSecret", "WorldMap",
                      "Cart", "TaskPool"});
    }
    // Operation 1 of the kind, picked on NPC 40's ask screen with the HUD
    // shown; the screens shown after it, by name.
    Shown Ope(const char* type, tablefixture::Cells more = {}) {
        // `more` is a copy, so these cells don't pile up in the caller's case.
        more.push_back({"m_nID", "1"});
        more.push_back({"m_strOperateType", type});
        Table<CNpcOperateTable, CNpcOperateTableFixture>({more});
        // Without this a screen from the call before would be counted again: Store, opened by
        // Give, would turn up in the result of Close.
        for (const char* name : kScreens) Screen(name)->SetVisible(false);
        Screen("GameMain")->SetVisible(true);
        Screen("NpcAsk")->SetVisible(true);
        GameNpcMgr::GetInstance().CheckNpcAsk({1, eEventType_Operate}, 40, nullptr);
        Shown shown;
        // Names come out in kScreens order, not in the order of opening, so expected lists must
        // follow it: NpcAsk before TaskPool. GameMain stands in no expected list, so a case passes
        // only if the HUD no longer reports itself shown.
        for (const char* name : kScreens)
            if (Screen(name)->IsShow()) shown.push_back(name);
        return shown;
    }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<CHero> hero;
};

TEST_F(NpcOperationsTest, EachScreenKindShowsItsScreenOnItsPage) {
    role->IsOpenSkillSecret(true);
    role->IsOpenCart(true);
    CommonXML::Instance().m_nCartOpenLevel = 10;
    CommonXML::Instance().m_nOpenSecretTenConLv = 10;
    // Row 3 is the station that the Station case names in m_nStationID.
    Table<CStationTable, CStationTableFixture>({{{"m_nID", "3"}, {"m_strName", "Ferry"}}});
    // The owners' page readers.
    const auto making = [] { return static_cast<std::int32_t>(LiveSkillExData::GetInstance().CurLiveSkillType()); };
    // The readers fetch their owner when called, so they give the page as it is after the
    // operation.
    const auto shelf = [] { return ShopLogic::GetInstance()->CurShopType(); };
    const auto draw = [] { return TenConSkillLogic::GetInstance()->CurShowType(); };
    const auto secret = [] { return SkillSecretLogic::GetInstance()->CurShowType(); };
    // The forge has no shipped screen: its logic takes the tab (making 0,
    // intensify 1) all the same.
    const auto forge = [] { return EquipLogic::GetInstance()->CurShowType(); };
    // A null `page` means the kind has no page to check, and `expected` is then ignored.
    struct Case {
        const char* type;
        tablefixture::Cells more;
        Shown shown;
        std::function<std::int32_t()> page;
        std::int32_t expected = 0;
    };
    // Order matters: neighbours with the same reader expect different values, so a page left over
    // from the case before fails. Intensify sets the forge to 1 first, so Make's 0 can't pass as
    // an untouched default.
    const std::vector<Case> cases = {
        {"BuKuai", {}, {"NpcAsk", "TaskPool"}, nullptr, 0},
        {"Give", {}, {"NpcAsk", "Store"}, nullptr, 0},
        {"Close", {}, {}, nullptr, 0},
        {"Search", {}, {}, nullptr, 0},
        {"LianDan", {}, {"NpcAsk", "LiveSkillEx"}, making, 2},
        {"DiaoZhuo", {}, {"NpcAsk", "LiveSkillEx"}, making, 1},
        {"PengRen", {}, {"NpcAsk", "LiveSkillEx"}, making, 3},
        {"ZhongZhi", {}, {"NpcAsk", "LiveSkillEx"}, making, 4},
        {"NiangJiu", {}, {"NpcAsk", "LiveSkillEx"}, making, 5},
        {"Cart", {}, {"NpcAsk", "Cart"}, nullptr, 0},
        {"CartShop", {}, {"NpcAsk", "Shop"}, shelf, 2},
        {"SecretGet", {}, {"NpcAsk", "TenConSkill"}, draw, 2},
        {"SecretLvUp", {}, {"NpcAsk", "SkillSecret"}, secret, 1},
        {"SecretBag", {}, {"NpcAsk", "SkillSecret"}, secret, 2},
        {"SecretShop", {}, {"NpcAsk", "Shop"}, shelf, 3},
        {"Station", {{"m_nTaskID", "70"}, {"m_nStationID", "3"}}, {"NpcAsk", "WorldMap"}, nullptr, 0},
        {"CloseDuBo", {}, {}, nullptr, 0},
        {"AddItem", {{"m_nTaskID", "90"}}, {}, nullptr, 0},
        {"Intensify", {}, {"NpcAsk"}, forge, 1},
        {"Make", {}, {"NpcAsk"}, forge, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ope(c.type, c.more), c.shown) << c.type;
        if (c.page) {
            EXPECT_EQ(c.page(), c.expected) << c.type;
        }
    }
}

TEST_F(NpcOperationsTest, TheCartAndTheSecretsStayClosedUntilTheyOpen) {
    CommonXML::Instance().m_nCartOpenLevel = 10;
    CommonXML::Instance().m_nOpenSecretTenConLv = 70;
    // A refused operation leaves the ask screen up, unlike Close, whose result is empty. The
    // hero's 60 passes the cart's bar of 10, so Cart rests on the role's cart flag, which this
    // test never sets.
    for (const char* type : {"Cart", "SecretGet", "SecretLvUp", "SecretShop"})
        EXPECT_EQ(Ope(type), Shown{"NpcAsk"}) << type << ": nothing opens before the feature";
    // With the flag on, only the level is left to refuse: 60 against 70.
    role->IsOpenSkillSecret(true);
    EXPECT_EQ(Ope("SecretGet"), Shown{"NpcAsk"}) << "the draw page waits for the main hero's level";
}

}  // namespace
