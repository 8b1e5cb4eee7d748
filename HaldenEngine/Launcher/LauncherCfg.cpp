/*
 * Creates the one launcher configuration record at first use and keeps it until a reset.
 */
#include "HaldenEngine/Launcher/LauncherCfg.h"

#include <memory>
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<LauncherCfg>& Holder() {
    static std::unique_ptr<LauncherCfg> instance;
    return instance;
}

}  // namespace

LauncherCfg& LauncherCfg::Instance() {
    std::unique_ptr<LauncherCfg>& h = Holder();
    if (!h) {
        h = std::make_unique<LauncherCfg>();
        ResetRegistry::Register(&LauncherCfg::ResetInstance);
    }
    return *h;
}

// References obtained from Instance() dangle after this; the next call builds and registers a
// fresh record.
void LauncherCfg::ResetInstance() { Holder().reset(); }

LauncherCfg::LauncherCfg() {
    m_VersionLog.Init();
    m_VersionList.Init();
    m_sSingleFileCfg.Init();
}
