#pragma once
// The client's state of the escort carts: the player's own cart, the carts
// the server listed on the escort map (the own one in front once known),
// the cart opened on the map, the target of a running robbery, the flag
// that reopens the cart screen after a fight and the tips waiting for it.
// It also holds the rules every cart screen shares: arrival, progress,
// time left, the reward now and the opening check. The server decides every
// outcome; this only mirrors its records and derives display values from
// them and the server clock. One object alive until the program ends
// (nothing resets it at logout). Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tervalo/Records/SCartDataServer.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCartPair;
struct CCartRewardScaleInfo;

class CartData {
public:
    // Cart states of the base record.
    static constexpr std::int32_t kStateEscort = 1;
    static constexpr std::int32_t kStateArrived = 2;
    static constexpr std::int32_t kStateRewarded = 3;

    CartData();
    static CartData& GetInstance();
    static void ResetInstance();  // tests only

    // Quality of the next cart: daily counter 33, at least 1 (below 2 gives 1).
    std::int32_t GetCurCartID() const;
    const SCartDataServer& GetMyCartData() const { return m_sMyCartData; }
    const std::vector<SCartDataServer>& GetCartDataList() const { return m_lstCartData; }
    const std::optional<SCartDataServer>& SelCartData() const { return m_sSelCartData; }
    void SelCartData(std::optional<SCartDataServer> sData) { m_sSelCartData = std::move(sData); }
    bool IsNeedShowCart() const { return m_bNeedShowCart; }
    void IsNeedShowCart(bool b) { m_bNeedShowCart = b; }

    // Seconds until the cart arrives (0 or negative once arrived) and its
    // time text; 0 with the text untouched for no record, no base part, no
    // quality or no Cart row.
    std::int32_t GetCartLeftTime(const SCartDataServer* pData, std::string& strText) const;
    // The escort progress, not clamped; 1 or more means arrived.
    float GetCartSliderValue(const SCartDataServer* pData) const;
    // The screens ask for the time left and the progress every second: a
    // server time that does not fit (held at the limits) is logged once
    // between two openings of a cart screen, which call this.
    void StartTimeReports() { m_bTimeReported = false; }
    // The reward in cart money of a base reward after its bonus and robberies.
    std::int32_t GetRewardMoney(std::int32_t nBaseMoney, std::int32_t nFightCount, std::int32_t nRewardScale) const;
    // The player may use the feature (or rob a cart); with tips the reason
    // why not is shown.
    bool CanOpenCart(bool bShowTips, bool bFight) const;
    bool IsMyCart(std::int64_t lDBID) const;
    const SCartDataServer* GetCartData(std::int64_t lDBID) const;

    void SetCartList(const std::vector<SCartDataServer>& lstData);
    void SetMyCartData(const SCartDataServer& sData);
    void SetCartData(const SCartDataServer& sData);
    void CheckMyFinish();
    void FinishCartData(std::int64_t lDBID);
    void SetCartSpeed(std::int32_t nSpeedCount);
    void SetCartReward(const SCartHistory& sHistory, std::int32_t nAddMoney);

    // The running fight is a cart robbery: the feature is open and a target is set.
    bool IsCartFight() const;
    std::int64_t CartTargetDBID() const { return m_lTargetCartDBID; }
    void SetCartTargetDBID(std::int64_t lDBID) { m_lTargetCartDBID = lDBID; }
    void ClearCartFightData() { m_lTargetCartDBID = 0; }
    // A robbery left, won or lost: the cart screen reopens in town and the
    // target is forgotten.
    void ForgetCartFight() {
        IsNeedShowCart(true);
        ClearCartFightData();
    }

    void AddCartTips(const std::string& strTips) { m_lstCartTips.push_back(strTips); }
    const std::vector<std::string>& GetCartShowTips() const { return m_lstCartTips; }
    void ClearShowTips() { m_lstCartTips.clear(); }

    // The Cart row of a quality; null for none.
    static const CCartPair* CartRow(std::int32_t nQuality);
    // The server clock's moment of the day in seconds.
    static std::int32_t MomentOfDay();
    // The bonus window of a row at a moment of the day (first not yet ended,
    // else the last; null without windows) and whether the moment lies in it.
    static const CCartRewardScaleInfo* RewardWindow(const CCartPair& row, std::int32_t nMoment);
    static bool InWindow(const CCartRewardScaleInfo& window, std::int32_t nMoment);

private:
    // The arrival time in server seconds of a record with a row; `held` is
    // set when a step was held at the int64 limits.
    static std::int64_t ArriveTime(const SCartDataBase& base, const CCartPair& row, bool& held);
    // The one warning of a record whose times were held, once a screen's opening.
    void ReportHeldTime(const SCartDataBase& base) const;

    SCartDataServer m_sMyCartData;
    std::vector<SCartDataServer> m_lstCartData;
    std::optional<SCartDataServer> m_sSelCartData;
    std::int64_t m_lTargetCartDBID = 0;
    bool m_bNeedShowCart = false;
    bool m_bFirstInitMyCart = true;
    std::vector<std::string> m_lstCartTips;
    bool m_bFirstTips = true;
    mutable bool m_bTimeReported = false;
};
