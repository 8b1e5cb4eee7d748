#pragma once
// The forging screen's and the forging replies' tests share: the screen on
// its shipped document over the item tips fixture, small equipment,
// suit-equipment, tool, life-skill and hero tables, doubles of the worn
// equipment and of the main hero, and heroes in the roster.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/EquipNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Tervalo/Items/EquipInfoCtrl.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillToolTableFixture.h"
#include "TervaloUtil/Tables/CSuitEquipTableFixture.h"
#include "TervaloUtil/Tables/eItem_Type.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace equiptest {

// The quest steps the quest manager reported (request 114, taken out of
// the queue; the other requests stay) as "type target count", " r" and
// " a" for the requirement and achievement checks.
inline std::vector<std::string> TakeQuestSteps() {
    std::vector<std::string> steps;
    for (const auto& step : msgtest::TakeQueuedOf<Msg_C_S_ReqCheckQuest>()) {
        steps.push_back(std::to_string(step->m_nReqType) + " " + std::to_string(step->m_nTargetID) + " " +
                        std::to_string(step->m_nCount) + (step->m_bCheckRequire ? " r" : "") +
                        (step->m_bCheckAchieve ? " a" : ""));
    }
    return steps;
}

// Items: 2001 and 2003 equipment, 2002 a suit piece (suit 5, three suit
// rows; level 1 needs one 8002 and two 8001, level 3 the last needs one
// 8001), 2011 to 2016 suit pieces of the six equipment types and 2017 one of
// none (one suit row each, needing one 8001; 2013's needs one 8002 and two
// 8001 and has a second row without materials), 6001 to 6004 and 6009 making materials (no recipe uses 6009), 7001 the needed item, 8001 and 8002
// the tool's upgrade materials. Recipes: 900 (level 2: 6001 and 6002), 901
// (level 3, above the cap), 902 (two of 6003, a needed item and money 50).
// Tool levels 1 and 2 (the last); forge caps at level 1: 5, 2, 4, 6.
class EquipFixture : public itemtipstest::TipsScreenFixture {
protected:
    void SetUp() override {
        TipsScreenFixture::SetUp();
        Strings({{"10", "no money"},      {"54", "short {0} {1}"},  {"123", "bag full"},   {"282", "data error"},
                 {"279", "level max"},    {"289", "no material"},   {"290", "no hero"},    {"292", "no item"},
                 {"300", "no silver"},    {"373", "no recipe"},     {"380", "slots full"}, {"440", "max"},
                 {"614", "inlaid"},       {"675", "not open"},      {"745", "no suit"},    {"746", "no type"},
                 {"829", "tool {0}"},     {"834", "intensify {0}"}, {"835", "make {0}"},   {"836", "level {0}"},
                 {"837", "upgrade {0}"},  {"839", "cap make"},     {"12", "missing"},     {"13", "lv {0}"},
                 {"57", "warn"},          {"61", "int max"},        {"108", "Int"},        {"150", "W"},
                 {"283", "sel max"},      {"713", "no sel"},        {"749", "not suit"},   {"750", "suit max"},
                 {"764", "has exp {0}"},  {"772", "quality {0}"},   {"838", "cap int"},    {"840", "cap lv"},
                 {"841", "cap up"},       {"873", "q {0}"},         {"874", "q max"},      {"1", "Q1"},
                 {"2", "Q2"},             {"3", "Q3"},              {"4", "Q4"},           {"5", "Q5"},
                 {"6", "Q6"}});
        itemtipstest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strName", "Sword"}},
            {{"m_nID", "2002"}, {"m_strType", "Equip"}, {"m_strName", "Helm"}, {"m_nSuitID", "5"}},
            {{"m_nID", "2003"}, {"m_strType", "Equip"}, {"m_strName", "Axe"}},
            {{"m_nID", "6001"}, {"m_strType", "Equipment"}, {"m_strName", "Ore"}},
            {{"m_nID", "6002"}, {"m_strType", "Equipment"}, {"m_strName", "Wood"}},
            {{"m_nID", "6003"}, {"m_strType", "Equipment"}, {"m_strName", "Jade"}},
            {{"m_nID", "6004"}, {"m_strType", "Equipment"}, {"m_strName", "Pebble"}},
            {{"m_nID", "6009"}, {"m_strType", "Equipment"}, {"m_strName", "Shell"}},
            {{"m_nID", "7001"}, {"m_strType", "Prop"}, {"m_strName", "Seal"}, {"m_strIconFile", "icon_7001"}},
            {{"m_nID", "8001"}, {"m_strType", "Prop"}, {"m_strName", "Nail"}, {"m_strIconFile", "icon_8001"}},
            {{"m_nID", "8002"}, {"m_strType", "Prop"}, {"m_strName", "Glue"}, {"m_strIconFile", "icon_8002"}},
            {{"m_nID", "2011"}, {"m_strType", "Equip"}, {"m_strName", "Bangle"}, {"m_nSuitID", "5"}, {"m_strEquipType", "Accessory"}},
            {{"m_nID", "2012"}, {"m_strType", "Equip"}, {"m_strName", "Ring"}, {"m_nSuitID", "5"}, {"m_strEquipType", "Ring"}},
            {{"m_nID", "2013"}, {"m_strType", "Equip"}, {"m_strName", "Blade"}, {"m_nSuitID", "5"}, {"m_strEquipType", "Weapon"}},
            {{"m_nID", "2014"}, {"m_strType", "Equip"}, {"m_strName", "Chain"}, {"m_nSuitID", "5"}, {"m_strEquipType", "Necklace"}},
            {{"m_nID", "2015"}, {"m_strType", "Equip"}, {"m_strName", "Mail"}, {"m_nSuitID", "5"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "2016"}, {"m_strType", "Equip"}, {"m_strName", "Boot"}, {"m_nSuitID", "5"}, {"m_strEquipType", "Shoe"}},
            {{"m_nID", "2017"}, {"m_strType", "Equip"}, {"m_strName", "Odd"}, {"m_nSuitID", "5"}},
        });
        itemtipstest::Install<CEquipTable, CEquipTableFixture>({
            {{"m_nID", "900"}, {"m_nlevel", "2"}, {"m_strNeedMaterial", "6001*1|6002*1"}},
            {{"m_nID", "901"}, {"m_nlevel", "3"}, {"m_strNeedMaterial", "6004*1"}},
            {{"m_nID", "902"}, {"m_nlevel", "1"}, {"m_strNeedMaterial", "6003*2"}, {"m_strNeedItem", "7001*1"},
             {"m_nNeedMoney", "50"}},
        });
        itemtipstest::Install<CSuitEquipTable, CSuitEquipTableFixture>({
            {{"m_nIndex", "1"}, {"m_nID", "2002"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8002*1|8001*2"}},
            {{"m_nIndex", "2"}, {"m_nID", "2002"}, {"m_nlevel", "2"}},
            {{"m_nIndex", "3"}, {"m_nID", "2002"}, {"m_nlevel", "3"}, {"m_strNeedMateril", "8001*1"}},
            {{"m_nIndex", "11"}, {"m_nID", "2011"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8001*1"}},
            {{"m_nIndex", "12"}, {"m_nID", "2012"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8001*1"}},
            {{"m_nIndex", "13"}, {"m_nID", "2013"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8002*1|8001*2"}},
            {{"m_nIndex", "18"}, {"m_nID", "2013"}, {"m_nlevel", "2"}},
            {{"m_nIndex", "14"}, {"m_nID", "2014"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8001*1"}},
            {{"m_nIndex", "15"}, {"m_nID", "2015"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8001*1"}},
            {{"m_nIndex", "16"}, {"m_nID", "2016"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8001*1"}},
            {{"m_nIndex", "17"}, {"m_nID", "2017"}, {"m_nlevel", "1"}, {"m_strNeedMateril", "8001*1"}},
        });
        itemtipstest::Install<CLiveSkillToolTable, CLiveSkillToolTableFixture>({
            {{"m_nID", "1"}, {"m_strDuanZaoQualityRate", "5|2|4|6"}, {"m_strDuanZaoNeed", "8002*3|9999*1|8001*1"}},
            {{"m_nID", "2"}, {"m_strDuanZaoQualityRate", "6|3|5"}},
        });
        itemtipstest::Install<CLiveSkillTable, CLiveSkillTableFixture>(
            {{{"m_nID", "1"}, {"m_strType", "DiaoZhuo"}, {"m_strToolName", "Chisel"}}});
        itemtipstest::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "Butler"}}, {{"m_nID", "2"}, {"m_strName", "Lin"}}});
        S_Hero r = rostertest::Record(40, 2, eHS_Normal);
        // The roster's main hero.
        const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().AddHero(&r, eHS_Normal);
        ASSERT_NE(hero, nullptr);
        hero->IsMainHero(true);
        ASSERT_NE(screendoc::LoadScreen("Equip"), nullptr);
        equip.InitLogic("Equip");
        host->registry[eUI_Equip] = &equip;
        equip.SetVisible(false);
        ui = equip.GetEquipUI();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        EquipNet::ResetInstance();
        GameQuestMgr::ResetInstance();
        CEquipTable::ResetStatics();
        CSuitEquipTable::ResetStatics();
        CLiveSkillToolTable::ResetStatics();
        CLiveSkillTable::ResetStatics();
        TipsScreenFixture::TearDown();
    }
    // An item in the bag.
    std::shared_ptr<CCharItem> Bag(std::int32_t id, std::int64_t onlyID, std::int32_t count = 1) {
        return Hold(id, count, onlyID);
    }
    // A hero of the roster wearing the item in part nPart.
    std::shared_ptr<CHero> Wearer(std::int64_t onlyID, std::int32_t nHeroID) {
        S_Hero r = rostertest::Record(onlyID, nHeroID, eHS_Fight);
        return GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }
    std::shared_ptr<CCharItem> Wear(CHero& hero, std::int32_t nPart, std::int32_t id, std::int64_t onlyID) {
        auto item = Item(id, 1, onlyID);
        hero.GetHeroInfo().m_vecEquip[static_cast<std::size_t>(nPart)] = item;
        return item;
    }
    void SetToolLevel(std::int32_t nLevel) {
        if (MasterDataInfo* master = role->GetCharInfo().m_masterinfo) master->SetLiveSkillToolLv(3, nLevel);
    }
    // The only ids of the shown cells of the equipment grid, in order.
    std::vector<std::int64_t> Shown() const {
        std::vector<std::int64_t> out;
        for (const stage::NodeRef& ref : equip.EquipCells()) {
            stage::SceneNode* cell = ref.Get();
            if (cell == nullptr || !cell->ActiveSelf()) continue;
            const auto* ctrl = cell->GetComponent<EquipInfoCtrl>();
            out.push_back(ctrl && ctrl->GetCharItem() ? ctrl->GetCharItem()->nOnlyInt : 0);
        }
        return out;
    }
    static std::string Text(const stage::TextLabel* label) { return label ? label->Text() : "<none>"; }
    static bool Active(const stage::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }
    static bool Active(const stage::NodeComponent* widget) { return widget != nullptr && Active(widget->Node()); }

    EquipLogic equip;
    EquipUI* ui = nullptr;
};

}  // namespace equiptest
