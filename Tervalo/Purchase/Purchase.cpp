/*
 * Carries purchases between the platform's payment layer, the game server and a receipt file on
 * the device. Platform calls enter through the methods bound in RegisterMethods, server replies
 * through PurchaseReplies, and both find the live component by name each time. A receipt is stored
 * before it is sent for verification and is dropped only when the server's reply names it, so
 * entering the world can send the remaining ones again. The restore check and the device
 * identifier are separate exchanges, started from OnWorldEntry as well.
 */
#include "Tervalo/Purchase/Purchase.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Stage/core/MainThreadQueue.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/FixedText.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Messages/Routes/PurchaseRoutes.h"
#include "Tervalo/Messages/MsgReqAliOrder.h"
#include "Tervalo/Messages/Msg_C_S_ComCoreOrder.h"
#include "Tervalo/Messages/Msg_C_P_HWOrderEnd.h"
#include "Tervalo/Messages/Msg_P_C_OrderEnd.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Platform/DataAnalyst.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/Shops/VPRcNet.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The RMB price of the product row of the item; none when unknown.
std::optional<std::string> DiamondPrice(int itemID) {
    // A missing table and a missing row both give no price; callers then leave out the log line
    // that needs it.
    const std::shared_ptr<CDiamondTable>& table = CDiamondTable::Instance();
    const auto row = table ? table->GetDiamondPair(itemID) : nullptr;
    if (!row) return std::nullopt;
    return row->m_strRMB;
}

// The main role's restore counter; null unless the role, its character info
// and its base data all exist.
int* RestoreCheckCount() {
    // The pointer leads into the role's live base data, so writing through it changes the role
    // itself; it is fetched anew for each use and not kept.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    return base ? &base->m_nRestoreCheckCount : nullptr;
}

int RecoverVipCount() { return TableCommon::Instance().GetRecoverVipCount(); }

// Creates a message of type M, lets the caller fill it and then hands over ownership. The fill
// runs before the message is queued, and not at all when none could be created.
template <class M, class Fill>
void Queue(Fill fill) {
    std::unique_ptr<M> msg = NetworkUtility::CreateMsg<M>(M::kMsgType);
    if (!msg) return;
    fill(*msg);
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

// The text split at the first separator; false when there is none.
bool SplitAtSeparator(const std::string& text, std::string& head, std::string& tail, std::size_t& at) {
    // The position is written even on failure, where it is npos, while head and tail stay
    // untouched. Only the first separator splits: later ones remain in the tail.
    at = text.find(Purchase::kSeparator);
    if (at == std::string::npos) return false;
    head = text.substr(0, at);
    // Skips the separator's full length, so it may be longer than one character.
    tail = text.substr(at + std::string_view(Purchase::kSeparator).size());
    return true;
}

// The two parts of a buy-request record; false unless there are exactly two.
bool SplitRecord(const std::string& text, std::string& first, std::string& second) {
    // "a&b" gives "a" and "b"; "a&b&c" and "ab" are refused. Empty parts pass, so "&" alone counts
    // as a record.
    const std::size_t amp = text.find('&');
    if (amp == std::string::npos || text.find('&', amp + 1) != std::string::npos) return false;
    first = text.substr(0, amp);
    second = text.substr(amp + 1);
    return true;
}

}  // namespace

Purchase::Purchase() = default;

// Null when no node has the name or the node lacks the component. Since the component leaves with
// its scene, callers ask again each time and test the result.
Purchase* Purchase::GetPurchaseObject() {
    stage::SceneNode* node = stage::World::GetInstance().Find(kObjectName);
    return node ? node->GetComponent<Purchase>() : nullptr;
}

namespace {

// The routing table holds its owner by reference, and the component comes
// and goes with its scene: the table holds this forwarder instead.
struct PurchaseReplies {
    // Without the purchase object there is no receipt to update: the reply
    // is logged and changes nothing.
    static Purchase* ReceiptTarget(int number) {
        Purchase* p = Purchase::GetPurchaseObject();
        if (p == nullptr) {
            DebugCustom::LogWarning("JasonMsgProcess: order reply " + std::to_string(number) +
                                    " without a purchase object");
        }
        return p;
    }

