#pragma once
// The tournament's requests and replies: the data request (336, also the
// registration), the operation request (337) and the formation request
// (338); the replies 1535 to 1539 and 1545 update TournData and the
// tournament screens and ask for a refresh. No state of its own. The
// requests neither test nor take the shared request lock; every reply
// releases it. Main thread only.

#include <cstdint>

class Msg_S_C_Ack_TournData;
class Msg_S_C_AckTournAid;
class Msg_S_C_AckTournSetHeroPos;
class Msg_S_C_Ack_TournTeam;
class Msg_S_C_Ack_TournFightData;
class Msg_S_C_AckTournChall;

enum eTournOpeType : std::int32_t {
    eTOT_Aid = 0,
    eTOT_Team = 1,
    eTOT_LookChallLst = 2,
    eTOT_Chall = 3,
    eTOT_AddChallCnt = 4,
    eTOT_TopOneBuff = 5,
    eTOT_max = 6,
};

class TournNet {
public:
    static TournNet& Instance();

    static void ReqTournData(bool bJoin);
    // The target travels for a challenge only; every other operation sends 0.
    static void ReqTournOpe(std::int32_t eOpeType, std::int64_t lTargetDBID);
    static void ReqTournSetHeroPos(std::int64_t lHeroOnlyID, std::int32_t nPos, bool bCancel);

    // The string-table number of a failed result's tip; 0 for none.
    static std::int32_t TournDataTip(std::int32_t nResult);
    static std::int32_t TournAidTip(std::int32_t nResult);
    static std::int32_t TournSetHeroPosTip(std::int32_t nResult);
    static std::int32_t TournChallTip(std::int32_t nResult, std::int32_t nOpe);

    // A floating tip with a text of the string table; nothing for 0 or an
    // empty text.
    static void ShowTip(std::int32_t nText);

    bool ProcessMsg(Msg_S_C_Ack_TournData& msg);
    bool ProcessMsg(Msg_S_C_AckTournAid& msg);
    bool ProcessMsg(Msg_S_C_AckTournSetHeroPos& msg);
    bool ProcessMsg(Msg_S_C_Ack_TournTeam& msg);
    bool ProcessMsg(Msg_S_C_Ack_TournFightData& msg);
    bool ProcessMsg(Msg_S_C_AckTournChall& msg);

    // Enters the replies in the routing table (start-up).
    static void InstallReplies();
};
