#pragma once
// The button sets of the message box and the input box.

enum eShowYesOrNoType : int {
    eTypeConfirm = 0,
    eTypeCancel = 1,
    eTypeYesNo = 2,
    eTypeAcceptReject = 3,
};
