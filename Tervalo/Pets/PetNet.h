#pragma once
// The pets' requests and replies: the pet operation (339) and the pet-map
// operation (340), a pet granted (1540) or deleted (1541), and the results
// of the two operations (1542, 1543). No state of its own. The requests
// neither test nor take the shared request lock; 1541 to 1543 release it
// whatever their result, 1540 leaves it. Main thread only.

#include <cstdint>
#include <vector>

class Msg_S_C_AckAddPet;
class Msg_S_C_AckDeletePet;
class Msg_S_C_AckPetOpe;
class Msg_S_C_AckPetMapOpe;

enum ePetOpeType : std::int32_t {
    ePOT_normal = 0,
    ePOT_Equip = 1,
    ePOT_UnEquip = 2,
    ePOT_UseItem = 3,
    ePOT_Basis = 4,
    ePOT_Blood = 5,
    ePOT_Delete = 6,
    ePOT_Lock = 7,
    ePOT_UnLock = 8,
    ePOT_max = 9,
};

enum ePetMapOpeType : std::int32_t {
    ePMOT_normal = 0,
    ePMOT_Enter = 1,
    ePMOT_GetPos = 2,
    ePMOT_Search = 3,
    ePMOT_max = 4,
};

class PetNet {
public:
    static PetNet& Instance();

    // Request 339. The first three material pets travel; null sends none.
    static void ReqPetOpe(std::int32_t nOpe, std::int64_t lPetOnlyID, std::int64_t lHeroOnlyID, std::int32_t nItemID,
                          std::int32_t nCount, const std::vector<std::int64_t>* materials);
    // Request 340.
    static void ReqPetMapOpe(std::int32_t nOpe);

    // The tip of a failed result, as a string-table number and its argument
    // (0 for no tip).
    struct Tip {
        std::int32_t nText = 0;
        enum class Arg { None, OpenPetLevel, EmptyText } arg = Arg::None;
    };
    static Tip PetOpeTip(std::int32_t nResult, std::int32_t nOpe);
    static Tip PetMapOpeTip(std::int32_t nResult);

    bool ProcessMsg(Msg_S_C_AckAddPet& msg);
    bool ProcessMsg(Msg_S_C_AckDeletePet& msg);
    bool ProcessMsg(Msg_S_C_AckPetOpe& msg);
    bool ProcessMsg(Msg_S_C_AckPetMapOpe& msg);

    // Enters the replies in the routing table (start-up).
    static void InstallReplies();
};