    // With no purchase object the order is dropped without a log line, and the reply still counts
    // as handled.
    bool OnMsgAliOrder(MsgAckAliOrder& reply) {
        if (Purchase* p = Purchase::GetPurchaseObject()) {
            p->RecvOrder(JasonMsgProcess::SlotText(reply.strJ3), JasonMsgProcess::ReadSlot<std::int32_t>(reply.strJ1),
                         JasonMsgProcess::SlotText(reply.strJ2));
        }
        return true;
    }

    bool OnMsgOrder(Msg_P_C_Order& reply) {
        Purchase* p = ReceiptTarget(1010);
        if (p == nullptr) return true;
        // The last slot is inverted: true in strJ6 means a fresh purchase, false a restored one.
        // strJ3 is the source order id, under which the receipt is stored, while strJ1 is the id
        // sent back in the end message.
        p->UpdateReceiptInfo(JasonMsgProcess::ReadSlot<std::int64_t>(reply.strJ1),
                             JasonMsgProcess::ReadSlot<std::int64_t>(reply.strJ3),
                             JasonMsgProcess::ReadSlot<std::int32_t>(reply.strJ4),
                             JasonMsgProcess::ReadSlot<bool>(reply.strJ2), !JasonMsgProcess::ReadSlot<bool>(reply.strJ6));
        return true;
    }

    bool OnMsgHWOrder(Msg_P_C_HWOrder& reply) {
        Purchase* p = ReceiptTarget(1429);
        if (p == nullptr) return true;
        // This reply has a single order id, a text that is both sent back and used as the
        // receipt's key. The restore flag is inverted here too, from strJ4.
        p->UpdateReceiptInfoHW(JasonMsgProcess::SlotText(reply.strJ1), JasonMsgProcess::ReadSlot<std::int32_t>(reply.strJ3),
                               JasonMsgProcess::ReadSlot<bool>(reply.strJ2), !JasonMsgProcess::ReadSlot<bool>(reply.strJ4));
        return true;
    }
};

}  // namespace

void Purchase::InstallReplies() {
    // Static, because the table keeps a reference to it after this function returns.
    static PurchaseReplies replies;
    PurchaseRoutes::Register(JasonMsgRouter::Instance().Handlers(), replies);
}

void Purchase::ReadPurchaseInfo() {
    if (Purchase* p = GetPurchaseObject()) p->ReadReceiptInfo();
}

void Purchase::ResetStatics() {
    TapPlay_H5Pay = false;
    s_fileOps = nullptr;
    s_maxCertRequestsPerRun = 3;
}

void Purchase::RegisterMethods(stage::MethodTable& t) {
    // The platform may call from any thread: each call takes effect on the
    // main thread, on the bridge object found there (none: dropped).
    auto bind = [&t](const char* name, void (Purchase::*op)(const std::string&)) {
        // The method pointer and the text are captured by value: the posted call runs later, when
        // the caller's string may be gone. The table reference is used only while registering.
        t.Add(name, stage::MethodTable::Method([op](const std::string& text) {
                  stage::MainThreadQueue::GetInstance().Post([op, text] {
                      if (Purchase* p = GetPurchaseObject()) (p->*op)(text);
                  });
              }));
    };
    // The strings are what callers outside use, so they must stay as they are even if a method is
    // renamed. GetOAID relies on this by passing "OnGetOAID" as the name to answer to.
    bind("ProvideContent", &Purchase::ProvideContent);
    bind("RestoreContent", &Purchase::RestoreContent);
    bind("OnFail", &Purchase::OnFail);
    bind("ShowProductList", &Purchase::ShowProductList);
    bind("ShowProductRegion", &Purchase::ShowProductRegion);
    bind("AddBuyRequestRecord", &Purchase::AddBuyRequestRecord);
    bind("CheckRestoreContent", &Purchase::CheckRestoreContent);
    bind("OnGetOAID", &Purchase::OnGetOAID);
    bind("GetIDFA", &Purchase::GetIDFA);
    bind("GetBundleID", &Purchase::GetBundleID);
    bind("OnAliPayResultSync", &Purchase::OnAliPayResultSync);
    bind("OnWXPayResultSync", &Purchase::OnWXPayResultSync);
}

// ---------------------------------------------------------------- products

void Purchase::AddProduct(const std::string& productID) {
    // A known id changes nothing, so asking for the same product twice does not raise
    // bRegionRequest again.
    if (std::find(productInfo.begin(), productInfo.end(), productID) != productInfo.end()) return;
    productInfo.push_back(productID);
    if (!productID.empty()) bRegionRequest = true;
}

