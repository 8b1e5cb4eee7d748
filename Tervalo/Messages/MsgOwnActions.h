#pragma once
// What the messages that act by themselves hand to the features that are not
// part of the message layer: the purchase report of the IAppPay result (1006),
// the review prompt (2101) and the advert data of the advert parameters
// (2715). The features install their operations at start-up; a message whose
// operation is not installed does nothing more.

#include <cstdint>
#include <functional>
#include <string>

class MsgOwnActions {
public:
    // The product row, whether it was a restore, and the order number.
    using PurchaseReport = std::function<void(int32_t nItemID, bool bRestore, int64_t n64OrderID)>;
    using ShowReview = std::function<void()>;
    using ParsedAdsData = std::function<void(const std::string& szData, const std::string& szDataEx,
                                             const std::string& szDataEx1)>;

    static void SetPurchaseReport(PurchaseReport report);
    static void SetShowReview(ShowReview show);
    static void SetParsedAdsData(ParsedAdsData parsed);
    static bool HasPurchaseReport();
    static bool HasShowReview();
    static bool HasParsedAdsData();

    static void ReportPurchase(int32_t nItemID, bool bRestore, int64_t n64OrderID);
    static void ShowReviewPrompt();
    static void ParsedAdsDataCallBack(const std::string& szData, const std::string& szDataEx,
                                      const std::string& szDataEx1);

    // Tests only.
    static void ResetToDefaults();
};
