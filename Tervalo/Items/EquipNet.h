#pragma once
// The forging requests and their replies: making equipment (104, reply
// 1205), compounding gems (106, 1207), inlaying and removing gems (107 and
// 108, both answered by 1208 with the piece's whole hole list), and the suit
// level-up (208, 1276) and upgrade (209, 1277). Make and gem requests take
// the shared request lock and their replies release it on every path; the
// suit requests take no lock and only record that a reply is awaited.
// Each reply's result codes map to tips through one table. One object,
// made by Instance() on first use. Main thread only.

#include <cstdint>
#include <vector>

class CCharItem;
class Msg_S_C_AckCompoundGem;
class Msg_S_C_AckInlayGem;
class Msg_S_C_AckMakeEquip;
class Msg_S_C_AckSuitEquipLevelUp;
class Msg_S_C_AckSuitEquipUpgrade;

class EquipNet {
public:
    // The reply kinds of the result table, in its column order.
    enum eReply : std::int32_t { eMake = 0, eCompound = 1, eInlay = 2, eLevelUp = 3, eUpgrade = 4 };
    // The tip of a failure code of a reply (code 0 is success: no tip).
    static std::int32_t ResultText(eReply eKind, std::int32_t nResult);

    static EquipNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its routes into the router (start-up).
    static void Install();

    // Under the lock; vSpeMaterial holds at most 2 ids, the rest go as 0.
    static bool ReqMakeEquip(std::int32_t nNpcID, std::int32_t nNewEquipID, const std::vector<std::int64_t>& vSpeMaterial);
    static bool ReqCompoundGem(std::int32_t nDstGemID, std::int32_t nCount);
    // The first 5 entries fill the holes in order, the rest stay 0.
    static bool ReqInlayGem(std::int64_t lItemOnlyID, std::int64_t lHeroOnlyID, const std::vector<std::int32_t>& vGem);
    static bool ReqRemoveGem(std::int64_t lItemOnlyID, std::int64_t lHeroOnlyID, std::int32_t nIndex, bool bRemoveAll);
    // Not sent for a part above 5 or without a piece.
    void ReqSuitEquipLevelUp(std::int64_t lHeroOnlyID, std::int32_t ePartId, const CCharItem* pCharItem);
    // Not sent unless the piece is where the request says: in the bag for a
    // wearer below 1, else on that hero.
    void ReqSuitEquipUpgrade(std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID,
                             const std::vector<std::int64_t>& lstItemEquipMat);

    bool IsEuipLevelUp() const { return m_bEuipLevelUping; }
    void IsEuipLevelUp(bool b) { m_bEuipLevelUping = b; }
    bool IsEuipUpgrade() const { return m_bEquipUpgrade; }
    void IsEuipUpgrade(bool b) { m_bEquipUpgrade = b; }

    bool ProcessMsg(Msg_S_C_AckMakeEquip& msg);
    bool ProcessMsg(Msg_S_C_AckCompoundGem& msg);
    bool ProcessMsg(Msg_S_C_AckInlayGem& msg);
    bool ProcessMsg(Msg_S_C_AckSuitEquipLevelUp& msg);
    bool ProcessMsg(Msg_S_C_AckSuitEquipUpgrade& msg);

private:
    bool m_bEuipLevelUping = false;
    bool m_bEquipUpgrade = false;
};
