#pragma once
// Installs the game's answers into the seams of the lower layers once at
// start-up: the control messages' hooks and latch, the message manager's,
// the shared request handler's and the reply router's services, the
// background downloader's answers, the screens' and the world's replies,
// the server clock's services and the shared table rules' loading bar.

class GameServices {
public:
    static void Install();
    // The control messages' hooks alone, each filled by its owner (the
    // launch and the minors' rules). The module registration installs them
    // too, so the start-up chain hears the first control reply.
    static void InstallControlHooks();
    // The shared table rules' player and services.
    static void InstallTableRules();
    // The life skills' replies, the world replies' answers and the
    // exploration watch of the map records.
    static void InstallWorldReplies();
    // The world replies' answers (LogicCommonNet::World); InstallWorldReplies
    // fills them too.
    static void InstallWorldAnswers();
    // The HUDs' skin followers, the verification platform, the main role's
    // charge and the hero, forging and treasure-house replies
    // (GameServicesScreens.cpp).
    static void InstallScreenAnswers();
    // The battle screen's reply.
    static void InstallBattleScreen();
};
