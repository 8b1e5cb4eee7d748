#pragma once
// The six buttons the message box and the input box share, and which of
// them a button set shows.

#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/UI/Logic.h"

namespace messagebox {

enum Button { Confirm, Cancle, Yes, No, Accept, Reject, kButtonCount };

// Whether the set eType (0 to 3) shows the button; no button for any other.
inline bool SetShows(int eType, Button b) {
    switch (eType) {
        case 0: return b == Confirm;
        case 1: return b == Cancle;
        case 2: return b == Yes || b == No;
        case 3: return b == Accept || b == Reject;
        default: return false;
    }
}

inline stage::SceneNode* NodeOf(const stage::PushButton* button) { return button ? button->Node() : nullptr; }

inline void SetShown(const stage::PushButton* button, bool bShow) {
    if (stage::SceneNode* n = NodeOf(button)) n->SetActive(bShow);
}

// The six buttons of a box's view with the box's click handlers, for
// Logic::RegisterButtons.
template <class View, class Box>
std::vector<Logic::ButtonEvent> ButtonEvents(const View& v, Box& box) {
    return {
        {NodeOf(v.GetButton_ConfirmObject()), [&box](stage::SceneNode* o) { box.Button_ConfirmOnButtonClick(o); }},
        {NodeOf(v.GetButton_CancleObject()), [&box](stage::SceneNode* o) { box.Button_CancleOnButtonClick(o); }},
        {NodeOf(v.GetButton_YesObject()), [&box](stage::SceneNode* o) { box.Button_YesOnButtonClick(o); }},
        {NodeOf(v.GetButton_NoObject()), [&box](stage::SceneNode* o) { box.Button_NoOnButtonClick(o); }},
        {NodeOf(v.GetButton_AcceptObject()), [&box](stage::SceneNode* o) { box.Button_AcceptOnButtonClick(o); }},
        {NodeOf(v.GetButton_RejectObject()), [&box](stage::SceneNode* o) { box.Button_RejectOnButtonClick(o); }},
    };
}

}  // namespace messagebox
