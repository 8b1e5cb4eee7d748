#pragma once
// The open screens, oldest first and without repeats. A controller's
// SetVisible reports here on every show and hide; the tutorial guide asks
// whether another screen lies above a given one. The list refers to the
// controllers, which the screen registry owns. Main thread only.

#include <functional>
#include <vector>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/HubRow.h"

class Logic;

class GameUIManager : public Singleton, public InstanceHolder<GameUIManager> {
public:
    // What the screens ask of the main role, whose owner sits above this
    // folder: the game fills it at start-up. An empty answer means nothing
    // is dead and no quest waits. Whether the main role exists is the
    // shared state's answer (GameState::HasMainRole).
    struct MainRoleAnswers {
        // The main role exists and is dead.
        HubRow<bool()> dead{"GameUIManager::MainRoleAnswers.dead"};
        // The main role checks the quests that wait for that screen to open.
        HubRow<void(int uiType)> screenOpened{"GameUIManager::MainRoleAnswers.screenOpened"};
    };
    static void SetMainRole(const MainRoleAnswers& answers);
    static const MainRoleAnswers& MainRole();
    static bool HasMainRole();
    static bool IsMainRoleDead();

    // Takes part in no frame pass.
    GameUIManager() : Singleton(false) { InitData(); }

    // A fresh, empty list.
    void InitData() override { m_curActiveUI.clear(); }
    void UnInitData() override {}

    void OpenUI(Logic* logic) { (void)AddActiveUI(logic); }
    void CloseUI(Logic* logic) { (void)RemoveActiveUI(logic); }
    // False for a screen already open (or null). A new one is appended, then
    // the main role, when there is one, checks the quests that wait for
    // that screen to open.
    bool AddActiveUI(Logic* logic);
    bool RemoveActiveUI(Logic* logic);
    // True when at least one screen follows it, not counting the money bar,
    // which is open beside the others wherever it stands in the list.
    bool IsOpenOtherUI(const Logic* logic) const;

    const std::vector<Logic*>& ActiveUIs() const { return m_curActiveUI; }

private:
    std::vector<Logic*> m_curActiveUI;
};
