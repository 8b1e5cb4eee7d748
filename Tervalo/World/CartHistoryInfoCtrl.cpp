/*
 * Turns a history record into the two texts of a line. The record's type indexes a constant table,
 * whose entry names a string ID and the arguments that string takes; FormatHistory then fills them
 * in. Escort and tournament records have their own tables and builders but end in the same
 * SetTexts. The builders are static and touch no widget.
 */
#include "Tervalo/World/CartHistoryInfoCtrl.h"

#include <cstdint>
#include <iterator>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/SCartHistoryInfo.h"
#include "Tervalo/Records/STournHistoryInfo.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/World/CartData.h"
#include "TervaloUtil/Tables/CCartPair.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// What a history text is formatted with.
enum class HistoryArgs { None, CartName, Name, NameMoney, CartNameMoney, NameWinPrestige, NamePrestige, WinPrestige };

// Pairs a table string with the arguments it is formatted with. The kind must fit the string's
// placeholders in number and order, because the switches below pass the arguments in a fixed
// order.
struct HistoryText {
    int nText;
    HistoryArgs eArgs;
};

// The cart history's types 0 to 5.
constexpr HistoryText kCartHistoryTexts[] = {
    {1052, HistoryArgs::CartName},       // CartHistoryNormal
    {1054, HistoryArgs::NameMoney},      // CartHistoryBeFightSucc
    {1053, HistoryArgs::Name},           // CartHistoryBeFightFail
    {1057, HistoryArgs::NameMoney},      // CartHistoryFightSucc
    {1056, HistoryArgs::Name},           // CartHistoryFightFail
    {1055, HistoryArgs::CartNameMoney},  // CartHistoryEnd
};

// The tournament history's types 0 to 9, for the red side and the other.
struct TournHistoryText {
    HistoryText red;
    HistoryText other;
};
// The win and lose texts are named because two types use each pair with the sides swapped: type 4
// gives red the win text and the other side the lose text, type 5 the reverse. Types 7 and 8 do
// the same with the second pair.
constexpr HistoryText kTournWin = {1220, HistoryArgs::NameWinPrestige};   // TournGame5
constexpr HistoryText kTournLose = {1221, HistoryArgs::NamePrestige};     // TournGame6
constexpr HistoryText kTournWin2 = {1224, HistoryArgs::NameWinPrestige};  // TournGame9
constexpr HistoryText kTournLose2 = {1225, HistoryArgs::NamePrestige};    // TournGame10
// The position in the array is the history type, so entries must not be reordered and a new type
// goes at the end. Types that read the same for both sides repeat the entry.
constexpr TournHistoryText kTournHistoryTexts[] = {
    {{1216, HistoryArgs::None}, {1216, HistoryArgs::None}},
    {{1217, HistoryArgs::None}, {1217, HistoryArgs::None}},
    {{1218, HistoryArgs::None}, {1218, HistoryArgs::None}},
    {{1219, HistoryArgs::None}, {1219, HistoryArgs::None}},
    {kTournWin, kTournLose},
    {kTournLose, kTournWin},
    {{1222, HistoryArgs::WinPrestige}, {1222, HistoryArgs::WinPrestige}},
    {kTournWin2, kTournLose2},
    {kTournLose2, kTournWin2},
    {{1223, HistoryArgs::NamePrestige}, {1223, HistoryArgs::NamePrestige}},
};

// Returns either the complete text or, after logging the string ID, an empty one; whatever a
// failed attempt left in the buffer is dropped.
template <class... Args>
std::string FormatHistory(int nText, const Args&... args) {
    std::string out;
    if (stage::TryFormat(out, LogicCommon::TableString(nText), args...)) return out;
    DebugCustom::LogError("history text " + std::to_string(nText) + " does not format");
    return {};
}

// IDs below 1 are answered without a table lookup. An ID without a row also gives an empty name,
// and the history text is still formatted with it.
std::string CartName(std::int16_t nCartID) {
    if (nCartID < 1) return {};
    const CCartPair* row = CartData::CartRow(nCartID);
    return row != nullptr ? row->m_strName : std::string();
}

}  // namespace

