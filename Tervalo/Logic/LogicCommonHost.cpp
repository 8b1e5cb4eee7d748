/*
 * Passes tips to the tips screen, dropping them when there is none, and keeps the installed host
 * in the slot that Host reads.
 */
#include "Tervalo/Logic/LogicCommonHost.h"

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Utilites/Core/HostSlot.h"

void LogicCommonHost::ShowTips(const std::string& strText) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}


void LogicCommon::SetHost(std::shared_ptr<LogicCommonHost> host) { HostSlot<LogicCommonHost>::Set(std::move(host)); }

LogicCommonHost& LogicCommon::Host(const char* at) { return HostSlot<LogicCommonHost>::Get(at); }