bool Purchase::BuyGameProduct(const std::string& product) const {
    return std::find(productInfo.begin(), productInfo.end(), product) != productInfo.end();
}

void Purchase::GetIDFA(const std::string& text) {
    CommonDefine::m_strIDFA = text;
    if (text.empty()) DataAnalyst::GetInstance().GAProfileSignIn(text, "apple");
}

void Purchase::GetBundleID(const std::string& text) { CommonDefine::m_strBundleID = text; }

void Purchase::ShowProductRegion(const std::string& text) {
    // An empty answer keeps the region already known.
    if (!text.empty()) RegionCode = text;
}

// ---------------------------------------------------------------- orders

std::string Purchase::MoneyText(float money) {
    // Widening a float to double is exact, so the two decimals are made from the very value the
    // float holds.
    return stage::ExactFixedText(static_cast<double>(money), 2);
}

std::string Purchase::OrderText(const std::string& appID, const std::string& userID, int itemID,
                                const std::string& itemName, float money, const std::string& subject, int payType,
                                const std::string& customData, int forSDK) {
    // StartPay builds this text twice, once to send and once with masked ids for the log, so both
    // have the same fields in the same order. Item 5 with pay type 0, for instance, contributes
    // "&UItemID=5" and "&PayType=0".
    std::string text = "APPId=" + appID;
    text += "&UserID=" + userID;
    text += "&UItemID=" + stage::IntegerToString(itemID);
    text += "&ItemName=" + itemName;
    text += "&Money=" + MoneyText(money);
    text += "&Subject=" + subject;
    text += "&PayType=" + stage::IntegerToString(payType);
    text += "&CustomData=" + customData;
    text += "&ForSDK=" + stage::IntegerToString(forSDK);
    return text;
}

// Length is counted in UTF-16 units and the limit is inclusive: "abc" passes with 3 and is
// refused, with a log line, with 2. A null text is refused silently.
bool Purchase::CheckLength(const stage::NullableString& text, int nLimit) {
    if (text.IsNull()) return false;
    // The sign is tested before the cast; otherwise a negative limit would turn into a huge
    // unsigned number and let every text pass.
    if (nLimit >= 0 && stage::Utf16Length(text.Value()) <= static_cast<std::size_t>(nLimit)) return true;
    DebugCustom::LogError(text.Value() + "length > " + stage::IntegerToString(nLimit));
    return false;
}

void Purchase::StartPay(const std::string& platform, const std::string& appID, const std::string& userID,
                        int itemID, const std::string& itemName, float money, const std::string& subject,
                        int payType, const std::string& customData, int forSDK) {
    const std::string text =
        OrderText(appID, userID, itemID, itemName, money, subject, payType, customData, forSDK);
    // The order as logged names the product, the amount and the pay type; the
    // advertising id and the account name it carries are masked.
    DebugCustom::Log("request string " + OrderText(logmask::Masked(appID), logmask::Masked(userID), itemID, itemName,
                                                   money, subject, payType, customData, forSDK));
    // Measured on the real text, since masking can change the length. An order that is too long
    // has already been logged by now, but no message is queued for it.
    if (stage::Utf16Length(text) > kMaxOrderLength) {
        DebugCustom::LogError("message length > 1024 ");
        return;
    }
    Queue<MsgReqAliOrder>([&](MsgReqAliOrder& msg) {
        msg.m_szOrderInfo = text;
        msg.m_szPlatform = platform;
        msg.m_bTapPlay = TapPlay_H5Pay;
    });
}

// Starts the payment the server has prepared, unless ParseOrderID refuses the order id. Pay type 3
// opens the order text as an address if a handler is installed, 0 goes to AliPay, and every other
// number goes to WeChat.
void Purchase::RecvOrder(const std::string& orderInfo, int payType, const std::string& orderID) {
    if (!ParseOrderID(orderID)) return;
    if (payType == 3) {
        if (const auto& open = LogicCommonRows::Hub().openURL) open(orderInfo);
    } else if (payType == 0) {
        BuyProductByAliPay(orderInfo, CommonDefine::GetBundleID() + ".alischeme");
    } else {
        BuyProductByWeChat(orderInfo);
    }
}

void Purchase::BuyProductByWeChat(const std::string& orderInfo) { FennicSdk::StartWXPay(orderInfo); }

void Purchase::BuyProductByAliPay(const std::string& orderInfo, const std::string& /*appScheme*/) {
    FennicSdk::StartAliPay(orderInfo);
}

