/*
 * Attaches the view and wires its two buttons, both of which just hide the screen. The base's
 * setup runs before InitData, which gives up without registering anything when the root node or
 * the view is missing.
 */
#include "Tervalo/Account/ReviewLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/UI/WidgetNodes.h"

void ReviewLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void ReviewLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_ReviewUI = stage::ComponentRef<ReviewUI>(ReviewUI::Attach(*root));
    const ReviewUI* view = m_ReviewUI.Get();
    if (view == nullptr) return;
    // The lambdas hold this, so the controller has to live as long as the registrations.
    RegisterButtons({
        {WidgetNodes::NodeOf(view->GetButton_GoodObject()), [this](stage::SceneNode* o) { Button_GoodOnButtonClick(o); }},
        {WidgetNodes::NodeOf(view->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
    });
}

void ReviewLogic::Button_GoodOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }

void ReviewLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
