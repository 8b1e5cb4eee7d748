#pragma once
// One line of an escort or tournament history: the time of the entry as
// "MM/dd HH:mm:ss" on the server clock and its description, a table text by
// the entry's type. It draws the cart history screen's lines, the cart
// creation screen's detail panel and the tournament log. Other players'
// names are only ever arguments of the table texts; a text that does not
// format leaves the description empty (logged).

#include <string>

#include "Stage/scene/NodeComponent.h"

class SCartHistoryInfo;
class STournHistoryInfo;

namespace stage {
class TextLabel;
}  // namespace stage

class CartHistoryInfoCtrl : public stage::CopyableComponent<CartHistoryInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    // Finds "Label_Time" and "Label_Desc" among the line's direct children once.
    void Bind();

    void InitData(const SCartHistoryInfo* pInfo);
    void InitTournData(const STournHistoryInfo* pInfo, bool bRed);

    // The texts alone; empty for no entry.
    static std::string GetTimeText(long long lStartTime);
    static std::string GetCartHistoryTypeString(const SCartHistoryInfo* pInfo);
    static std::string GetTournHistoryTypeString(const STournHistoryInfo* pInfo, bool bRed);

private:
    void SetTexts(const std::string& strTime, const std::string& strDesc);

    stage::TextLabel* m_Label_Time = nullptr;
    stage::TextLabel* m_Label_Desc = nullptr;
    bool m_bBound = false;
};
