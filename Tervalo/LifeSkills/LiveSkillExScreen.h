#pragma once
// What the making screen's two source files share: small widget steps and
// the main role's answers, each safe without the widget or the role.

#include <memory>
#include <string>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CLiveSkillToolPair.h"
#include "TervaloUtil/Tables/CLiveSkillToolTable.h"

namespace makingscreen {

inline void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

inline void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// A text used as a format; the text itself when it does not format.
template <class... Args>
std::string FormatText(const std::string& format, const Args&... args) {
    std::string text;
    if (!stage::TryFormat(text, format, args...)) return format;
    return text;
}

// A table text used as a format.
template <class... Args>
std::string Formatted(std::int32_t nRow, const Args&... args) {
    return FormatText(LogicCommon::TableString(nRow), args...);
}

inline void Tip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

inline std::int32_t CurType() { return static_cast<std::int32_t>(LiveSkillExData::GetInstance().CurLiveSkillType()); }

inline std::int32_t SkillLevel(std::int32_t eType) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetLiveSkillLevel(static_cast<eLiveSkillEx_Type>(eType)) : 0;
}

// The tool level of a making type, at least 1.
inline std::int32_t ToolLevel(std::int32_t eType) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t level = role ? role->GetLiveSkillToolLevel(static_cast<eLiveSkillEx_Type>(eType)) : 1;
    return level < 1 ? 1 : level;
}

inline std::shared_ptr<const CLiveSkillToolPair> ToolRow(std::int32_t nLevel) {
    const auto& tools = CLiveSkillToolTable::Instance();
    return tools ? tools->GetLiveSkillToolPair(nLevel) : nullptr;
}

inline std::int32_t Held(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetItemCount(nItemID) : 0;
}

}  // namespace makingscreen