// An empty text is not logged, but the waiting box is still hidden.
void Purchase::OnFail(const std::string& text) {
    if (!text.empty()) DebugCustom::Log(text);
    // Hiding the waiting box also closes the payment page.
    if (WaitingVPLogic* waiting = WaitingVPLogic::GetInstance()) waiting->ShowWaitInfo(false, "");
}

void Purchase::OnAliPayResultSync(const std::string& text) {
    // The main role's order bookkeeping is empty on this platform; the text
    // is only checked for its two parts.
    std::string payOrder, gameOrder;
    std::size_t at = 0;
    if (!SplitAtSeparator(text, payOrder, gameOrder, at)) return;
}

void Purchase::OnWXPayResultSync(const std::string& /*text*/) { DebugCustom::Log("OnWXPayResultSync"); }

// ---------------------------------------------------------------- receipts

void Purchase::ProvideContent(const std::string& text) {
    std::string transID, receipt;
    std::size_t at = 0;
    // A position of 0 means the transaction id is empty; without an id the receipt could not be
    // matched with its reply, so it is ignored.
    if (!SplitAtSeparator(text, transID, receipt, at) || at == 0) return;
    TakeReceipt(text, false);
}

void Purchase::RestoreContent(const std::string& text) {
    std::string transID, receipt;
    std::size_t at = 0;
    if (!SplitAtSeparator(text, transID, receipt, at)) {
        // Masked, because the text may hold the whole receipt.
        DebugCustom::LogError("Error : a restored transaction without its separator " + logmask::Masked(text));
        return;
    }
    TakeReceipt(text, true);
}

// Both callers have already found the separator, so the split here cannot fail. The result of
// AddReceiptInfo is ignored on purpose of the flow: a receipt already stored, or one that cannot
// be stored, is still sent for verification.
void Purchase::TakeReceipt(const std::string& text, bool restore) {
    std::string transID, receipt;
    std::size_t at = 0;
    SplitAtSeparator(text, transID, receipt, at);
    AddReceiptInfo(receipt, transID);
    SendReceiptVerifyMsg(receipt, 0, transID, restore);
}

bool Purchase::AddReceiptInfo(const std::string& receipt, const std::string& transID) {
    // A receipt already held is kept as it was and the file is not rewritten.
    if (m_configInfo.Find(transID)) return false;
    // The file is a text of lines with labels, so an id containing either would garble the entries
    // when read back.
    if (!ReceiptFile::IsStorableID(transID)) {
        DebugCustom::LogError("Purchase: transaction id \"" + transID +
                              "\" holds a label or a line break; its receipt is sent but not stored");
        return false;
    }
    if (receipt.find_first_of("\r\n") != std::string::npos) {
        DebugCustom::LogWarning("Purchase: the receipt of transaction " + transID +
                                " holds a line break; it is stored as one line when read back");
    }
    m_configInfo.Add(transID, CheckInfo{receipt, 0, ""});
    // The entry is already in memory, so if this save fails the next successful one still writes
    // it; the method returns true either way.
    SaveReceiptInfo();
    return true;
}

void Purchase::SendReceiptVerifyMsg(const std::string& receipt, int serverID, const std::string& transID,
                                    bool restore) {
    // Before login or without a main role nothing is sent and nothing is logged. A stored receipt
    // is not lost by this: VerifyAllReceiptInfo sends it again on entering the world.
    if (LoginLogic::GetInstance() == nullptr || GamePlayerMgr::GetInstance().GetMaster() == nullptr) return;
    VPRcNet::Instance().ReqRc(receipt, serverID, transID, restore);
}

// Called before ForgetReceipt, so the count still includes the receipt being settled. With two
// stored and one answered, the status reads 2 here and then "Save 1" once the file is rewritten.
void Purchase::SetUpdateStatus(bool restore) {
    m_str = restore ? std::string("Purchase :  UpdateReceiptInfo Restore")
                    : "Purchase :  UpdateReceiptInfo " + stage::IntegerToString(m_configInfo.Count());
}

void Purchase::ForgetReceipt(const std::string& transID) {
    // The file is written only if something was removed, so a reply for an unknown or already
    // settled id costs no write.
    if (m_configInfo.Remove(transID)) SaveReceiptInfo();
}

