#pragma once
// The receivers of the numbered configuration texts that control message
// 1014 carries; CMainRole::ControlTextRoutes binds each text number to one.

enum class MainRoleControlText : int {
    ControlModel,               // CMainRole.ParseControlModel
    Bulletin,                   // BullLogic.SetBull
    FeatureSwitches,            // GameLogicManager.ParseVersionByServerContorl
    GroupNumber,                // BullLogic.GroupNumber
    VipNotice,                  // BullLogic.CheckShowVipText
    CachedMessages,             // CacheMsg.InitServerData
    FightVerify,                // FightVerifyMgr.InitServerData
    RechargeRows,               // CDiamondTable.InitServerData
    FightSettings,              // ServerFightMgrEx.InitServerDataEx
    FeatureSwitchesEx,          // GameLogicManager.ParseVersionByServerContorlEx
    GyroConfig,                 // GameLogicManager.ParseGyroConfig
    AdsBuff,                    // LogicCommon.ParseAdsBuffData
    AdvertSettings,             // SystemSettingLogic.ParseVersionByServerContorl
    VipAdvertSkip,              // SystemSettingLogic.ParseVersionByServerContorlEx
    AdsStrategy,                // SystemSettingLogic.ParseAdsStrategyConfig
    DisplayVersions,            // LogicCommon.ParseVersionByServerContorl
};
