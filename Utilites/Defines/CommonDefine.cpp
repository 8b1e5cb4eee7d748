#include "Utilites/Defines/CommonDefine.h"

CommonDefine& CommonDefine::Instance() {
    if (!s_instance) {
        s_instance = std::make_unique<CommonDefine>();
    }
    return *s_instance;
}

void CommonDefine::ResetInstance() { s_instance.reset(); }

void CommonDefine::ResetToDefaults() {
    s_values = CommonDefineValues{};
    ResetInstance();
}