void Purchase::UpdateReceiptInfo(std::int64_t orderID, std::int64_t srcOrderID, int itemID, bool succeeded,
                                 bool restore) {
    // The end message goes out for failed orders as well, so it must stay outside the success
    // test.
    Queue<Msg_P_C_OrderEnd>([&](Msg_P_C_OrderEnd& msg) { msg.m_n64OrderID = orderID; });
    if (succeeded) {
        // Runs for restored orders too; only the price log below is limited to fresh purchases.
        VPRcLogic::BSucceed(itemID, restore, orderID);
        if (!restore) {
            if (const std::optional<std::string> price = DiamondPrice(itemID)) {
                DebugCustom::Log("ReYunTrack UpdateReceiptInfo  " + stage::IntegerToString(orderID) + "  ApplePay " +
                                 *price);
            }
        }
    }
    SetUpdateStatus(restore);
    // The receipt goes whether or not the order succeeded, so a refused one is not sent again at
    // the next entry. The key is the source id in decimal, which has to equal the stored
    // transaction id: 1234 removes the entry "1234".
    ForgetReceipt(stage::IntegerToString(srcOrderID));
}

// Differs from UpdateReceiptInfo in that a success is only logged here and not passed to
// VPRcLogic.
void Purchase::UpdateReceiptInfoHW(const std::string& orderID, int itemID, bool succeeded, bool restore) {
    Queue<Msg_C_P_HWOrderEnd>([&](Msg_C_P_HWOrderEnd& msg) { msg.m_szHWOrderID = orderID; });
    if (succeeded && !restore) {
        if (const std::optional<std::string> price = DiamondPrice(itemID)) {
            DebugCustom::Log("ReYunTrack UpdateReceiptInfo  " + orderID + "   " + *price);
        }
    }
    SetUpdateStatus(restore);
    ForgetReceipt(orderID);
}

void Purchase::VerifyAllReceiptInfo() {
    m_str = "Purchase  VerifyAllReceiptInfo " + stage::IntegerToString(m_configInfo.Count());
    // A copy: a verification may answer at once and remove its receipt.
    std::vector<std::pair<std::string, CheckInfo>> receipts;
    for (const auto& [key, info] : m_configInfo) receipts.emplace_back(key, info);
    for (const auto& entry : receipts) {
        // Sent as a fresh purchase, because the stored entries do not record whether they came
        // from a restore.
        SendReceiptVerifyMsg(entry.second.m_strDetail, entry.second.m_iServerID, entry.first, false);
    }
    UpdateBuyRequestRecord();
}

// ---------------------------------------------------------------- the receipt file

std::string Purchase::ReceiptPath() {
    return (stage::AppFolders::PersistentDataPath() / ReceiptFile::kFileName).string();
}

// Rewrites the whole file from m_configInfo, so an empty map gives an empty file. Mode 0600 limits
// it to the owning user.
bool Purchase::SaveReceiptInfo() {
    std::string text;
    for (const auto& [key, info] : m_configInfo) text += ReceiptFile::Line(key, info);
    stage::AtomicWriteOptions options;
    options.mode = 0600;
    options.ops = s_fileOps;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const stage::AtomicStep failed =
        stage::AtomicFile::WriteStep(ReceiptPath(), std::span<const std::uint8_t>(bytes, text.size()), options);
    // On failure the map is left alone and the status text is not changed, so the next save tries
    // again with everything.
    if (failed != stage::AtomicStep::None) {
        DebugCustom::LogWarning("Purchase: Check.ini could not be written; " +
                              stage::IntegerToString(m_configInfo.Count()) + " receipts are kept for the next save");
        return false;
    }
    (void)stage::KeyValueStore::GetInstance().Flush();
    m_str = "Save " + stage::IntegerToString(m_configInfo.Count());
    return true;
}

void Purchase::ReadReceiptInfo() {
    m_configInfo.Clear();
    const std::string path = ReceiptPath();
    std::error_code ec;
    // The map has just been cleared, so a first run creates an empty file here and the read below
    // finds something to open.
    if (!std::filesystem::exists(path, ec)) SaveReceiptInfo();
    const std::optional<std::vector<std::uint8_t>> bytes = stage::AtomicFile::Read(path);
    if (!bytes) {
        DebugCustom::LogError("Purchase: Check.ini could not be read");
    } else {
        ReceiptFile::Content content =
            ReceiptFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        for (const std::string& error : content.errors) DebugCustom::LogError(error);
        // Errors in some entries do not stop the rest: they are logged, and whatever Parse could
        // read is taken.
        for (auto& [key, info] : content.entries) m_configInfo.Add(std::move(key), std::move(info));
    }
    m_str = "Purchase : Read " + stage::IntegerToString(m_configInfo.Count());
}

