/*
 * Answers without reading arguments or state: lookups give null, the flag is false, other calls do
 * nothing.
 */
#include "Tervalo/UI/LogicHost.h"

LogicHost::~LogicHost() = default;

Logic* LogicHost::FindLogicModule(eAllUIs) { return nullptr; }
bool LogicHost::IsInited() { return false; }
void LogicHost::PlaySound(std::int32_t, const ResourceLoadedCallBack&, bool, float) {}
Logic* LogicHost::GuideLogic() { return nullptr; }
void LogicHost::UpdateGuideShow() {}
