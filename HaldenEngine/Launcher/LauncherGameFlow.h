#pragma once
// What the launcher needs from the layers above the engine: the network
// check, the profile setting, the loading display and its warning panel, the
// hand-over to the start-up chain, the fight formulas and the engine's
// download cache. The game installs its own implementation at start-up
// (Launcher::SetGameFlow); until then this base answers: the network is
// reachable, "VerPatch" is the stored preference of that name, the loading
// display is the log, the start-up chain ends at once in Launcher::OnFinished,
// there are no formulas, and the download cache is the HTTP client's.

#include <cstdint>
#include <string>
#include <vector>

#include "HaldenEngine/Launcher/eLauncherLogType.h"
#include "HaldenEngine/Launcher/eResLoadStage.h"

class LauncherGameFlow {
public:
    struct FormulaRow {
        std::int32_t m_nID = 0;
        std::string m_strFormular;
    };

    virtual ~LauncherGameFlow();

    // LogicCommon.NetIsOk: the internet is reachable at all.
    virtual bool NetIsOk();
    // SystemSettingLogic.VerPatch: not 0 puts the file-server base path in
    // its test folder.
    virtual std::int32_t VerPatch();

    // GameMain.SetLoadInfo(stage): a stage without an entry shows nothing.
    virtual void SetLoadInfo(eResLoadStage stage);
    // GameMain.SetLoadInfo(type, percent) of the launcher-INI mode: the
    // type's text of LauncherLog with a progress (-0.1: none).
    virtual void SetLauncherLoadInfo(eLauncherLogType type, float percent);
    // GameMain.SetGameDownLoadWarm: the download warning panel.
    virtual void SetGameDownLoadWarm(bool bVisible);
    // GameLaunch.SetLauncherInfoVisable: the launcher picture of the loading
    // screen, shown while a patch downloads.
    virtual void SetLauncherInfoVisable(bool bShow);

    // GameLaunch.LoadOthers: loads the scene data and the necessary
    // resources and, at the end of its chain, calls Launcher::OnFinished.
    virtual void LoadOthers();
    // GameLaunch.OnStartLauncher: the start-up chain starts again; the
    // launcher-INI mode calls it in local-bundle mode, in which the chain no
    // longer calls the launcher.
    virtual void OnStartLauncher();
    // GameLaunch.RunGame: the launcher is done; the game runs.
    virtual void RunGame();

    // The rows of the formula table (table 22), in order; empty when the
    // table is absent or empty.
    virtual std::vector<FormulaRow> FormulaRows();
    // CFormula.AddFormular through the fight object; false when the fight
    // object or its formula engine does not exist.
    virtual bool AddFormular(std::int32_t id, const std::string& formula);

    // The engine's download cache: whether it holds this version of a file
    // name, dropping that copy, and emptying it (false when something could
    // not be removed).
    virtual bool IsCached(const std::string& fileName, std::int32_t version);
    virtual bool DropCached(const std::string& fileName, std::int32_t version);
    virtual bool ClearDownloadCache();
};
