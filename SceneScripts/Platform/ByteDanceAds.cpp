/*
 * Connects the purchase bridge's set-up row to whichever component was created last. The installed
 * callback captures nothing and looks the component up when called, so Install may run before the
 * component exists.
 */
#include "SceneScripts/Platform/ByteDanceAds.h"

#include "SceneScripts/Platform/DedizeZivuException.h"
#include "SceneScripts/Platform/TapTapData.h"
#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Utilites/Logging/DebugCustom.h"

void ByteDanceAds::Install() {
    PurchaseRows::Hub().initByteDanceAds = [] {
        if (ByteDanceAds* ads = s_current.Get()) ads->DoAllInit();
    };
}

// The purchase bridge outlives every scene object; a destroyed component
// leaves the row answering nothing.
void ByteDanceAds::OnCreated() { s_current = stage::ComponentRef<ByteDanceAds>(this); }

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
    // Set even when a part was missing: it records that the set-up ran, not that both parts
    // started.
    bCanInit = true;
}
