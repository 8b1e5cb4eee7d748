#pragma once
// What the purchase bridge reaches of the game above it: the login screen
// and the main role, the receipt verification request of the recharge
// screen and its success report, the product table, the payment channels
// of the publisher SDK and the open-URL callback of the shared logic. The
// base stands for "no login screen, no main role": receipts are kept but
// not sent. The game installs its answers (HostSlot<PurchaseHost>::Set).

#include <cstdint>
#include <optional>
#include <string>

class PurchaseHost {
public:
    virtual ~PurchaseHost() = default;

    // LoginLogic.GetInstance() is non-null.
    virtual bool HasLoginLogic() { return false; }
    // The main role exists.
    virtual bool HasMainRole() { return false; }
    // VPRcNet.ReqRc: request 6, the receipt verification.
    virtual void ReqRc(const std::string& /*receipt*/, int /*serverID*/, const std::string& /*transID*/,
                       bool /*restore*/) {}
    // VPRcLogic.BSucceed: the analytics of a confirmed purchase.
    virtual void BSucceed(int /*itemID*/, bool /*restore*/, std::int64_t /*orderID*/) {}
    // The RMB price of the CDiamondTable row of the item; none when unknown.
    virtual std::optional<std::string> DiamondPrice(int /*itemID*/) { return std::nullopt; }
    // FennicSdk.StartAliPay / StartWXPay.
    virtual void StartAliPay(const std::string& orderInfo);
    virtual void StartWXPay(const std::string& orderInfo);
    // LogicCommon's open-URL callback, when it is set.
    virtual void OpenURL(const std::string& /*orderInfo*/) {}
    // WaitingVPLogic.ShowWaitInfo(false, ""), which also closes the payment page.
    virtual void HideWaitInfo() {}
    // The main role's only id; none without a main role.
    virtual std::optional<std::int64_t> RoleOnlyID() { return std::nullopt; }
    // BaseDataInfo.m_nRestoreCheckCount of the main role; null unless the
    // main role, its character info and its base data all exist.
    virtual int* RestoreCheckCount() { return nullptr; }
    // TableCommon.GetRecoverVipCount.
    virtual int RecoverVipCount() { return 0; }
    // FennicSdk.GetOAID: the SDK answers on the named object's method.
    virtual void GetOAID(const std::string& objName, const std::string& methodName, const std::string& cert);
    // LoginNet.ReqTapCert: request 156.
    virtual void ReqTapCert(const std::string& data);
    // The device's operating-system description and unique identifier.
    virtual std::string OperatingSystem() { return {}; }
    virtual std::string DeviceUniqueIdentifier() { return {}; }
};
