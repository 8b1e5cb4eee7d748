/*
 * Keeps LogicCommon out of the header by defining Report's default here.
 */
#include "Tervalo/UI/SkinHost.h"

#include "Tervalo/Logic/LogicCommon.h"

void SkinHost::Report(const std::string& text) { LogicCommon::Instance().Info(text); }
