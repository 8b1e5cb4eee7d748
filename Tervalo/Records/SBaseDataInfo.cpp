// The attribute texts of "1CR" convert through S_CharAttr: 22 decimal texts
// out, at most 22 in.

#include "Tervalo/Records/SBaseDataInfo.h"

#include "Stage/runtime/NumberText.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"

#include <nlohmann/json.hpp>

namespace {

// Attribute values 1 to 4 of the record are money, silver, experience and
// the current map of the block.
constexpr int kLocalAttr[] = {1, 2, 3, 14};

}  // namespace

void SBaseDataInfo::InitJson() {
    InitJsonFields();
    cCharAttr.InitJson(strJ1);
}

void SBaseDataInfo::WriteJson() {
    WriteJsonFields();
    std::vector<stage::NullableString> texts;
    texts.reserve(cCharAttr.nAttr.size());
    for (std::int64_t value : cCharAttr.nAttr) texts.emplace_back(stage::IntegerToString(value));
    strJ1 = std::move(texts);
}

void SBaseDataInfo::InitLocalData(const BaseDataInfo* obj) {
    if (obj == nullptr) return;
    for (std::size_t k = 0; k < std::size(kLocalAttr); ++k) cCharAttr.nAttr[k + 1] = obj->m_cCharAttr.GetCharAttr(kLocalAttr[k]);
    strIDFA = obj->m_strIDFA;
    strDeviceID = obj->m_strDeviceID;
    lOnlyID = obj->m_strOnlyID;
    for (const auto& [point, mats] : obj->m_dicMat) {
        if (mats.Empty()) continue;
        S_MatInfo mat;
        mat.nMapPointID = point;
        mat.nMatID = mats.begin()->first;
        mat.nMatCnt = mats.begin()->second;
        dicMat.TryAdd(point, std::move(mat));
    }
    strAccountName = obj->m_strAccountName;
    strPassword = obj->m_strPassword;
    strCharName = obj->m_strCharName;
    nSex = obj->m_nSex;
    fPosX = obj->m_vecPos.x;
    fPosY = obj->m_vecPos.y;
    fPosZ = obj->m_vecPos.z;
    fLastPosX = obj->m_vecLastPos.x;
    fLastPosY = obj->m_vecLastPos.y;
    fLastPosZ = obj->m_vecLastPos.z;
    fLastExpPosX = obj->m_vecLastExpPos.x;
    fLastExpPosY = obj->m_vecLastExpPos.y;
    fLastExpPosZ = obj->m_vecLastExpPos.z;
    nServerID = obj->m_nServerID;
    nYoung = obj->m_nYoung;
    nBindAccount = obj->m_nBindAccount;
}

// The body for a log or a dump: the password slot shows as "***".
std::string SBaseDataInfo::MaskedBody() const {
    std::string body;
    WriteJsonBody(body);
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_object() && json.contains("7PD")) json["7PD"] = "***";
    return json.dump();
}
