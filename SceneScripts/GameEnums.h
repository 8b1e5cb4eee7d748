#pragma once
// The platform enumerations of the root script's settings, numbered from 0
// in this order.

// The store platform the build is made for (Game::ePLTType).
enum ePLTType {
    PLT_Editor,
    PLT_IOS,
    PLT_Android,
    PLT_TP,
    PLT_HW,
    PLT_KB,
    PLT_MNWX,
    PLT_MNTT,
    PLT_MNQQ,
    PLT_MNHW,
    PLT_MNTP,
    PLT_MAX,
};

// The publisher platform of the SDK bridge.
enum PLATFORM {
    ePlatform_pc,
    ePlatform_xiao7,
    ePlatform_yijie,
    ePlatform_WX_ALI_Pay,
    ePlatform_IPay_H5,
    ePlatform_max,
};

// The advert network.
enum AdvertisePlatform {
    eTouTiao,
    eKuaiShou,
    eBaiDu,
    eNULL,
};
