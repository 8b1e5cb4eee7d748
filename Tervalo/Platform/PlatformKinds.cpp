#include "Tervalo/Platform/PlatformKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/GameAds.h"
#include "Tervalo/Platform/TXAds.h"
#include "Tervalo/Platform/TouTiaoAds.h"

void PlatformKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<AnalyticsApp>("AnalyticsApp");
    factory.RegisterIfAbsent<TouTiaoAds>("TouTiaoAds");
    factory.RegisterIfAbsent<GameAds>("GameAds");
    factory.RegisterIfAbsent<TXAds>("TXAds");
}
