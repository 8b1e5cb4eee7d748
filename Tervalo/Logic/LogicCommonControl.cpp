// The control texts the server sends after login that the shared helper
// parses: the model switches and the advert buff (the verification
// parameters are the minors' rules': FCMData::InitVerifyParameter).
#include <array>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"

void LogicCommon::ParseVersionByServerContorl(std::string_view text) {
    if (text.empty()) return;
    ServerControlText::AddVersionPairs(text, m_dicVersionByServerContorl);
    CommonDefine::Instance().SetShowOldName(GetVersionInfo(0) != 0);
    UIUpdate::Instance().NeedUpdateUI(true);
}

std::int32_t LogicCommon::GetVersionInfo(std::int32_t nModel) const {
    auto it = m_dicVersionByServerContorl.find(nModel);
    return it == m_dicVersionByServerContorl.end() ? 0 : it->second;
}

void LogicCommon::ParseAdsBuffData(std::string_view text) {
    if (text.empty()) return;
    const auto pieces = stage::SplitView(text, GlobleConfig::SplitSymbol_VarLink());
    if (pieces.size() < 8) return;
    // All five numbers first, so a bad one leaves the whole record as it was.
    std::array<std::int32_t, 5> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!stage::TryParseInt32(pieces[i], numbers[i])) return;
    }
    m_sAdsBuffData = SAdsBuffData{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                                  std::string(pieces[5]), std::string(pieces[6]), std::string(pieces[7])};
}
