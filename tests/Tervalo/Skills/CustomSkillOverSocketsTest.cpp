// A custom skill made and named end to end over real sockets against the
// scripted game server (app/gamepeer): on the hero detail screen's
// custom-skill page three books are chosen from the bag list and the making
// goes out; the server's compressed record registers the new skill, whose
// naming screen opens once the creation effect has run; the typed name goes
// out and the server's rename reply gives the record its name.
//
// It runs beside the server that tests/fixtures/custom_skill_over_sockets.py
// starts (ctest: custom_skill_over_sockets), which builds the made-skill
// body and checks the server's log and the bodies it kept.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailCustomPage.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/CustomSkillNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kMade = (std::int64_t{1} << 42) + 3;

class CustomSkillOverSocketsTest : public heropeertest::BesidePeer<battletest::BattleFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        HeroData::ResetInstance();
        HeroNet::ResetInstance();
        HeroNet::Install();
        CustomSkillNet::ResetInstance();
        CustomSkillNet::Install();
        GameCustomSkillMgr::ResetInstance();
        std::vector<tablefixture::Cells> skills, items;
        for (const char* id : {"401", "402", "403"}) {
            skills.push_back({{"m_nID", id}, {"m_strName", id}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
                              {"m_nQuality", "6"}});
            items.push_back({{"m_nID", id}, {"m_strType", "Skill"}});
        }
        tablefixture::Install<CSkillTable, CSkillTableFixture>(skills);
        items.push_back({{"m_nID", "801"}, {"m_strName", "Ink"}, {"m_strType", "Material"}});
        items.push_back({{"m_nID", "5000"}, {"m_strName", "Own"}, {"m_strType", "ZCWuXue"}});
        tablefixture::Install<CItemTable, CItemTableFixture>(items);
        CommonXML& xml = CommonXML::Instance();
        xml.m_nOpenCustomSkillLv = 20;
        xml.m_fOpenCustomWuXing = 2.5f;
        xml.m_nCustomSkillQuality = 6;
        xml.m_nCustomNeedXiuWei = 100;
        xml.m_nCustomItemID = 5000;
        xml.m_dicCustomNeedItem.Clear();
        xml.m_dicCustomNeedItem.Add(801, 2);
        for (std::int64_t k = 1; k <= 3; ++k) AddBagItem(400 + static_cast<std::int32_t>(k), 9100 + k)->m_nQuality = 6;
        AddBagItem(801, 9200, 2);
        // The server sends the made skill's book with the bag's own update.
        AddBagItem(5000, kMade);
        hero = AddHero(1, eHS_Normal);
        hero->GetHeroInfo().SetLevel(20);
        hero->GetHeroInfo().SetvBaseAttr(1, 250);
        hero->GetHeroInfo().SetXiuWei(2, 100);
        for (const char* name : {"HeroDetail", "CustomSkill"}) ASSERT_NE(screendoc::LoadScreen(name), nullptr);
        detail.InitLogic("HeroDetail");
        made.InitLogic("CustomSkill");
        logic->registry[eUI_HeroDetail] = &detail;
        logic->registry[eUI_CustomSkill] = &made;
        made.SetVisible(false);
        stage::SceneNode* eff = detail.Widget("Sprite_CustomEff");
        auto* ctrl = eff->GetComponent<UIEffectCtrl>();
        if (ctrl == nullptr) ctrl = eff->AddComponent<UIEffectCtrl>();
        ctrl->fLifeTime = 1.0f;
    }
    void TearDown() override {
        if (port != nullptr) {
            logic->registry.erase(eUI_CustomSkill);
            logic->registry.erase(eUI_HeroDetail);
            CustomSkillNet::ResetInstance();
            HeroNet::ResetInstance();
            HeroData::ResetInstance();
            GameCustomSkillMgr::ResetInstance();
            CSkillTable::ResetStatics();
            CItemTable::ResetStatics();
        }
        BesidePeer::TearDown();
    }
    stage::SceneNode* BagCell(std::int64_t id) {
        HeroDetailCustomPage* page = HeroDetailCustomPage::Of(detail);
        for (const stage::NodeRef& ref : page->BagCells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf() && ref.Get()->Name() == std::to_string(id)) return ref.Get();
        return nullptr;
    }

    HeroDetailLogic detail;
    CustomSkillLogic made;
    std::shared_ptr<CHero> hero;
};

TEST_F(CustomSkillOverSocketsTest, ThreeBooksMakeASkillThatIsShownAfterTheEffectAndNamed) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));
    HeroData::GetInstance().SelOnlyID(1);
    detail.SetVisible(true);
    UIMessageManager::GetInstance().OnClick(detail.Widget("Button_CustomSkill"));
    ASSERT_EQ(HeroData::GetInstance().m_eCurShowHeroDetalState, HeroDetailLogic::eShowType_Custom);
    for (std::int64_t id : {9101, 9102, 9103}) {
        stage::SceneNode* cell = BagCell(id);
        ASSERT_NE(cell, nullptr) << id;
        UIMessageManager::GetInstance().OnClick(cell);
    }
    UIMessageManager::GetInstance().OnClick(detail.Widget("Button_Custom"));
    ASSERT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(RunUntil([] { return GameCustomSkillMgr::GetInstance().GetCustomSkill(kMade) != nullptr; }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    ASSERT_TRUE(RunUntil([this] {
        detail.UpdateUI(0.0f, 0.2f);
        return made.IsShow();
    }));
    EXPECT_EQ(made.ShowGetOnlyID(), kMade);
    EXPECT_EQ(HeroData::GetInstance().GetCustomMatCount(), 0);

    made.GetUI()->GetNewSkillNameObject()->SetValue("Crane\"Wing");
    UIMessageManager::GetInstance().OnClick(made.GetUI()->GetButton_YesObject()->Node());
    ASSERT_TRUE(RunUntil([] {
        const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(kMade);
        return skill != nullptr && skill->strSkillName.Value() == "Crane\"Wing";
    }));
    EXPECT_FALSE(GameCustomSkillMgr::GetInstance().GetCustomSkill(kMade)->bCanReName);
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
