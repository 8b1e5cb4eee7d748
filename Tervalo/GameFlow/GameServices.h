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
    // The shared table rules' player and services.
    static void InstallTableAndSoundHosts();
    // The NPC, pet, state and world-creature hosts, the creature world's
    // time-line reset and block grid, and the map-state records' station
    // and scene bounds.
    static void InstallWorldHosts();
    // The world replies' answers (LogicCommonNet::World); InstallWorldHosts
    // fills them too.
    static void InstallWorldAnswers();
    // The screens', account's and platform's hosts (GameServicesScreens.cpp).
    static void InstallScreenHosts();
    // The battle screen's reply.
    static void InstallBattleScreen();
};
