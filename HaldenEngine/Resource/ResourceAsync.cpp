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
    // What the delivery pass reads before it does anything.
    return GlobleConfig::m_bAsyncResource && ResourceManager::BusyCount() > 0;
}
