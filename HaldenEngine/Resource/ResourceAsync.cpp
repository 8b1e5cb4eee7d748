#include "HaldenEngine/Resource/ResourceAsync.h"

#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Config/GlobleConfig.h"

void ResourceAsync::ReadSettings(const stage::SettingsReader& settings) {
    waitSecond = settings.GetFloat("waitSecond", waitSecond);
}

void ResourceAsync::OnStart() { StartRoutine(Deliver()); }

stage::Routine ResourceAsync::Deliver() {
    for (;;) {
        co_await stage::WaitSeconds{waitSecond};
        if (GlobleConfig::m_bAsyncResource) ResourceManagerFactory::AfterResLoadeAsyc();
    }
}
