/*
 * Hands its three texts to the installed advert operation and counts as handled.
 */
#include "Tervalo/Messages/Msg_S_C_Ads_ParameterEx.h"

#include "Tervalo/Messages/MsgOwnActions.h"

bool Msg_S_C_Ads_ParameterEx::ProcessMsg() {
    MsgOwnActions::ParsedAdsDataCallBack(szData, szDataEx, szDataEx1);
    return true;
}
