/*
 * Ties four component classes to the names that scene documents use. A single FirstTime key covers
 * them all, so they are registered together or skipped together.
 */
#include "Tervalo/Platform/PlatformKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/GameAds.h"
#include "Tervalo/Platform/TXAds.h"
#include "Tervalo/Platform/TouTiaoAds.h"

void PlatformKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("PlatformKinds")) return;
    factory.Register<AnalyticsApp>("AnalyticsApp");
    factory.Register<TouTiaoAds>("TouTiaoAds");
    factory.Register<GameAds>("GameAds");
    factory.Register<TXAds>("TXAds");
}
