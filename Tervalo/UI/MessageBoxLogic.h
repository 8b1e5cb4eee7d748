#pragma once
// The game-wide modal message box: a title, a text and one of the button
// sets; the callback learns whether a confirming or a declining button was
// clicked. A no-click box (fatal errors, a second login, the play-time
// limit) is not closed by its buttons; only ClearEnable takes it away.
// Each box shown gets a ticket, so that a caller can tell whether its box is
// still the one on screen or was replaced or closed.

#include <cstdint>
#include <functional>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/eShowYesOrNoType.h"

#include "TervaloUtil/Screens/MessageBoxUI.h"

class MessageBoxLogic : public Logic, public LogicInstance<MessageBoxLogic, eUI_MessageBox> {
public:
    using MessageBoxBtnClickCallBack = std::function<void(bool bPress)>;

    MessageBoxLogic() : Logic(eUI_MessageBox) {}

    void InitLogic(const std::string& strRootName) override;
    // The box's ticket (above 0), or 0 when a no-click box kept its place.
    std::uint64_t Show(const std::string& strTitleInfo, const std::string& strInfo,
                       MessageBoxBtnClickCallBack callback, int eType, bool bNoClick = false,
                       bool bDisableNeedCall = false);
    // True while the box of that ticket is shown: false once another box
    // took its place or the box was closed.
    bool IsShownTicket(std::uint64_t nTicket) const;
    // The confirm button alone and no callback, as the network layers report.
    static void ShowConfirm(const std::string& strTitle, const std::string& strText, bool bNoClick);
    void SetBtnShowType(int eType);
    void ClearEnable();
    void SetVisible(bool bVisable) override;

    void Button_ConfirmOnButtonClick(stage::SceneNode*) { OnBtnClick(true); }
    void Button_CancleOnButtonClick(stage::SceneNode*) { OnBtnClick(false); }
    void Button_YesOnButtonClick(stage::SceneNode*) { OnBtnClick(true); }
    void Button_NoOnButtonClick(stage::SceneNode*) { OnBtnClick(false); }
    void Button_AcceptOnButtonClick(stage::SceneNode*) { OnBtnClick(true); }
    void Button_RejectOnButtonClick(stage::SceneNode*) { OnBtnClick(false); }

private:
    void OnBtnClick(bool bPress);

    stage::ComponentRef<MessageBoxUI> m_MessageBoxUI;
    bool m_bIsCanCloseUI = false;
    bool m_bNoClick = false;
    bool m_bDisableNeedCall = false;
    std::uint64_t m_nLastTicket = 0;
    std::uint64_t m_nShownTicket = 0;
    MessageBoxBtnClickCallBack m_MessageBoxOnClickCallBackInvoker;
};
