#pragma once
// The two parts of a creature's plate.

class UISceneCreatureNameCtrl;
class UISceneCreatureStateCtrl;

struct BiologyUI {
    UISceneCreatureNameCtrl* m_uiCreatureNameCtrl = nullptr;
    UISceneCreatureStateCtrl* m_uiCreatureStateCtrl = nullptr;
};
