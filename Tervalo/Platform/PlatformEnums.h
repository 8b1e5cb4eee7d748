#pragma once
// The publisher platform and the advert network of the SDK bridge, numbered
// from 0 in this order (the root script's settings name them).

enum PLATFORM {
    ePlatform_pc,
    ePlatform_xiao7,
    ePlatform_yijie,
    ePlatform_WX_ALI_Pay,
    ePlatform_IPay_H5,
    ePlatform_max,
};

enum AdvertisePlatform {
    eTouTiao,
    eKuaiShou,
    eBaiDu,
    eNULL,
};
