/*
 * Sets up a window whose close button leads back to the main treasure screen; it draws no content
 * of its own.
 */
#include "Tervalo/Town/TreasureResultLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/WorldMapScreenRules.h"

namespace w = worldmapscreens;

void TreasureResultLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // Refresh is empty in this class, so a redraw call reaching this screen changes nothing.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<TreasureResultLogic*>(logic)) screen->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TreasureResultUI = stage::ComponentRef<TreasureResultUI>(TreasureResultUI::Attach(*root));
    const TreasureResultUI* v = m_TreasureResultUI.Get();
    if (v == nullptr) return;
    // OK and the reward icon get handlers that do nothing, which leaves Close as the one button
    // here that changes the screen.
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()),
         [](stage::SceneNode*) { w::ChangeTo(eUI_TreasureResult, eUI_MainTreasure); }},
        {WidgetNodes::NodeOf(v->GetButton_OKObject()), [](stage::SceneNode*) {}},
        {WidgetNodes::NodeOf(v->GetIcon_RewardItemObject()), [](stage::SceneNode*) {}},
    });
}
