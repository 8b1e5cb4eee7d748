#include "Tervalo/Records/SCartDataServer.h"

#include <algorithm>

// An unset fight slot holds 0, which never names a fighter.
bool SCartDataServer::IsHaveFightDBID(int64_t lDBID) const {
    if (lDBID <= 0 || !sDataBase) return false;
    const auto& ids = sDataBase->m_lstFightDBID;
    return std::any_of(ids.begin(), ids.end(), [lDBID](int64_t id) { return id > 0 && id == lDBID; });
}
