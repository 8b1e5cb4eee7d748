#pragma once
// The server-selection screen's controller and the selected, last and
// pending server numbers that the login flow reads. The list itself is
// ServerListXML's.

#include <cstdint>
#include <map>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SelectServerUI.h"

class ServerItemCtrl;

class SelectServerLogic : public Logic, public LogicInstance<SelectServerLogic, eUI_SelectServer> {
public:
    static constexpr const char* kChangeServerKey = "ChangeServer";

    SelectServerLogic() : Logic(eUI_SelectServer) {}

    void InitLogic(const std::string& strRootName) override;
    // Showing copies the selection into the pending choice and rebuilds the cells.
    void SetVisible(bool bShow) override;

    // Opens or closes the list; a request for the state it is in changes nothing.
    void ShowServerList(bool bShow, bool bSys);
    // Moves the pending choice to the cell of the number; the pending cell stays.
    void TrySelect(std::int32_t nServerID);
    // One cell per listed server, reusing the cells there are.
    void Refresh();
    void ClearAll();
    void Button_OKSelServerOnButtonClick(stage::SceneNode* obj);
    void Button_CloseSelServerOnButtonClick(stage::SceneNode* obj);
    SelectServerUI* GetSelectServerUI() const { return m_SelectServerUI.Get(); }
    const std::map<std::int32_t, stage::NodeRef>& Cells() const { return m_dicServerListObj; }

    // The selected number, or the default one when nothing is selected.
    std::int32_t GetSelectServerID();
    void SetSelectServerID(std::int32_t n) { m_nSelectServerID = n; }
    std::int32_t GetLastServerID() const { return m_nLastServerID; }
    std::int32_t GetTmpSelectServerID() const { return m_nTmpSelectServerID; }
    void SetLastServerID(std::int32_t n) { m_nLastServerID = n; }
    bool NoDefServerID() const { return m_bNoDefServerID; }

    // The server to connect to for the selection; null for an empty list.
    ServerListXML::ServerPtr GetSelectServerInfo();
    // While nothing is selected: the last entry marked default, else the
    // highest number.
    void InitDefaultServer();
    // Called when the save data is loaded; the selection stays as it is.
    void InitServerID() {}
    // The server of the local save data (the main role's base block, only id
    // above 0) becomes the save's server and, when nothing is selected, the
    // selection. False, changing nothing, without such data.
    bool InitOldServerID();
    std::int32_t GetSrcLastServerID() const { return m_nSrcLastServerID; }
    // A default had to be chosen and the main role has no only id yet.
    bool IsMiniGameNewAccount() const;
    bool IsSystemIn() const { return m_bSystemIn; }

    // The stored preference "ChangeServer" (0 when never written).
    static void ReadProfileConfig();
    static void WriteProfileConfig(bool bChange);
    static inline std::int32_t ChangeServer = 0;

private:
    void InitData();
    void RegisterServerItemBtnOnClick(ServerItemCtrl& cell, stage::SceneNode* button);
    static ServerItemCtrl* CellCtrl(stage::SceneNode* cell);
    // The settings-mode change, once confirmed: stored, and the game quits.
    void callBackSelServer(bool bPress);

    stage::ComponentRef<SelectServerUI> m_SelectServerUI;
    std::map<std::int32_t, stage::NodeRef> m_dicServerListObj;
    std::int32_t m_nTmpSelectServerID = 0;
    bool m_bSystemIn = false;
    std::int32_t m_nSelectServerID = 0;
    std::int32_t m_nLastServerID = 0;
    bool m_bNoDefServerID = false;
    std::int32_t m_nSrcLastServerID = 0;
};
