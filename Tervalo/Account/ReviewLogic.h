#pragma once
// The invitation to rate the game. It only closes: nothing in the game opens
// it but the screen registry, and neither button sends or stores anything.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/ReviewUI.h"

class ReviewLogic : public Logic, public LogicInstance<ReviewLogic, eUI_Review> {
public:
    ReviewLogic() : Logic(eUI_Review) {}

    void InitLogic(const std::string& strRootName) override;

    void Button_GoodOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

private:
    void InitData();

    stage::ComponentRef<ReviewUI> m_ReviewUI;
};
