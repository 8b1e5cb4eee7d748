// The added properties of a custom skill travel as numbers in pairs, taken
// from the front. At most four properties are written, into an array as long
// as two numbers per property, the rest left zero. (The two strengthening
// maps are regular float maps of the description.)

#include "Tervalo/Records/S_CustomSkill.h"

namespace {

constexpr std::size_t kWrittenProperties = 4;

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
}
