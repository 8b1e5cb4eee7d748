#include "Tervalo/Logic/LogicCommonHost.h"

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageTipsLogic.h"

void LogicCommonHost::ShowTips(const std::string& strText) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

namespace {

std::shared_ptr<LogicCommonHost>& InstalledHost() {
    static std::shared_ptr<LogicCommonHost> host;
    return host;
}

}  // namespace

void LogicCommon::SetHost(std::shared_ptr<LogicCommonHost> host) { InstalledHost() = std::move(host); }

LogicCommonHost& LogicCommon::Host() {
    static LogicCommonHost base;
    const auto& host = InstalledHost();
    return host ? *host : base;
}
