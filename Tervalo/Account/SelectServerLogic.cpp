/*
 * Keeps the committed server choice apart from a pending one while the list is open. Showing the
 * screen copies the committed number into the pending one and brings the cells in line with the
 * server list; TrySelect then moves the pending number, OK commits it and closing drops it. In
 * login mode OK takes effect at once, while in settings mode (m_bSystemIn) it asks first, stores
 * the choice and quits the game. A number of 0 or below means nothing is selected, and the getters
 * then fall back on InitDefaultServer.
 */
#include "Tervalo/Account/SelectServerLogic.h"

#include <set>

#include "Stage/prefs/KeyValueStore.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/ServerItemCtrl.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// The server the player entered with, as the login screen keeps it; 0
// while no login screen is made.
std::int32_t LoginScreenServerID() {
    LoginLogic* login = LoginLogic::GetInstance();
    return login != nullptr ? login->GetServerID() : 0;
}

}  // namespace

void SelectServerLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void SelectServerLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_SelectServerUI = stage::ComponentRef<SelectServerUI>(SelectServerUI::Attach(*root));
    const SelectServerUI* view = m_SelectServerUI.Get();
    if (view == nullptr) return;
    auto nodeOf = [](stage::PushButton* button) { return button != nullptr ? button->Node() : nullptr; };
    RegisterButtons({
        {nodeOf(view->GetButton_OKSelServerObject()),
         [this](stage::SceneNode* obj) { Button_OKSelServerOnButtonClick(obj); }},
        {nodeOf(view->GetButton_CloseSelServerObject()),
         [this](stage::SceneNode* obj) { Button_CloseSelServerOnButtonClick(obj); }},
        // The template cell only serves as the pattern of the copies.
        {nodeOf(view->GetServerItemObject()), [](stage::SceneNode*) {}},
    });
}

void SelectServerLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Refresh marks the cell of the committed number, while TrySelect unmarks the cell of the
    // pending one. Starting both equal lets the first click find the old mark.
    m_nTmpSelectServerID = m_nSelectServerID;
    Refresh();
}

void SelectServerLogic::ShowServerList(bool bShow, bool bSys) {
    // Leaving the list from the settings screen keeps the current server.
    if (!bShow && m_bSystemIn) m_nSelectServerID = LoginScreenServerID();
    // The mode is dropped before the visibility test, so even a request for the state the list is
    // already in ends settings mode. It is set again before SetVisible, so code run by showing the
    // list sees the new mode.
    m_bSystemIn = false;
    if (IsShow() == bShow) return;
    m_bSystemIn = bSys;
    SetVisible(bShow);
}

ServerItemCtrl* SelectServerLogic::CellCtrl(stage::SceneNode* cell) {
    return cell != nullptr ? cell->GetComponent<ServerItemCtrl>() : nullptr;
}

// With 3 pending, TrySelect(5) unmarks cell 3, sets the pending number to 0, then marks cell 5 and
// makes it pending. TrySelect(3) would change nothing. If 5 has no cell, the pending number stays
// 0, and OK in login mode then closes the list without committing.
void SelectServerLogic::TrySelect(std::int32_t nServerID) {
    auto cellOf = [this](std::int32_t n) -> ServerItemCtrl* {
        auto it = m_dicServerListObj.find(n);
        return it != m_dicServerListObj.end() ? CellCtrl(it->second.Get()) : nullptr;
    };
    if (m_nTmpSelectServerID > 0 && m_nTmpSelectServerID != nServerID) {
        if (ServerItemCtrl* old = cellOf(m_nTmpSelectServerID)) {
            old->SetCurSelect(false);
            m_nTmpSelectServerID = 0;
        }
    }
    if (nServerID != m_nTmpSelectServerID) {
        if (ServerItemCtrl* cell = cellOf(nServerID)) {
            cell->SetCurSelect(true);
            m_nTmpSelectServerID = nServerID;
        }
    }
}

