#include "Utilites/Defines/CommonDefine.h"

CommonDefine& CommonDefine::Instance() {
    if (!s_instance) {
        s_instance = std::make_unique<CommonDefine>();
    }
    return *s_instance;
}

void CommonDefine::ResetInstance() { s_instance.reset(); }

void CommonDefine::ResetToDefaults() {
    m_strIDFA.clear();
    m_strBundleID.clear();
    m_strAPPID.clear();
    m_bComCore = false;
    m_bComCore1 = false;
    m_bComCoreEx = false;
    m_bTestServer = false;
    ResetInstance();
}
