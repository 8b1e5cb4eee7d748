#pragma once
// The dialog that asks for one line of text: a title, a message, an empty
// input and one of the message box's button sets. The callback stays until
// the next Show, and the typed text outlives the hide so the callback and
// what it starts can read InputValue. The text may be a password or an
// account name: it is never written to the log.

#include <functional>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Screens/InputMessageBoxUI.h"

class InputMessageBoxLogic : public Logic, public LogicInstance<InputMessageBoxLogic, eUI_InputMessageBox> {
public:
    using InputMessageBoxBtnClickCallBack = std::function<void(bool bPress)>;

    InputMessageBoxLogic() : Logic(eUI_InputMessageBox) {}

    void InitLogic(const std::string& strRootName) override;
    // Nothing without the view.
    void Show(const std::string& strTitle, const std::string& strMessage, int eType,
              InputMessageBoxBtnClickCallBack callBack);
    // The text in the input; "" without the view.
    std::string InputValue() const;

    void Button_ConfirmOnButtonClick(stage::SceneNode*) { _btn_Click(true); }
    void Button_CancleOnButtonClick(stage::SceneNode*) { _btn_Click(false); }
    void Button_YesOnButtonClick(stage::SceneNode*) { _btn_Click(true); }
    void Button_NoOnButtonClick(stage::SceneNode*) { _btn_Click(false); }
    void Button_AcceptOnButtonClick(stage::SceneNode*) { _btn_Click(true); }
    void Button_RejectOnButtonClick(stage::SceneNode*) { _btn_Click(false); }

private:
    void _btn_Click(bool bPress);

    stage::ComponentRef<InputMessageBoxUI> m_InputMessageBoxUI;
    InputMessageBoxBtnClickCallBack m_MessageBoxOnClickCallBack;
};
