#pragma once
// The payment bridge (component of the start scene's object "Purchase"):
// builds the payment order (request 13) and starts the channel the server's
// reply names, keeps every receipt the platform reports in "Check.ini" until
// the server confirms it, resends the stored receipts at every world entry,
// and replays the buy-request records to their callback.
//
// The platform reaches it by method name with one text (RegisterMethods);
// the game reaches it through GetPurchaseObject. It sends receipts only
// once the login screen and the main role exist; before, they are kept.
//
// "Check.ini" is written whole through a temporary file and renamed, with
// owner-only permissions; a failed save is logged and the receipts stay in
// memory for the next one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/NodeComponent.h"
#include "Tervalo/Purchase/ReceiptFile.h"
#include "Utilites/Core/HubRow.h"

class CDiamondPair;

namespace stage {
class FileOps;
}

// A product bought, as the store interface describes it; nothing uses it.
struct BuyInfo {
    std::string Item;
    std::int32_t Amount = 1;
    double Price = 0;

    void AddInfo(std::string item, std::int32_t count, double price) {
        Item = std::move(item);
        Amount = count;
        Price = price;
    }
    void Reset() { *this = BuyInfo{}; }
};

// What the bridge's deferred set-up asks of the platform scripts above the
// game, filled by their owner at start-up (ByteDanceAds::Install): the
// crash reporter and the game-platform SDK started once the player has
// accepted the user agreement. Empty, nothing is started.
struct PurchaseRows {
    HubRow<void()> initByteDanceAds{"PurchaseRows.initByteDanceAds"};

    static PurchaseRows& Hub();
};

class Purchase : public stage::CopyableComponent<Purchase> {
public:
    using CheckInfo = ::CheckInfo;

    static constexpr const char* kObjectName = "Purchase";
    static constexpr const char* kSeparator = "Seperator";
    static constexpr std::size_t kMaxOrderLength = 1024;

    Purchase();

    // The component on the active scene object "Purchase"; null when either is missing.
    static Purchase* GetPurchaseObject();
    static void ReadPurchaseInfo();
    // Enters the payment replies (orders 1008, confirmed receipts 1010 and
    // 1429) into the reply router; each goes to the component of the moment,
    // and one that comes without it is logged and changes nothing.
    static void InstallReplies();

    static inline bool TapPlay_H5Pay = false;
    // Certificate requests for identifier errors in one run: a certificate
    // that does not cure the error would otherwise be asked for forever.
    static inline int s_maxCertRequestsPerRun = 3;
    // Tests: the defaults again, and the real file system.
    static void ResetStatics();
    // Tests: the file-system calls of the receipt file's save (null: the real ones).
    static inline stage::FileOps* s_fileOps = nullptr;

    // --- operations of the game
    void AddProduct(const std::string& productID);
    bool BuyGameProduct(const std::string& product) const;
    // The order text; false (logged) when it is longer than 1,024 UTF-16 units.
    static std::string OrderText(const std::string& appID, const std::string& userID, int itemID,
                                 const std::string& itemName, float money, const std::string& subject, int payType,
                                 const std::string& customData, int forSDK);
    // Money with two decimals, halves away from zero, from the float's exact value.
    static std::string MoneyText(float money);
    void StartPay(const std::string& platform, const std::string& appID, const std::string& userID, int itemID,
                  const std::string& itemName, float money, const std::string& subject, int payType,
                  const std::string& customData, int forSDK);
    void RecvOrder(const std::string& orderInfo, int payType, const std::string& orderID);
    static bool ParseOrderID(const std::string& orderID) { return !orderID.empty(); }
    // True when the text is at most nLimit UTF-16 units long; false for a
    // null text, and (logged) for a longer one.
    static bool CheckLength(const stage::NullableString& text, int nLimit);
    void BuyProductByWeChat(const std::string& orderInfo);
    void BuyProductByAliPay(const std::string& orderInfo, const std::string& appScheme);

    void UpdateReceiptInfo(std::int64_t orderID, std::int64_t srcOrderID, int itemID, bool succeeded, bool restore);
    void UpdateReceiptInfoHW(const std::string& orderID, int itemID, bool succeeded, bool restore);
    void VerifyAllReceiptInfo();
    // The daily restore check (preference "day" holds the last day of the year done).
    void ReqCheckRestoreProduct();
    void WithoutResponseCheckRestoreProduct();
    void SendCheckRestoreContentMsg(const std::string& text);

    void ReadReceiptInfo();
    // False (logged) when the file could not be written; the receipts stay in memory.
    bool SaveReceiptInfo();
    static std::string ReceiptPath();

    // --- device identifier and deferred set-up
    static constexpr const char* kPemFileName = "oaidData.ini";
    static constexpr const char* kEmptyOAID = "数据为空";
    void GetOAID(const std::string& objName, const std::string& methodName);
    void OnServerPerm(const std::string& cert);
    // The certificate file, enciphered with the file key (owner-only).
    bool WritePemFile(const std::string& cert);
    void ReadPemFile();
    void DoAllInitCallBack();
    // The main role's world entry: the deferred set-up, the stored receipts
    // sent again and the restore check.
    void OnWorldEntry();
    int m_nCertRequests = 0;

    // --- entry points of the platform (also reached by name)
    void ProvideContent(const std::string& text);
    void RestoreContent(const std::string& text);
    void OnFail(const std::string& text);
    void ShowProductList(const std::string& text) { AddProduct(text); }
    void ShowProductRegion(const std::string& text);
    void AddBuyRequestRecord(const std::string& text);
    void CheckRestoreContent(const std::string& info);
    void OnGetOAID(const std::string& text);
    // The advertising id; an empty one is reported as a sign-in with "apple".
    void GetIDFA(const std::string& text);
    void GetBundleID(const std::string& text);
    void OnAliPayResultSync(const std::string& text);
    void OnWXPayResultSync(const std::string& text);

    // --- store-interface stubs this platform has no use for
    void InitIAPManager() {}
    bool IsProductAvailable() const { return true; }
    void RequstProductInfo(const std::string&) {}
    void RequestProductRegion(const std::string&) {}
    void BuyProduct(const std::string&) {}
    void RemoveTransactionByIdentifier(const std::string&) {}
    void RestoreProduct() {}
    void RestoreToCheck() {}
    void RestorePurchase() {}
    void InitByteDanceAds(const std::string&, const std::string&) {}
    void ShowReview() {}
    void GetIADAttr() {}

    std::vector<std::string> productInfo;
    std::vector<std::string> BuyRequestRecord;
    bool bRegionRequest = false;
    std::string RegionCode;
    std::string OAID;
    std::string CertString;
    std::string SavedCertString;
    bool CertStringLoaded = false;
    bool bInited = false;
    std::string m_str = "Purchase Info ";
    stage::OrderedMap<std::string, CheckInfo> m_configInfo;

protected:
    void RegisterMethods(stage::MethodTable& table) override;

private:
    void TakeReceipt(const std::string& text, bool restore);
    bool AddReceiptInfo(const std::string& receipt, const std::string& transID);
    void SendReceiptVerifyMsg(const std::string& receipt, int serverID, const std::string& transID, bool restore);
    void ForgetReceipt(const std::string& transID);
    void SetUpdateStatus(bool restore);
    void UpdateBuyRequestRecord();
    // Recover count + separator + info, behind the role's only id and a separator when there is a role.
    std::string RestoreText(const std::string& info);
};
