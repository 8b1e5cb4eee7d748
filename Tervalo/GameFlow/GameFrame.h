#pragma once
// The frame driver: takes the root script's start parameters into the
// global configuration, sets quality and physics, starts the data and
// module registration, runs the three frame passes over the registry and
// shuts the game down when the application quits. The gate-connection
// operations at the end are kept for the login flow; nothing calls them.

#include <memory>
#include <string>

#include "Tervalo/GameFlow/stChangeLandInfo.h"
#include "Utilites/Core/InstanceHolder.h"

class GameFrame : public InstanceHolder<GameFrame> {
public:
    // What the root script hands InitGameMain, in its order.
    struct StartParams {
        int platform = 0;  // the engine's platform number (11 Android)
        std::string loginServer;
        int loginServerPort = 0;
        std::string fileServer;
        std::string fileServerIP;
        std::string fileServerPort;
        std::string projectName;
        stChangeLandInfo changeLandInfo;
        bool loadUI = true;
        bool useNewNetwork = true;
        bool resServerUseURL = false;
        bool downloadScene = false;
        bool useFakeURL = false;
        // Without the bundle extension, which InitServerInfo adds.
        std::string fakeMainVerURL;
        // Development: a control reply is taken as received in the first frame.
        bool assumeControlReply = false;
    };

    // ---- start-up
    // The run modes, then the server information, game settings, main
    // objects, physics and the start record, in this order.
    void InitGameMain(const StartParams& params);
    void InitServerInfo(const StartParams& params);
    void InitGameSetting();
    // The scene's main light into GlobleConfig::s_MainLight; a scene
    // without one leaves it as it was.
    void InitGameMainObject();
    void InitPhysic();
    void InitOthers(const stChangeLandInfo& info);
    // The data and module registration; true.
    bool InitGameNecessaryData();

    // ---- registration of every module, once before the first frame, in
    // the order the frame passes and the launch chain expect: the resource
    // managers by type, the registry's singletons (the input managers
    // first), the tables and XML files, the network callbacks, then the
    // creature states, input bindings and animator identifiers.
    // InitDataAndModule: the battle attributes' names, then all of it; true.
    static bool InitDataAndModule();
    static void InitAllModules();
    static void RegisterAllResourceInstance();
    static void RegisterAllUpdateSingletons();
    // The table classes (and the views' label texts over them), then the
    // XML files with the start-up readers that exist.
    static void RegisterAllTables();
    static void RegisterTableClasses();
    static void RegisterXmlFiles();
    // Nothing in the local version; otherwise the five callbacks of the
    // message layer, its wiring to the message manager, the socket layer and
    // the connection to the bootstrap server.
    static void InitNetWork();
    // The creature states, the input bindings and the animator identifiers.
    static void InitOthers();

    // ---- the frame: the start-up connection's step, then before-update
    // (then the mouse and hot-key managers), update (then the screen
    // updater and the background download's check) and after-update, each
    // pass with the registry's current time first and the elapsed time
    // second.
    void Update(float fElapseTime, float fCurTime);
    void SingletonBeforeUpdate(float fElapseTime, float fCurTime);
    void SingletonUpdate(float fElapseTime, float fCurTime);
    void SingletonAfterUpdate(float fElapseTime, float fCurTime);

    // ---- the application's end, focus and pause
    void OnApplicationQuit();
    void OnApplicationFocus(bool bFocus);
    void OnApplicationPause(bool bPause);
    // The main role's map and position, then the exit save.
    void SendExitMsg();
    // At the exit, a warning naming each request the game still waits on: the
    // one of the request lock (held, or run out with no reply since), and the
    // flight the role waits to land from.
    static void LogUnansweredRequests();
    void ReleaseResource();
    bool isLandLoadCompleted() const;

    // ---- the gate connection
    void ReadServerAddress() {}
    bool StartConnectToGate(const std::string& szIPaddr, int iPort);
    bool login2LoginServer(const std::string& szUserName, const std::string& szPassword, bool bSoftKeyboard);
    void ConnectGateServer(int dwServerIP, const std::string& szIPaddr, int iPort, int iIndex);
    const std::string& GateIPaddr() const { return m_szGateIPaddr; }
    int GatePort() const { return m_dwGatePort; }
    int GateIP() const { return m_dwGateIP; }
    // Kept in memory only; never stored or logged.
    const std::string& PassWord() const { return m_szPassword; }
    void PassWord(std::string password) { m_szPassword = std::move(password); }
    const std::string& GetUseName() const { return m_szUserName; }
    void SetUseName(std::string name) { m_szUserName = std::move(name); }

private:
    std::string m_szDstIP;
    int m_iPort = 0;
    std::string m_szUserName;
    std::string m_szPassword;
    std::string m_szGateIPaddr;
    int m_dwGatePort = 0;
    int m_dwGateIP = 0;
};