// Brings the cells in line with the list instead of building them all anew: known numbers are
// refreshed in place, new ones copied from the template, and vanished ones destroyed.
void SelectServerLogic::Refresh() {
    SelectServerUI* view = m_SelectServerUI.Get();
    if (view == nullptr) return;
    ServerListXML& list = ServerListXML::Instance();
    if (stage::TextLabel* last = view->GetLabel_LastServerObject()) {
        if (const ServerListXML::ServerPtr info = list.GetServerInfo(m_nLastServerID)) last->SetText(info->strServerName);
    }
    stage::GridLayout* grid = view->GetGrid_ServerlistObject();
    stage::PushButton* templ = view->GetServerItemObject();
    if (grid == nullptr || templ == nullptr || grid->Node() == nullptr || templ->Node() == nullptr) return;
    stage::SceneNode& pattern = *templ->Node();
    // The template is hidden so that it does not stand among the real cells; each copy is switched
    // on explicitly below.
    pattern.SetActive(false);
    const ServerListXML::ServerMap map = list.GetServerList();
    // The default has to be chosen before the loop, which compares each number with the selection
    // to decide which cell is marked.
    if (m_nSelectServerID <= 0) InitDefaultServer();
    if (map.Empty()) {
        ClearAll();
        return;
    }
    // Each number that has a cell starts as stale and is taken out once the list confirms it. With
    // cells 1, 2, 3 and a list of 2, 3, 4, cell 1 is destroyed, 2 and 3 are refreshed and 4 is
    // created.
    std::set<std::int32_t> stale;
    for (const auto& entry : m_dicServerListObj) stale.insert(entry.first);
    stage::World& world = stage::World::GetInstance();
    for (const auto& [id, info] : map) {
        const bool bSelect = id == m_nSelectServerID;
        auto it = m_dicServerListObj.find(id);
        if (it != m_dicServerListObj.end()) {
            if (ServerItemCtrl* cell = CellCtrl(it->second.Get())) cell->InitServerData(info.get(), bSelect);
            stale.erase(id);
            continue;
        }
        stage::SceneNode* node = world.AddChild(grid->Node(), pattern);
        if (node == nullptr) continue;
        node->SetName(stage::IntegerToString(id));
        node->SetActive(true);
        ServerItemCtrl* cell = node->GetComponent<ServerItemCtrl>();
        if (cell == nullptr) cell = node->AddComponent<ServerItemCtrl>();
        cell->InitServerData(info.get(), bSelect);
        // Only new cells are wired; a reused cell keeps the registration from when it was made.
        RegisterServerItemBtnOnClick(*cell, cell->GetServerItemBtnObj());
        m_dicServerListObj.emplace(id, stage::NodeRef(node));
    }
    // Walking the separate set allows erasing from the map inside the loop. Its numbers came from
    // the map's own keys, so operator[] finds an entry and inserts none, and the node is destroyed
    // before the reference to it goes.
    for (std::int32_t id : stale) {
        world.Destroy(m_dicServerListObj[id].Get());
        m_dicServerListObj.erase(id);
    }
    grid->repositionNow = true;
}

void SelectServerLogic::ClearAll() {
    SelectServerUI* view = m_SelectServerUI.Get();
    if (stage::GridLayout* grid = view != nullptr ? view->GetGrid_ServerlistObject() : nullptr) grid->Reposition();
    stage::World& world = stage::World::GetInstance();
    for (auto& entry : m_dicServerListObj) world.Destroy(entry.second.Get());
    m_dicServerListObj.clear();
    // With no servers there is nothing to select; at 0, the next GetSelectServerID tries for a
    // default again.
    m_nSelectServerID = 0;
}

// The handler keeps a bare pointer to the cell's controller, so it is valid only as long as that
// cell exists.
void SelectServerLogic::RegisterServerItemBtnOnClick(ServerItemCtrl& cell, stage::SceneNode* button) {
    ServerItemCtrl* target = &cell;
    RegisterButtons({{button, [target](stage::SceneNode* obj) { target->Button_ServerItemOnClick(obj); }}});
}

void SelectServerLogic::Button_OKSelServerOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!m_bSystemIn) {
        if (m_nTmpSelectServerID > 0) {
            // Committed before the login screen and the network are told, so whatever they read
            // from here is already the new number.
            m_nSelectServerID = m_nTmpSelectServerID;
            if (LoginLogic* login = LoginLogic::GetInstance()) login->RefreshLastServerInfo();
            LoginNet::GetInstance().CheckNeedCloseNetwork(true);
        }
        ShowServerList(false, false);
        return;
    }
    // Confirming the server already in use asks nothing and leaves the list open.
    if (m_nTmpSelectServerID == LoginScreenServerID()) return;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    // Nothing is committed until the box is answered, and the callback takes the number pending at
    // that moment, not the one from when OK was pressed.
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_SelServer),
              [this](bool bPress) { callBackSelServer(bPress); }, eTypeYesNo);
}

