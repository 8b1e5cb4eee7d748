#pragma once
// The recharge tests' world: the shops' world with the product table, the
// item rows the announcements name, the string rows of the purchase flow
// (each one names itself and its values), the payment waiting panel, the
// recharge screen on its shipped document and the "Purchase" object of the
// payment bridge. The role has an advertising id, an account name and a
// bag of 10 cells.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/World.h"
#include "Tervalo/Messages/MsgReqAliOrder.h"
#include "Tervalo/Messages/Msg_S_C_Rc.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Shops/PaymentSettings.h"
#include "Tervalo/Shops/VPRcData.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/Shops/VPRcNet.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "Utilites/Defines/CommonDefine.h"
#include "tests/Tervalo/Shops/ShopScreenSupport.h"

namespace rctest {

using Log = std::vector<std::string>;
using Cells = tablefixture::Cells;

class RcFixture : public shopstest::ShopScreenFixture {
protected:
    void SetUp() override {
        ShopScreenFixture::SetUp();
        std::vector<Cells> rows;
        for (const auto& [id, text] : stringRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        for (const auto& [id, text] : extraRows) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        const std::pair<const char*, const char*> texts[] = {
            {"73", "daily"}, {"86", "e86 {0}"}, {"87", "e87 {0}"}, {"88", "e88"}, {"89", "restored"},
            {"118", "bought {0}: {1}"}, {"119", "silver {0};"}, {"120", "money {0};"}, {"121", "item {0}x{1};"},
            {"136", "row136"}, {"139", "gems {0};"}, {"148", "extra"}, {"280", "speed;"}, {"303", "row303"},
            {"723", "e723 {0} {1}"}, {"724", "e724 {0} {1}"}, {"725", "e725 {0} {1}"}, {"726", "e726 {0} {1}"},
            {"727", "list {0};"}, {"973", "title973"}, {"1037", "row1037"}, {"1039", "row1039"},
        };
        for (const auto& [id, text] : texts) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        tablefixture::Install<CStringTable, CStringTableFixture>(rows);
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1"}, {"m_strName", "Gold"}, {"m_strType", "Prop"}},
            {{"m_nID", "2"}, {"m_strName", "Silver"}, {"m_strType", "Prop"}},
            {{"m_nID", "5"}, {"m_strName", "name5"}, {"m_strType", "Prop"}},
            {{"m_nID", "7"}, {"m_strName", "name7"}, {"m_strType", "Prop"}},
            {{"m_nID", "1001"}, {"m_strName", "Tea"}, {"m_strType", "Prop"}},
        });
        Products({});
        VPRcNet::Install();
        Load(waiting, "WaitingVP");
        waiting.SetVisible(false);
        Load(rc, "VPRc");
        purchase = stage::World::GetInstance().CreateNode(Purchase::kObjectName)->AddComponent<Purchase>();
        CommonDefine::m_strBundleID = "com.tervalo.test";
        MakeRole();
        role->IDFA("idfa-1");
        role->AccountName("acc1");
        role->OnlyID(4242);
        CommonXML::Instance().m_nBagMaxCount = 10;
        State(GameMain::eGame);
    }
    void TearDown() override {
        VPRcNet::ResetInstance();
        VPRcData::ResetInstance();
        PaymentSettings::ResetToDefaults();
        Purchase::ResetStatics();
        CommonDefine::ResetToDefaults();
        CItemTable::m_instance = nullptr;
        ShopScreenFixture::TearDown();
    }
    // The product table: a daily pack, then the rows given.
    static void Products(std::vector<Cells> more) {
        std::vector<Cells> rows{{{"m_nID", "1"}, {"m_strName", "Pack6"}, {"m_strSendString", "com.t.pack6"},
                                 {"m_strRMB", "￥6"}, {"m_nGetDiamond", "60"}, {"m_strShowType", "Day"}}};
        for (auto& r : more) rows.push_back(std::move(r));
        tablefixture::Install<CDiamondTable, CDiamondTableFixture>(rows);
    }
    static void Counter(std::int32_t nQuest, std::int32_t nValue) {
        GameQuestMgr::GetInstance().SetQuest_Server(nQuest, nValue);
    }
    // The requests queued since the last look, by number.
    static std::vector<int> Numbers(std::vector<std::shared_ptr<MsgBase>>* keep = nullptr) {
        std::vector<int> out;
        auto queued = TakeQueued();
        for (const auto& m : queued) out.push_back(m->m_sMsgHead.m_stMsgType);
        if (keep != nullptr) *keep = std::move(queued);
        return out;
    }
    // The order text of the one request 13 queued, or "<none>".
    static std::string OrderSent() {
        std::string order = "<none>";
        for (const auto& m : TakeQueued()) {
            if (auto* o = dynamic_cast<MsgReqAliOrder*>(m.get())) order = o->m_szOrderInfo.Value();
        }
        return order;
    }
    static Msg_S_C_Rc Credit(std::int32_t pair, std::int32_t result = 0) {
        Msg_S_C_Rc msg;
        msg.m_nResult = result;
        msg.m_bBuy = true;
        msg.m_nPairID = pair;
        return msg;
    }

    WaitingVPLogic waiting;
    VPRcLogic rc;
    Purchase* purchase = nullptr;
};

}  // namespace rctest
