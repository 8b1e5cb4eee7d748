#include "Tervalo/Messages/MsgAckAliOrder.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/WebAddress.h"

namespace {

// The pay type whose order info is the address of a payment page.
constexpr int32_t kPayTypeWebPage = 3;

}  // namespace

// Pay type 3 hands the order info to the web view as the payment page. An
// address that is not a web address is refused here, once for every handler:
// the order id is cleared, which ends the payment before anything is opened.
void MsgAckAliOrder::InitJson() {
    InitJsonFields();
    if (m_nPayType == kPayTypeWebPage && !WebAddress::IsAccepted(m_szOrderInfo.Value())) {
        DebugCustom::LogError("MsgAckAliOrder: the payment page is not a web address; the order is dropped");
        m_szOrderID = "";
        m_szOrderInfo = "";
    }
}
