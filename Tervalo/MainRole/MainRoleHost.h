#pragma once
// What the main role asks of parts of the game that come later: the hero
// roster's slow-down of an injured main hero. The base answers as a game
// without a roster; the game installs its own (CMainRole::SetHost), tests a
// double.

class MainRoleHost {
public:
    virtual ~MainRoleHost() = default;
    // GameHeroMgr.MoveSpeedInjury.
    virtual float MoveSpeedInjury() { return 0.0f; }
};
