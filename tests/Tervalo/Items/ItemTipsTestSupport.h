#pragma once
// The item cell's and the item tips' tests share: the item cell's tables,
// atlases and colours, a main role with a bag, the string table, colour
// texts "[c<n>]" and recording doubles of the bag screen and of the hero
// skill texts; the tips screen's action tests add the shipped documents of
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
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsHost.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Core/HostSlot.h"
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

struct BagScreenDouble : ItemTipsBagHost {
    bool Give() override { return give; }
    bool IsQuickSellPage() override { return quickSell; }
    void ShowItemTipsInfo(std::int32_t nIndex) override { selected.push_back(nIndex); }
    std::int32_t GetItemShowIndex(const CCharItem&) override { return index; }
    bool give = false;
    bool quickSell = false;
    std::int32_t index = -1;
    std::vector<std::int32_t> selected;
};

// Each text names its question and id, so a test sees which were asked.
struct SkillTextsDouble : ItemTipsSkillHost {
    std::string GetSkillAddProInfo(std::int64_t id) override { return Answer("add", id); }
    std::string GetSkillKeZhiInfo(std::int64_t id) override { return Answer("kz", id); }
    std::string GetCustomTrickAddProInfoEx(std::int64_t id) override { return Answer("trick", id); }
    std::string Answer(const std::string& what, std::int64_t id) {
        if (silent) return {};
        return "<" + what + " " + std::to_string(id) + ">";
    }
    bool silent = false;
};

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
        bagScreen = std::make_shared<BagScreenDouble>();
        HostSlot<ItemTipsBagHost>::Set(bagScreen);
        skillTexts = std::make_shared<SkillTextsDouble>();
        HostSlot<ItemTipsSkillHost>::Set(skillTexts);
    }
    void TearDown() override {
        HostSlot<ItemTipsBagHost>::Set(nullptr);
        HostSlot<ItemTipsSkillHost>::Set(nullptr);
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

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<BagScreenDouble> bagScreen;
    std::shared_ptr<SkillTextsDouble> skillTexts;
};

// The tips screen and the warning box on their shipped documents, the
// floating tips recorded, requests queued for msgtest::TakeQueued.
class TipsScreenFixture : public ItemTipsFixture {
protected:
    void SetUp() override {
        ItemTipsFixture::SetUp();
        LogicCommon::SetHost(tips);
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
        LogicCommon::SetHost(nullptr);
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

    std::shared_ptr<logiccommontest::RecordingHost> tips = std::make_shared<logiccommontest::RecordingHost>();
    ItemInfoTipsLogic screen;
    MessageBoxLogic box;
    stage::SceneNode* boxRoot = nullptr;
};

}  // namespace itemtipstest