// ---------------------------------------------------------------- buy-request records

void Purchase::AddBuyRequestRecord(const std::string& text) {
    std::string first, second;
    // The parts serve only as a check of the form; the whole text is stored.
    if (SplitRecord(text, first, second)) BuyRequestRecord.push_back(text);
}

// No part of the game takes a buy request: the waiting ones are dropped.
void Purchase::UpdateBuyRequestRecord() { BuyRequestRecord.clear(); }

// ---------------------------------------------------------------- restore check

std::string Purchase::RestoreText(const std::string& info) {
    // The count comes before the info, and the role's id before both when there is a role. With id
    // 77, count 2 and info "-1" the parts are 77, 2, -1; without a role they are 2, -1.
    std::string text = stage::IntegerToString(RecoverVipCount()) + kSeparator + info;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        text = stage::IntegerToString(role->OnlyID()) + kSeparator + text;
    }
    return text;
}

// Runs the check at most once while the day of the year stays the same, and counts the checks that
// got no answer. Starting from 0, three unanswered days bring the counter to 3; the fourth finds
// it above 2, reports without waiting for a response and starts again from 0. CheckRestoreContent
// sets it back whenever an answer comes.
void Purchase::ReqCheckRestoreProduct() {
    DebugCustom::Log("RestoreCheck:purchase started ");
    stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
    const int day = prefs.GetInt("day", 0);
    DebugCustom::Log("day" + stage::IntegerToString(day));
    const int today = stage::DateTime::Now().DayOfYear();
    if (day == today) return;
    if (int* counter = RestoreCheckCount()) {
        if (*counter > 2) {
            WithoutResponseCheckRestoreProduct();
            *counter = 0;
        } else {
            ++*counter;
            DebugCustom::Log("RestoreCheck:m_nRestoreCheckCount " + stage::IntegerToString(*counter));
        }
    } else {
        DebugCustom::LogError("RestoreCheck:CheckRestoreProduct player info null ");
    }
    // Stored even when the player's data was missing, so that day's check is used up and the next
    // attempt waits for another day.
    prefs.SetInt("day", today);
    DebugCustom::Log("RestoreCheck:Req CheckRestoreProduct===");
}

void Purchase::WithoutResponseCheckRestoreProduct() {
    // With nothing to recover there is nothing to report, and the caller still resets its counter.
    if (RecoverVipCount() < 1) {
        DebugCustom::Log("RestoreCheck:no need to check ");
        return;
    }
    // "-1" fills the place where CheckRestoreContent would put the response's own text.
    const std::string text = RestoreText("-1");
    DebugCustom::Log("RestoreCheck:no restore info response from apple ,but non consumable num :" +
                     stage::IntegerToString(RecoverVipCount()));
    SendCheckRestoreContentMsg(text);
}

void Purchase::CheckRestoreContent(const std::string& info) {
    // Reset before the text is examined: an empty answer is still an answer and ends the run of
    // unanswered checks, though nothing is sent for it.
    if (int* counter = RestoreCheckCount()) {
        *counter = 0;
        DebugCustom::Log("RestoreCheck:m_nRestoreCheckCount restore to 0 ");
    } else {
        DebugCustom::LogError("RestoreCheck:CheckRestoreContent player info null ");
    }
    if (info.empty()) {
        DebugCustom::LogError("RestoreCheck:checkretorecontent info null ");
        return;
    }
    const std::string text = RestoreText(info);
    DebugCustom::Log("RestoreCheck:CheckRestoreContent and send msg " + logmask::Masked(info));
    SendCheckRestoreContentMsg(text);
}

void Purchase::SendCheckRestoreContentMsg(const std::string& text) {
    if (text.empty()) {
        DebugCustom::LogError("Order is null ");
        return;
    }
    DebugCustom::Log("RestoreCheck:Restore Msg " + logmask::Masked(text));
    Queue<Msg_C_S_ComCoreOrder>([&](Msg_C_S_ComCoreOrder& msg) { msg.m_szItemCard = text; });
    DebugCustom::Log("checkrestorecontent finished ");
}

// ---------------------------------------------------------------- device identifier

