/*
 * The default host passes both name-colouring calls, arguments unchanged, to the helper of the
 * same name in LogicCommon.
 */
#include "Tervalo/UI/UICommonHost.h"

#include "Tervalo/Logic/LogicCommon.h"

std::string UICommonHost::GetItemColorName(std::int32_t nItemID, std::int32_t nQuality) {
    return LogicCommon::GetItemColorName(nItemID, nQuality);
}

std::string UICommonHost::GetItemColorName(const std::string& strName, std::int32_t nQuality) {
    return LogicCommon::GetItemColorName(strName, nQuality);
}
