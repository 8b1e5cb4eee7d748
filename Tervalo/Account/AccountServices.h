#pragma once
// What the account screens reach of other parts of the game: the purchase
// bridge, the advert network and analytics (each answering none until its
// bridge exists), the real-name and settings screens, the hero model of
// the create screen and whether the server's list arrived. The game
// installs its answers (SetHost); tests install a recording double. The
// base has none of them and asks the message router about the list.

#include <cstdint>
#include <memory>
#include <string>

namespace stage {
class SceneNode;
}

class AccountServices {
public:
    AccountServices() = default;
    virtual ~AccountServices() = default;
    AccountServices(const AccountServices&) = delete;
    AccountServices& operator=(const AccountServices&) = delete;

    // Null installs the base.
    static void SetHost(std::shared_ptr<AccountServices> host);
    static AccountServices& Host(const char* at = __builtin_FUNCTION());

    // --- Purchase.GetPurchaseObject and its one-time start-up steps
    virtual bool HasPurchase();
    virtual void DoAllInitCallBack();
    // --- TouTiaoAds.Instance (the advert network's reports)
    virtual bool HasTouTiaoAds() { return false; }
    virtual void TTADS_Register() {}
    virtual void TTADS_CreateGameRole(const std::string& /*strOnlyID*/) {}
    // --- AnalyticsApp.Instance: the registration event
    virtual void AnalyticsRegister() {}
    // --- RegisterLogic.SetVisible (the real-name screen)
    virtual void ShowRegister(bool /*bShow*/) {}
    // --- SystemSettingLogic
    virtual bool IsSystemSettingShown() { return false; }
    virtual void ShowBg(bool /*bShow*/) {}
    virtual void ShowLoadText(const std::string& /*strText*/) {}

    // --- GameHeroPhotoMgr: the create screen's one hero model (CPhotoPlayer)
    virtual bool HasHeroPhoto() { return false; }
    virtual std::int32_t HeroPhotoResID() { return 0; }
    virtual void SetHeroPhotoID(std::int32_t /*nHeroID*/) {}
    virtual void CreateHeroPhoto(std::int32_t /*nHeroID*/, stage::SceneNode* /*parent*/) {}
    virtual void RemoveHeroPhoto() {}
    // --- JasonMsgProcess.m_bLoadNetServerList: the server's list arrived.
    virtual bool IsNetServerListLoaded();
};
