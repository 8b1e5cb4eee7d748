#include "Tervalo/Logic/LogicCommon.h"

#include <memory>

#include "Stage/core/ChanceSource.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Text/Helper.h"

void LogicCommon::ComCoreCallback() {
    if (m_CallbackCheckMsg && !bCalledCheckMsg) {
        bCalledCheckMsg = true;
        m_CallbackCheckMsg();
    }
    if (CommonDefine::m_bComCore && !m_RepeatbaCalled && m_CallbackRepeat) {
        m_CallbackRepeat();
        m_RepeatbaCalled = true;
    }
    if (m_CallbackComCore) m_CallbackComCore(CommonDefine::m_bComCore);
}

void LogicCommon::CloseWebView() {
    if (m_CallbackOpenBuyResultURL) m_CallbackOpenBuyResultURL();
}

void LogicCommon::SetTextToClipBoard(const std::string& text) {
    if (!text.empty() && m_CallbackClipBoard) m_CallbackClipBoard(text);
}

std::string LogicCommon::StepText(std::string_view identifier, std::string_view text) {
    const std::size_t dot = identifier.rfind('.');
    std::string_view part = dot == std::string_view::npos ? identifier : identifier.substr(dot + 1);
    if (part.size() > 10) part = part.substr(part.size() - 10);
    std::string step(part);
    step += ':';
    step += text;
    return step;
}

void LogicCommon::Info(std::string_view text) {
    if (!CommonDefine::m_bComCore || bAlwaysSkin) return;
    std::unique_ptr<Msg_C_S_ComCore_StepsEx1> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ComCore_StepsEx1>(Msg_C_S_ComCore_StepsEx1::kMsgType);
    if (!msg) return;
    msg->szRand = Helper::GetRandomString(stage::ChanceSource::GetInstance().Range(64, 128));
    msg->szSteps = StepText(stage::AppInfo::GetInstance().Identifier(), text);
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 1, true);
}
