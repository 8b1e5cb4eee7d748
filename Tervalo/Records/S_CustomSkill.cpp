// The added properties and the two strengthening maps of a custom skill travel
// as numbers in pairs. The properties take pairs from the front; a factor
// travels as the whole number of a hundredth (1.5 as 150), so 0.155 goes out
// as 15 and comes back as 0.15. At most four properties are written, into an
// array as long as two numbers per property, the rest left zero.

#include "Tervalo/Records/S_CustomSkill.h"

#include "Stage/runtime/NumberText.h"

namespace {

constexpr std::size_t kWrittenProperties = 4;

void ReadFactors(const std::optional<std::vector<int32_t>>& slot, stage::OrderedMap<int32_t, float>& map) {
    map.Clear();
    if (!slot) return;
    for (std::size_t i = 0; i + 1 < slot->size(); i += 2) {
        map.Set((*slot)[i], static_cast<float>((*slot)[i + 1]) / 100.0f);
    }
}

void WriteFactors(const stage::OrderedMap<int32_t, float>& map, std::optional<std::vector<int32_t>>& slot) {
    if (map.Empty()) return;
    std::vector<int32_t> numbers;
    numbers.reserve(static_cast<std::size_t>(map.Count()) * 2);
    for (const auto& [skill, factor] : map) {
        numbers.push_back(skill);
        numbers.push_back(stage::FloatToInt32(factor * 100.0f));
    }
    slot = std::move(numbers);
}

}  // namespace

void S_CustomSkill::InitJson() {
    InitJsonFields();
    lstAddPro.clear();
    if (strJ23) {
        for (std::size_t i = 0; i + 1 < strJ23->size(); i += 2) {
            CSkillProInfo pro;
            pro.m_nProIndex = (*strJ23)[i];
            pro.m_nProValue = (*strJ23)[i + 1];
            lstAddPro.push_back(pro);
        }
    }
    ReadFactors(strJ24, mapStrengthenSkill);
    ReadFactors(strJ25, mapStrengthenMe);
}

void S_CustomSkill::WriteJson() {
    WriteJsonFields();
    if (!lstAddPro.empty()) {
        std::vector<int32_t> numbers(lstAddPro.size() * 2, 0);
        for (std::size_t i = 0; i < lstAddPro.size() && i < kWrittenProperties; ++i) {
            numbers[2 * i] = lstAddPro[i].m_nProIndex;
            numbers[2 * i + 1] = lstAddPro[i].m_nProValue;
        }
        strJ23 = std::move(numbers);
    }
    WriteFactors(mapStrengthenSkill, strJ24);
    WriteFactors(mapStrengthenMe, strJ25);
}
