#pragma once
// The item cell's and the item tips' tests share: the item cell's tables,
// atlases and colours, a main role with a bag, the string table, colour
// texts "[c<n>]" and, on demand, the bag screen on its shipped document;
// the tips screen's action tests add the shipped documents of
// the tips and the warning box, the floating tips and an empty request
// queue with the lock free.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/ItemCellTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace itemtipstest {

using itemcelltest::Cells;
using itemcelltest::Install;

class ItemTipsFixture : public itemcelltest::ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        ResetWorld();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_NE(role, nullptr);
        for (int id = 0; id < 61; ++id)
            CColor_Configure::Instance().m_colorstring_configure.Set(id, "[c" + std::to_string(id) + "]");
    }
    void TearDown() override {
        if (bagScreen) host->registry.erase(eUI_Store);
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        CStringTable::m_instance = nullptr;
        UIUpdate::ResetInstance();
        ItemCellFixture::TearDown();
    }
    static void ResetWorld() {
        GamePlayerMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        GameMain::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
    }
    static void Strings(const std::vector<std::pair<const char*, const char*>>& rows) {
        std::vector<Cells> cells;
        for (const auto& [id, text] : rows) cells.push_back({{"m_nID", id}, {"m_strInfo", text}});
        Install<CStringTable, CStringTableFixture>(cells);
    }
    static std::shared_ptr<CCharItem> Item(std::int32_t id, std::int32_t quality, std::int64_t onlyID,
                                           std::int32_t count = 1) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->m_nQuality = quality;
        item->nOnlyInt = onlyID;
        item->m_nItemCount = count;
        return item;
    }
    // Puts an item into the main role's bag, not marked new.
    std::shared_ptr<CCharItem> Hold(std::int32_t id, std::int32_t count, std::int64_t onlyID) {
        auto item = Item(id, 1, onlyID, count);
        role->GetBag()->AddItem(item);
        return item;
    }

    // The bag screen on its shipped document, on a scroll panel four cells
    // high, registered and hidden; made on the first call.
    StoreLogic& BagScreen() {
        if (bagScreen) return *bagScreen;
        bagScreen = std::make_unique<StoreLogic>();
        stage::SceneNode* root = screendoc::LoadScreen("Store");
        EXPECT_NE(root, nullptr);
        stage::SceneNode* scroll = root ? root->FindChild("PackObject/ScrollView_StoreItem") : nullptr;
        if (auto* panel = scroll ? scroll->GetComponent<stage::ClipPanel>() : nullptr) {
            panel->SetBaseClipRegion(stage::Vector4(0.0f, 0.0f, 500.0f, 400.0f));
            scroll->FindChild("Grid_StoreItem")->GetComponent<stage::GridLayout>()->cellHeight = 100.0f;
        }
        bagScreen->InitLogic("Store");
        host->registry[eUI_Store] = bagScreen.get();
        bagScreen->SetVisible(false);
        return *bagScreen;
    }
    // The index of the bag screen's shown cell of the item, -1 when none.
    std::int32_t BagCell(std::int64_t onlyID) const {
        if (!bagScreen) return -1;
        const std::vector<stage::NodeRef>& cells = bagScreen->Cells();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const stage::SceneNode* cell = cells[k].Get();
            if (cell != nullptr && cell->ActiveSelf() && cell->Name() == std::to_string(onlyID))
                return static_cast<std::int32_t>(k);
        }
        return -1;
    }

    std::shared_ptr<CMainRole> role;
    std::unique_ptr<StoreLogic> bagScreen;
};

// The tips screen and the warning box on their shipped documents, the
// floating tips recorded, requests queued for msgtest::TakeQueued.
class TipsScreenFixture : public ItemTipsFixture {
protected:
    void SetUp() override {
        ItemTipsFixture::SetUp();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        LogicCommonNet::IsLock(false);
        ASSERT_NE(screendoc::LoadScreen("ItemInfoTips"), nullptr);
        screen.InitLogic("ItemInfoTips");
        host->registry[eUI_ItemInfoTips] = &screen;
        boxRoot = screendoc::LoadScreen("MessageBox");
        ASSERT_NE(boxRoot, nullptr);
        box.InitLogic("MessageBox");
        host->registry[eUI_MessageBox] = &box;
        box.SetVisible(false);
    }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::IsLock(false);
        ItemTipsFixture::TearDown();
    }
    // The warning box's text while it is shown, "" otherwise.
    std::string Asked() {
        stage::SceneNode* label = boxRoot->FindChild("Label_MessageInfo");
        return box.IsShow() && label ? label->GetComponent<stage::TextLabel>()->Text() : "";
    }

    std::unique_ptr<logiccommontest::TipsScreen> tips;
    ItemInfoTipsLogic screen;
    MessageBoxLogic box;
    stage::SceneNode* boxRoot = nullptr;
};

}  // namespace itemtipstest
