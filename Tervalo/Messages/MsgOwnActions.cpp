/*
 * Holds one replaceable callback for each of three actions and runs it when a message asks for it.
 * The setters and callers share a single Actions object, so a callback installed anywhere is seen
 * by every later message.
 */
#include "Tervalo/Messages/MsgOwnActions.h"

#include <utility>
#include "Utilites/Core/ResetRegistry.h"

namespace {

struct Actions {
    MsgOwnActions::PurchaseReport purchase;
    MsgOwnActions::ShowReview review;
    MsgOwnActions::ParsedAdsData ads;
};

Actions& Installed() {
    // Created on first use, so a callback can be installed while other static objects are still
    // being built.
    static Actions actions;
    return actions;
}

}  // namespace

// A later report replaces the earlier one, and an empty function uninstalls it; the other two
// setters work alike.
void MsgOwnActions::SetPurchaseReport(PurchaseReport report) { Installed().purchase = std::move(report); }
void MsgOwnActions::SetShowReview(ShowReview show) { Installed().review = std::move(show); }
void MsgOwnActions::SetParsedAdsData(ParsedAdsData parsed) { Installed().ads = std::move(parsed); }
bool MsgOwnActions::HasPurchaseReport() { return static_cast<bool>(Installed().purchase); }
bool MsgOwnActions::HasShowReview() { return static_cast<bool>(Installed().review); }
bool MsgOwnActions::HasParsedAdsData() { return static_cast<bool>(Installed().ads); }

void MsgOwnActions::ReportPurchase(int32_t nItemID, bool bRestore, int64_t n64OrderID) {
    // Calling an empty std::function throws, hence the test here and in the two calls below.
    if (Installed().purchase) Installed().purchase(nItemID, bRestore, n64OrderID);
}

void MsgOwnActions::ShowReviewPrompt() {
    if (Installed().review) Installed().review();
}

void MsgOwnActions::ParsedAdsDataCallBack(const std::string& szData, const std::string& szDataEx,
                                          const std::string& szDataEx1) {
    if (Installed().ads) Installed().ads(szData, szDataEx, szDataEx1);
}

void MsgOwnActions::ResetToDefaults() { Installed() = Actions{}; }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kMsgOwnActionsStandingReset = ResetRegistry::Standing(&MsgOwnActions::ResetToDefaults);