void CartHistoryInfoCtrl::Bind() {
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Label_Time = uicommoncell::WidgetOf<stage::TextLabel>(uicommoncell::Child(node, "Label_Time"));
    m_Label_Desc = uicommoncell::WidgetOf<stage::TextLabel>(uicommoncell::Child(node, "Label_Desc"));
}

// Binding here lets a line be filled even if OnCreated has not found the labels yet. A label that
// was not found is skipped, and the other is still set.
void CartHistoryInfoCtrl::SetTexts(const std::string& strTime, const std::string& strDesc) {
    Bind();
    if (m_Label_Time != nullptr) m_Label_Time->SetText(strTime);
    if (m_Label_Desc != nullptr) m_Label_Desc->SetText(strDesc);
}

void CartHistoryInfoCtrl::InitData(const SCartHistoryInfo* pInfo) {
    if (pInfo == nullptr) {
        // Both labels are cleared, since a reused line would otherwise keep the texts of its
        // former entry.
        SetTexts({}, {});
        return;
    }
    SetTexts(GetTimeText(pInfo->lStartTime), GetCartHistoryTypeString(pInfo));
}

void CartHistoryInfoCtrl::InitTournData(const STournHistoryInfo* pInfo, bool bRed) {
    if (pInfo == nullptr) {
        SetTexts({}, {});
        return;
    }
    SetTexts(GetTimeText(pInfo->lStartTime), GetTournHistoryTypeString(pInfo, bRed));
}

std::string CartHistoryInfoCtrl::GetTimeText(long long lStartTime) {
    return CServerTime::Instance().secondToDataTime(lStartTime).ToString("MM/dd HH:mm:ss");
}

std::string CartHistoryInfoCtrl::GetCartHistoryTypeString(const SCartHistoryInfo* pInfo) {
    // The type comes from the record and becomes an array index, so it is checked at both ends.
    // The upper limit follows the table's size: with six entries, type 5 is the last accepted and
    // type 6 gives an empty text.
    if (pInfo == nullptr || pInfo->nHisType < 0 ||
        pInfo->nHisType >= static_cast<std::int16_t>(std::size(kCartHistoryTexts)))
        return {};
    const HistoryText& text = kCartHistoryTexts[pInfo->nHisType];
    // Escaped so that markup inside another player's name is not interpreted by the label.
    const std::string strName = stage::Markup::Escape(pInfo->szCharName.Value());
    const std::int32_t nMoney = pInfo->nDecCartMoney;
    switch (text.eArgs) {
        case HistoryArgs::CartName: return FormatHistory(text.nText, CartName(pInfo->nCartID));
        case HistoryArgs::Name: return FormatHistory(text.nText, strName);
        case HistoryArgs::NameMoney: return FormatHistory(text.nText, strName, nMoney);
        case HistoryArgs::CartNameMoney: return FormatHistory(text.nText, CartName(pInfo->nCartID), nMoney);
        // The escort table uses just the four kinds above; an entry with another kind would show
        // an empty description until it gets a case here.
        default: return {};
    }
}

std::string CartHistoryInfoCtrl::GetTournHistoryTypeString(const STournHistoryInfo* pInfo, bool bRed) {
    if (pInfo == nullptr || pInfo->nHisType < 0 ||
        pInfo->nHisType >= static_cast<std::int16_t>(std::size(kTournHistoryTexts)))
        return {};
    const TournHistoryText& row = kTournHistoryTexts[pInfo->nHisType];
    // The same record reads differently for each side. For type 4, red gets string 1220 with name,
    // wins and prestige, while the other side gets 1221 with name and prestige.
    const HistoryText& text = bRed ? row.red : row.other;
    const std::string strName = stage::Markup::Escape(pInfo->szDstCharaName.Value());
    const std::int16_t nWin = pInfo->nWinWinning;
    const std::int16_t nPrestige = pInfo->stGetPrestige;
    switch (text.eArgs) {
        case HistoryArgs::None: return FormatHistory(text.nText);
        case HistoryArgs::NameWinPrestige: return FormatHistory(text.nText, strName, nWin, nPrestige);
        case HistoryArgs::NamePrestige: return FormatHistory(text.nText, strName, nPrestige);
        case HistoryArgs::WinPrestige: return FormatHistory(text.nText, nWin, nPrestige);
        // Kinds that need a cart name or money have no source in a tournament record, and the
        // table above does not use them.
        default: return {};
    }
}
