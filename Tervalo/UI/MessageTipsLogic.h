#pragma once
// One-line floating tips: callers queue a text, and the queued texts appear
// one after another, at most one every 0.4 s, each a copy of the template
// line with its animation. At most six lines live at once; the oldest makes
// way, and a line whose animation has played out goes. The screen is never hidden, so tips play across screen changes.

#include <deque>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/MessageTipsUI.h"

class MessageTipsLogic : public Logic, public LogicInstance<MessageTipsLogic, eUI_MessageTips> {
public:
    static constexpr std::size_t kMaxLines = 6;

    MessageTipsLogic() : Logic(eUI_MessageTips) {}

    void InitLogic(const std::string& strRootName) override;
    void ShowTips(const std::string& strText);
    void UpdateUI(float fTime, float fDTime) override;
    // Only a request to show passes.
    void SetVisible(bool bVisable) override;
    // Drops the queue; the lines shown stay.
    void ClearlstTipsInfo() { m_lstTipsInfo.clear(); }
    void StarShowTips(const std::string& strText);

    const std::deque<stage::NodeRef>& Lines() const { return m_lstItem; }
    const std::deque<std::string>& Queue() const { return m_lstTipsInfo; }

private:
    stage::ComponentRef<MessageTipsUI> m_MessageTipsUI;
    std::deque<stage::NodeRef> m_lstItem;
    float m_fHoldShowTime = 1.0f;
    float m_fCurShowHoldTime = 0.0f;
    std::deque<std::string> m_lstTipsInfo;
    float m_fShowSpeed = 0.4f;
};
