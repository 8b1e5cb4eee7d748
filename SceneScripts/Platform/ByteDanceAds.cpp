#include "SceneScripts/Platform/ByteDanceAds.h"

#include "SceneScripts/Platform/DedizeZivuException.h"
#include "SceneScripts/Platform/TapTapData.h"
#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Utilites/Logging/DebugCustom.h"

void ByteDanceAds::OnCreated() {
    // The purchase bridge outlives no scene object; a destroyed component
    // leaves the call empty.
    stage::ComponentRef<ByteDanceAds> self(this);
    Purchase::SetInitByteDanceAdsCallBack([self] {
        if (ByteDanceAds* ads = self.Get()) ads->DoAllInit();
    });
}

void ByteDanceAds::DoAllInit() {
    if (DedizeZivuException* crash = DedizeZivuException::GetInstance()) {
        crash->Init();
    } else {
        DebugCustom::LogError("ByteDanceAds: no crash reporter to start");
    }
    if (TapTapData* tap = TapTapData::GetInstance()) {
        tap->InitTapSdk();
    } else {
        DebugCustom::LogError("ByteDanceAds: no game-platform SDK to start");
    }
    bCanInit = true;
}
