#include "HaldenEngine/Resource/ResourceAsync.h"

#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Config/GlobleConfig.h"

void ResourceAsync::ReadSettings(const stage::SettingsReader& settings) {
    waitSecond = settings.GetFloat("waitSecond", waitSecond);
}

void ResourceAsync::OnStart() { Routines().StartTimer(waitSecond, &ResourceAsync::Deliver, this, &HasDelivery); }

void ResourceAsync::Deliver(void*) { ResourceManagerFactory::AfterResLoadeAsyc(); }

bool ResourceAsync::HasDelivery(void*) {
    // The delivery pass acts only on an asynchronous manager's finished
    // queue, and a manager with one queued has frame work: with none, the
    // pass would change nothing (a busy manager ageing its cache included).
    for (const ResourceManager* manager : ResourceManager::Busy()) {
        if (manager->IsLoadAsync() && manager->FinishedQueueCount() > 0) return GlobleConfig::m_bAsyncResource;
    }
    return false;
}
