// Asking for an advert, rewarding it and the advert box.
#include "Tervalo/Settings/SystemSettingLogic.h"

void SystemSettingLogic::Button_AdvertiseOnButtonClick(stage::SceneNode* /*obj*/) {}

void SystemSettingLogic::Button_AdvBoxOnButtonClick(stage::SceneNode* /*obj*/) {}
