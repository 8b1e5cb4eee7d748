#include "Tervalo/Messages/Msg_S_C_IAppPayBuy.h"

#include "Tervalo/Messages/MsgOwnActions.h"

// A paid order is reported as a purchase, or as a restore when it was not a buy.
bool Msg_S_C_IAppPayBuy::ProcessMsg() {
    if (m_bSucc) MsgOwnActions::ReportPurchase(m_nItemID, !m_bBuy, 0);
    return true;
}
