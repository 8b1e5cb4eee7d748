#pragma once
// The bag and warehouse requests and their replies: moving an item between
// two packs (37, reply 1037) and locking or unlocking an item (210, reply
// 1278). Both requests take the shared request lock and are dropped
// silently while it is set; both replies release it on every path.
//
// The result codes are tables: a code's text, or none.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>
#include <span>

class MSG_S_C_AckMoveItemToBag;
class Msg_S_C_AckLockItem;

class StoreNet {
public:
    struct ResultRow {
        std::int32_t nResult;
        std::int32_t nText;  // 0: no tip
    };
    // The row of a non-zero result; a result without a row shows text 282.
    static ResultRow MoveResult(std::int32_t nResult);
    static ResultRow LockResult(std::int32_t nResult);

    static StoreNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its routes into the router (start-up).
    static void Install();

    static bool ReqMoveItemToBag(std::int64_t lItemOnlyID, std::int32_t eSrcPackType, std::int32_t eDesPackType);
    static bool ReqLockItem(std::int64_t lItemOnlyID, bool bLock);

    // True whatever the handler did.
    bool ProcessMsg(MSG_S_C_AckMoveItemToBag& msg);
    bool ProcessMsg(Msg_S_C_AckLockItem& msg);
};