// The order matters: the choice is committed, saved through the login screen, the list closed and
// the change flag written, and only then does the game quit.
void SelectServerLogic::callBackSelServer(bool bPress) {
    if (!bPress) return;
    m_nSelectServerID = m_nTmpSelectServerID;
    if (LoginLogic* login = LoginLogic::GetInstance()) {
        login->SetAccountInfoServerID(m_nSelectServerID);
        login->SaveConfigInfo();
    }
    // Closed as in login mode: the confirmed server must stay selected.
    m_bSystemIn = false;
    ShowServerList(false, false);
    WriteProfileConfig(true);
    stage::AppInfo::GetInstance().Quit("the server list, after another server was confirmed");
}

void SelectServerLogic::Button_CloseSelServerOnButtonClick(stage::SceneNode* /*obj*/) {
    // Undoes the pending choice. In settings mode ShowServerList also sets the selection back to
    // the login screen's server.
    m_nTmpSelectServerID = m_nSelectServerID;
    ShowServerList(false, false);
}

std::int32_t SelectServerLogic::GetSelectServerID() {
    if (m_nSelectServerID <= 0) InitDefaultServer();
    return m_nSelectServerID;
}

ServerListXML::ServerPtr SelectServerLogic::GetSelectServerInfo() {
    LoginLogic* login = LoginLogic::GetInstance();
    // The configuration is checked before the fallback, so a default is chosen only if the
    // selection is still empty afterwards.
    if (login != nullptr && !login->m_bInitConfig) login->CheckConfig();
    if (m_nSelectServerID <= 0) InitDefaultServer();
    return ServerListXML::Instance().GetServerInfo(m_nSelectServerID);
}

// Among several entries marked default, the one visited last wins. With none marked, the highest
// number does: 3, 8, 5 gives 8. An empty list leaves 0.
void SelectServerLogic::InitDefaultServer() {
    if (m_nSelectServerID > 0) return;
    const ServerListXML::ServerMap map = ServerListXML::Instance().GetServerList();
    std::int32_t candidate = 0;
    for (const auto& entry : map) {
        if (entry.second->bDefaultSelect) candidate = entry.first;
    }
    if (candidate == 0) {
        for (const auto& entry : map) {
            if (candidate < 1 || entry.first > candidate) candidate = entry.first;
        }
    }
    m_nSelectServerID = candidate;
    // Set even when the list gave no candidate, and nothing in this class clears it: it records
    // that a default was once needed, which IsMiniGameNewAccount reads.
    m_bNoDefServerID = true;
}

bool SelectServerLogic::InitOldServerID() {
    if (!GamePlayerMgr::GetInstance().GetMaster()) return false;
    CharInfo* info = LoginNet::MainCharInfo();
    const BaseDataInfo* base = info != nullptr ? info->m_baseinfo : nullptr;
    if (base == nullptr || base->GetOnlyID() <= 0) return false;
    m_nSrcLastServerID = base->m_nServerID;
    // An existing selection wins over the save: with 4 selected and 7 in the save, 4 stays
    // selected while m_nSrcLastServerID becomes 7.
    if (m_nSelectServerID <= 0) m_nSelectServerID = m_nSrcLastServerID;
    return true;
}

bool SelectServerLogic::IsMiniGameNewAccount() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // A missing main role counts as id 0, and so as a new account.
    return m_bNoDefServerID && (role ? role->OnlyID() : 0) < 1;
}

void SelectServerLogic::ReadProfileConfig() {
    ChangeServer = stage::KeyValueStore::GetInstance().GetInt(kChangeServerKey, 0);
}

// Writes to the store alone; ChangeServer keeps its value until ReadProfileConfig is called again.
void SelectServerLogic::WriteProfileConfig(bool bChange) {
    stage::KeyValueStore& store = stage::KeyValueStore::GetInstance();
    store.SetInt(kChangeServerKey, bChange ? 1 : 0);
    // The application quits right after a change: the value must be on disk.
    store.Flush();
}
