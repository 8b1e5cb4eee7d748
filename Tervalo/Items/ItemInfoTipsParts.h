#pragma once
// What the item tips screen's files share: the main role, the bag's count
// of an item id, widget nodes, colour texts and label texts.

#include <cstdint>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace itemtipsparts {

inline std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

// How many of the item id the bag holds; 0 without a main role.
inline std::int32_t BagCount(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = Role();
    const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    return bag != nullptr ? bag->GetItemCount(nItemID) : 0;
}

inline std::string Colour(std::int32_t eColor) { return CColor_Configure::Instance().getColorString(eColor); }

// An item of the quality shows its quality effect.
inline bool EffectFor(std::int32_t nQuality) { return nQuality >= CommonXML::Instance().m_nShowEffQuality; }

inline void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace itemtipsparts
