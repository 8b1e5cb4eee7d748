/*
 * Keeps the list of open screens in opening order and holds the answers about the main role that
 * the game supplies. The list belongs to the manager instance, while the answers are static and
 * shared, so they can be set before a manager exists.
 */
#include "Tervalo/UI/GameUIManager.h"

#include <algorithm>
#include <utility>

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/Logic.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

GameUIManager::MainRoleAnswers& Answers() {
    // Built on first use, so a caller during static initialisation still finds it constructed.
    static GameUIManager::MainRoleAnswers answers;
    return answers;
}

void ForgetAnswers() { Answers() = {}; }

}  // namespace

void GameUIManager::SetMainRole(const MainRoleAnswers& answers) {
    Answers() = answers;
    // The reset hook empties the answers, and SetMainRole has to be called again after it has run.
    ResetRegistry::Register(&ForgetAnswers);
}

const GameUIManager::MainRoleAnswers& GameUIManager::MainRole() { return Answers(); }

bool GameUIManager::HasMainRole() { return GameState::HasMainRole(); }

bool GameUIManager::IsMainRoleDead() {
    const MainRoleAnswers& role = Answers();
    return role.dead && role.dead();
}

bool GameUIManager::AddActiveUI(Logic* logic) {
    // Opening a screen again does not move it to the end; it keeps the place of its first opening.
    if (logic == nullptr || std::ranges::find(m_curActiveUI, logic) != m_curActiveUI.end()) return false;
    // Appended before the main role is told, so code run by that call already finds the screen in
    // the list.
    m_curActiveUI.push_back(logic);
    if (const MainRoleAnswers& role = Answers(); role.screenOpened && HasMainRole()) {
        role.screenOpened(logic->GetLogicType());
    }
    return true;
}

bool GameUIManager::RemoveActiveUI(Logic* logic) {
    const auto it = std::ranges::find(m_curActiveUI, logic);
    if (it == m_curActiveUI.end()) return false;
    // Erasing keeps the order of the remaining screens.
    m_curActiveUI.erase(it);
    return true;
}

bool GameUIManager::IsOpenOtherUI(const Logic* logic) const {
    const auto it = std::ranges::find(m_curActiveUI, logic);
    if (logic == nullptr || it == m_curActiveUI.end()) return false;
    // One controller per screen number, so the number finds the money bar.
    const bool moneyBar = std::ranges::any_of(
        m_curActiveUI, [](const Logic* open) { return open->GetLogicType() == eUI_CommonMoney; });
    const std::ptrdiff_t index = it - m_curActiveUI.begin();
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(m_curActiveUI.size());
    return index < count - 1 - (moneyBar ? 1 : 0);
}
