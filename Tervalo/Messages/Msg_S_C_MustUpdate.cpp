#include "Tervalo/Messages/Msg_S_C_MustUpdate.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/WebAddress.h"

// The update page is opened as it comes from the server. An address that is
// not a web address is refused here, once for every handler: it is cleared,
// so the update notice shows its text without opening anything.
void Msg_S_C_MustUpdate::InitJson() {
    InitJsonFields();
    if (!szURL.IsNullOrEmpty() && !WebAddress::IsAccepted(szURL.Value())) {
        DebugCustom::LogError("Msg_S_C_MustUpdate: the update page is not a web address; it is dropped");
        szURL = "";
    }
}