void Purchase::GetOAID(const std::string& objName, const std::string& methodName) {
    // Passes the certificate as it stands at this moment, so a new one must be assigned before the
    // call. The answer is directed to the named method of the named object.
    FennicSdk::GetOAID(objName, methodName, CertString);
}

void Purchase::OnGetOAID(const std::string& text) {
    // Error texts are logged in full because they hold the reason; a real identifier is masked.
    DebugCustom::LogError("OAID:" + (text.find("Error:") != std::string::npos ? text : logmask::Masked(text)));
    if (text.find("Error:") != std::string::npos) {
        // OnServerPerm asks for the identifier again, so a certificate that keeps failing could go
        // round without end. With the limit at 3, the first three errors each send a request, the
        // fourth only logs.
        if (m_nCertRequests >= s_maxCertRequestsPerRun) {
            if (m_nCertRequests == s_maxCertRequestsPerRun) {
                DebugCustom::LogError("OAID: " + stage::IntegerToString(s_maxCertRequestsPerRun) +
                                      " certificate requests made in this run; no more are sent");
                // Moves the counter past the limit so that the message above appears once and
                // later errors return silently.
                ++m_nCertRequests;
            }
            return;
        }
        ++m_nCertRequests;
        // The device layer gives no operating-system description: its part
        // of the request stays empty.
        LoginNet::GetInstance().ReqTapCert("&&" + text);
        return;
    }
    // An empty answer is replaced by kEmptyOAID, so OAID is not left blank by it.
    OAID = text.empty() ? std::string(kEmptyOAID) : text;
}

// CertString has to be set before GetOAID, which hands it to the device layer. A failed file write
// is logged but does not hold up the request, since the certificate is already in memory.
void Purchase::OnServerPerm(const std::string& cert) {
    CertString = cert;
    SavedCertString = cert;
    WritePemFile(cert);
    GetOAID(kObjectName, "OnGetOAID");
}

bool Purchase::WritePemFile(const std::string& cert) {
    const std::filesystem::path path = stage::AppFolders::PersistentDataPath() / kPemFileName;
    // The file is enciphered and limited to the owning user. The flag given to AESEncrypt must
    // match the one ReadPemFile gives to AESDecrypt.
    if (!stage::AtomicFile::Write(path, AESHelper::AESEncrypt(cert, true), 0600)) {
        DebugCustom::LogError("WritePemFile: oaidData.ini could not be written");
        return false;
    }
    return true;
}

// Fills SavedCertString and leaves CertString alone. The loaded flag is set first, so it says that
// a load was tried, not that it succeeded; on each early return the saved text keeps its former
// value.
void Purchase::ReadPemFile() {
    CertStringLoaded = true;
    const std::filesystem::path path = stage::AppFolders::PersistentDataPath() / kPemFileName;
    std::error_code ec;
    // A missing file is normal before the first certificate arrives, so it is not logged.
    if (!std::filesystem::exists(path, ec)) return;
    const std::optional<std::vector<std::uint8_t>> bytes = stage::AtomicFile::Read(path);
    if (!bytes) {
        DebugCustom::LogError("ReadPemFile:the file cannot be read");
        return;
    }
    const std::optional<std::string> cert =
        AESHelper::AESDecrypt(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), true);
    if (!cert) {
        DebugCustom::LogError("ReadPemFile:the file does not decipher");
        return;
    }
    SavedCertString = *cert;
}

// ---------------------------------------------------------------- deferred set-up

void Purchase::DoAllInitCallBack() {
    if (bInited) return;
    // Set before the work starts, so a call arriving from within one of the steps does not run
    // them again.
    bInited = true;
    if (const auto& init = PurchaseRows::Hub().initByteDanceAds) init();
    CommonDefine::m_strIDFA = stage::AppInfo::GetInstance().Device().uniqueId;
    GetOAID(kObjectName, "OnGetOAID");
    DebugCustom::Log("IDFA " + logmask::Masked(CommonDefine::m_strIDFA));
}

void Purchase::OnWorldEntry() {
    // Meant for a moment when the main role exists: without it the receipts are not sent, and the
    // restore check logs an error and uses up its day.
    DoAllInitCallBack();
    VerifyAllReceiptInfo();
    ReqCheckRestoreProduct();
}

PurchaseRows& PurchaseRows::Hub() { return ResetRegistry::StandingValue<PurchaseRows>(); }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kPurchaseStandingReset = ResetRegistry::Standing(&Purchase::ResetStatics);
