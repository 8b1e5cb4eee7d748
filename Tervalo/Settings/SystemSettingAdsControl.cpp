// The three advert control texts of the server's control message. Numbers
// are decimal integers and a flag is a number, true when not 0. A text
// stops at the first piece that is not a number: what was read before it
// stays set, one error names the control and the piece, and no refresh is
// asked for.
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Config = SystemSettingLogic::AdsStrategyConfig;
using ConfigField = std::variant<bool Config::*, std::int32_t Config::*>;

// The fields of control 1204 by their index in the text.
constexpr std::array<ConfigField, 19> kConfigFields = {
    &Config::AutoLoadAds,
    &Config::CoolingTimeMin,
    &Config::CoolingTimeMax,
    &Config::MainRedPointTimeMin,
    &Config::MainRedPointTimeMax,
    &Config::MainRedPointCntCompare,
    &Config::MainAverageCntCompare,
    &Config::RedPointBLevelCompare,
    &Config::ExploreMapRedpointCDTime,
    &Config::MainRedPointLoginDaysRequire,
    &Config::Server_MainRedPoint_ReqECPMTimeInterval,
    &Config::Server_MainRedPoint_ECPMCompare,
    &Config::Server_MainRedPoint_SendStartIndex,
    &Config::Server_MainRedPoint_SendInterval,
    &Config::Server_MainRedPoint_SendPercent,
    &Config::ReLoadWhenFail,
    &Config::ReLoadIntervalWhenFail,
    &Config::UsePlatformCache,
    &Config::MannualReqAdsInterval,
};

// The field counts from which a group of 1204 is read: fields 0 to 8 need
// 9, field 9 needs 10, fields 10 to 14 need 15, fields 15 to 18 need 19.
constexpr std::size_t kConfigBaseFields = 9;
constexpr std::size_t kConfigLoginDaysFields = 10;
constexpr std::size_t kConfigServerFields = 15;
constexpr std::size_t kConfigAllFields = 19;

// Reads the numbers of one control text; the first piece that is not a
// number is reported once and every later read fails.
class ControlNumbers {
public:
    explicit ControlNumbers(int index) : m_index(index) {}

    bool Int(std::string_view piece, std::int32_t& out) {
        if (m_failed) return false;
        // The field keeps its value unless the piece is a number.
        std::int32_t n = 0;
        if (stage::TryParseInt32(piece, n)) {
            out = n;
            return true;
        }
        m_failed = true;
        DebugCustom::LogError("ads control " + std::to_string(m_index) + ": not a number: \"" + std::string(piece) +
                              "\"");
        return false;
    }
    bool Flag(std::string_view piece, bool& out) {
        std::int32_t n = 0;
        if (!Int(piece, n)) return false;
        out = n != 0;
        return true;
    }

private:
    int m_index;
    bool m_failed = false;
};

// Fields [from, to) of 1204; false when one is not a number.
bool ReadConfigFields(Config& cfg, const std::vector<std::string_view>& fields, std::size_t from, std::size_t to,
                      ControlNumbers& numbers) {
    for (std::size_t i = from; i < to; ++i) {
        bool ok = false;
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, bool Config::*>) {
                    ok = numbers.Flag(fields[i], cfg.*member);
                } else {
                    ok = numbers.Int(fields[i], cfg.*member);
                }
            },
            kConfigFields[i]);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

void SystemSettingLogic::ParseVersionByServerContorl(std::string_view text) {
    if (text.empty()) return;
    const auto parts = stage::SplitView(text, GlobleConfig::SplitSymbol_Part());
    if (parts.size() < 4) return;
    const char link = GlobleConfig::SplitSymbol_VarLink();
    ControlNumbers numbers(1201);
    AdsInfo& info = *AdsInfoData;
    if (!numbers.Flag(parts[0], info.UseAdsStragies) || !numbers.Flag(parts[1], info.AutoFailChanger)) return;

    const auto reward = stage::SplitView(parts[2], link);
    if (reward.size() == 2) {
        if (!numbers.Int(reward[0], info.TotalRewardCount) || !numbers.Int(reward[1], info.TotalRewardSilver)) return;
    } else {
        if (!numbers.Int(parts[2], info.TotalRewardCount)) return;
        info.TotalRewardSilver = CommonXML::Instance().m_nSystemView;
    }

    const auto rotation = stage::SplitView(parts[3], link);
    if (rotation.size() != 2) {
        DebugCustom::LogError("ads cfg err! " + std::string(parts[3]));
        return;
    }
    std::int32_t interval = 0;
    if (!numbers.Int(rotation[0], info.ChangeTypeCountLimit) || !numbers.Int(rotation[1], interval)) return;
    info.TimeInterval = static_cast<float>(interval);

    for (std::size_t i = 4; i < parts.size(); ++i) {
        const auto pair = stage::SplitView(parts[i], link);
        if (pair.size() != 2) continue;
        std::int32_t kind = 0;
        if (!numbers.Int(pair[0], kind)) return;
        if (kind == 1 && !numbers.Int(pair[1], info.TotalByteDanceAdsCounts)) return;
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

void SystemSettingLogic::ParseVersionByServerContorlEx(std::string_view text) {
    if (text.empty()) return;
    const auto parts = stage::SplitView(text, GlobleConfig::SplitSymbol_Part());
    if (parts.size() < 3) return;
    ControlNumbers numbers(1203);
    AdsInfoEx& ex = *m_pAdsInfoDataEx;
    if (!numbers.Flag(parts[0], ex.bOpenVipSkipAds) || !numbers.Int(parts[1], ex.nVipSkipAdsMoney)) return;
    numbers.Int(parts[2], ex.nAdsCDTime);
}

void SystemSettingLogic::ParseAdsStrategyConfig(std::string_view text) {
    if (text.empty()) return;
    const auto fields = stage::SplitView(text, GlobleConfig::SplitSymbol_VarLink());
    if (fields.size() < kConfigBaseFields) return;
    ControlNumbers numbers(1204);
    Config& cfg = *AdsStrategyConfigV2;
    const std::size_t first = fields.size() >= kConfigLoginDaysFields ? kConfigLoginDaysFields : kConfigBaseFields;
    if (!ReadConfigFields(cfg, fields, 0, first, numbers)) return;
    LogicCommon::Instance().SetAdsBuffCDTime(cfg.ExploreMapRedpointCDTime);
    if (fields.size() < kConfigServerFields) return;
    if (!ReadConfigFields(cfg, fields, kConfigLoginDaysFields, kConfigServerFields, numbers)) return;
    if (fields.size() < kConfigAllFields) return;
    ReadConfigFields(cfg, fields, kConfigServerFields, kConfigAllFields, numbers);
}

bool SystemSettingLogic::ParseControlText(std::int32_t nIndex, std::string_view text) {
    switch (nIndex) {
        case 1201:
            ParseVersionByServerContorl(text);
            return true;
        case 1203:
            ParseVersionByServerContorlEx(text);
            return true;
        case 1204:
            ParseAdsStrategyConfig(text);
            return true;
        default:
            return false;
    }
}
