#pragma once
// The shop and market screens on their shipped documents over the shops'
// world: the four shelf tables, the string rows the checks and replies
// show (each text is "row" + its number, so a tip names its row), a tip
// recorder, the money bar and a plain main town screen to return to.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Platform/DataAnalyst.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Shops/ShopNet.h"
#include "TervaloUtil/Tables/CCartShopTableFixture.h"
#include "TervaloUtil/Tables/CSecretShopTableFixture.h"
#include "TervaloUtil/Tables/CShopTableFixture.h"
#include "TervaloUtil/Tables/CTournShopTableFixture.h"
#include "TervaloUtil/Tables/CCartShopTable.h"
#include "TervaloUtil/Tables/CSecretShopTable.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "TervaloUtil/Tables/CTournShopTable.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Shops/ShopsTestSupport.h"

namespace shopstest {

// A screen that is only shown or hidden (the main town the shop returns to).
class PlainScreen : public Logic {
public:
    explicit PlainScreen(eAllUIs ui) : Logic(ui) {}
};

class ShopScreenFixture : public ShopsFixture {
protected:
    void SetUp() override {
        ShopsFixture::SetUp();
        ResetShops();
        std::vector<tablefixture::Cells> rows;
        for (const auto& [id, text] : stringRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        for (int id : {10, 11, 56, 123, 183, 209, 292, 300, 1042, 1048, 1049, 1103, 1104, 1105, 1134, 1192, 1195})
            extraRows.emplace_back(std::to_string(id), "row" + std::to_string(id));
        extraRows.emplace_back("693", "buy {1} for {0}?");
        for (const auto& [id, text] : extraRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        tablefixture::Install<CStringTable, CStringTableFixture>(rows);
        tips = std::make_unique<logiccommontest::TipsScreen>();
        Load(heroPanel, "HeroCommon");
        heroPanel.SetVisible(false);
        ShopNet::Install();
        stage::World::GetInstance().CreateNode("PlainTown");
        town.InitLogic("PlainTown");
        host->registry[eUI_GameMain] = &town;
    }
    void TearDown() override {
        ResetShops();
        ShopsFixture::TearDown();
    }
    static void ResetShops() {
        ShopNet::ResetInstance();
        LogicCommonNet::IsLock(false);
        GameHeroMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        GameTaskCountMgr::ResetInstance();
        DataAnalyst::ResetInstance();
        HeroData::ResetInstance();
        CommonXML::ResetInstance();
        CShopTable::ResetStatics();
        CCartShopTable::ResetStatics();
        CSecretShopTable::ResetStatics();
        CTournShopTable::ResetStatics();
    }
    // A role in play with every currency at `amount`.
    void Rich(std::int32_t amount) {
        if (!role) MakeRole();
        role->SetSliver(amount, SKW_SET, false);
        role->SetMoney(amount, SKW_SET, false);
        role->SetCartMoney(amount, SKW_SET, false);
        role->SetSecretMoney(amount, SKW_SET, false);
        role->SetPrestige(amount, SKW_SET);
    }
    // The bag holds one item and takes no more.
    void FillBag() {
        CommonXML::Instance().m_nBagMaxCount = 1;
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = 5000;
        item->nOnlyInt = 99001;
        role->GetBag()->m_dicPackItem.Set(item->nOnlyInt, item);
    }
    std::vector<std::string> TakeTips() { return tips->Take(); }
    // Each queued request as "number|key=value|…" over its slots.
    std::vector<std::string> Sent(const std::string& keys = "1SD 2BT 3SE") {
        std::vector<std::string> out;
        for (const auto& msg : TakeQueued()) out.push_back(msgtest::Slots(*msg, keys));
        return out;
    }

    std::vector<std::pair<std::string, std::string>> extraRows;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    // The common hero panel that shows the hero goods.
    HeroCommonLogic heroPanel;
    PlainScreen town{eUI_GameMain};
};

}  // namespace shopstest
