#pragma once
// Installs the game's answers into the seams of the lower layers once at
// start-up: the control messages' hooks and latch, the message manager's,
// the shared request handler's and the reply router's services, the
// background downloader's host, the screen-controller base's host, the
// state machine's hub host, the server clock's services and the shared
// table rules' loading bar.

class GameServices {
public:
    static void Install();
    // The control messages' hooks alone, each filled by its owner (the
    // launch and the minors' rules). The module registration installs them
    // too, so the start-up chain hears the first control reply.
    static void InstallControlHooks();
    // The settings screen's cache clearing: the downloaded files.
    static void InstallClearCache();
    // The login screen's steps of the state machine: the main role made,
    // the world entered, the role and world cleaned, the exit save's flag.
    static void InstallLoginSteps();
    // The screens' questions of the main role: the player
    // manager's master, whether it is dead, and its quests waiting for a
    // screen to open.
    static void InstallMainRoleAnswers();
    // The player-state pushes' answers (GameMainNet::Game), each filled by
    // its owner; Install fills them too.
    static void InstallMainNetAnswers();
    // The pick state's slot: ground items are picked up through the drop
    // index.
    static void InstallCreatureWorld();
    // The shared table rules' player and services.
    static void InstallTableAndSoundHosts();
    // The monsters', map fights', attack state's and fighters' questions of
    // the game.
    static void InstallFightHosts();
    // The NPC, pet, state and world-creature hosts, the creature world's
    // time-line reset and block grid, and the map-state records' station
    // and scene bounds.
    static void InstallWorldHosts();
    // The world replies' answers (LogicCommonNet::World); InstallWorldHosts
    // fills them too.
    static void InstallWorldAnswers();
    // The screens', account's and platform's hosts (GameServicesScreens.cpp).
    static void InstallScreenHosts();
    // The item cell's rows: the main role's bag and money, and the custom
    // skills' records (InstallScreenHosts fills them too).
    static void InstallItemCellSources();
    // The screen updater's and the money bar's rows: the main role's save
    // and money, the minors' check, the hero clocks and the life-skill swipe
    // (Install fills them too).
    static void InstallUpdaterSources();
    // The day clock's rows, each filled by its owner: the main role's times,
    // view and lights, the loaded mark, the main hero and the town HUD's
    // clock (GameDayClockSources.cpp; Install fills them too).
    static void InstallDayClockSources();
    // The battle screen's reply.
    static void InstallBattleScreen();
    // The features' rows of the state machine and the logic hub: the
    // login's state switches, the growing's crops, the world screens' NPCs,
    // current map and return to town, the flights' boss point and land
    // change (GameServicesFlowRows.cpp; Install fills them too, tests that
    // play those paths on the real hub call it alone).
    static void InstallFlowRows();
};
