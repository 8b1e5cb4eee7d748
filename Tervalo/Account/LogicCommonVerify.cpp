// The verification parameters of the server's control texts: the minors'
// rules switch.

#include "Tervalo/Account/FCMData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Defines/CommonDefine.h"

void LogicCommon::InitVerifyParameter(std::string_view text) {
    ServerControlText::ForEachPair(text, [](std::string_view name, std::string_view value) {
        if (name != "FCM" || CommonDefine::m_bComCore) return;
        std::int32_t number = 0;
        if (stage::TryParseInt32(value, number)) FCMData::Instance().OpenFCM(number > 0);
    });
}
