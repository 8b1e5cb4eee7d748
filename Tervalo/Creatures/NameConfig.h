#pragma once
// The keys of the name colours of plates. Nothing in the client reads them
// yet; they are kept so that colour settings can be looked up by them.

struct NameConfig {
    static constexpr const char* MasterColor = "SelfPlayNameColor";
    static constexpr const char* PlayerColor = "PlayerNameColor";
    static constexpr const char* MonsterLowGradeColor = "MonsterLowNameColor";
    static constexpr const char* MonsterMidGradeColor = "MonsterMidNameColor";
    static constexpr const char* MonsterHighGradeColor = "MonsterHighNameColor";
    static constexpr const char* NpcColor = "NpcNameColor";
};
