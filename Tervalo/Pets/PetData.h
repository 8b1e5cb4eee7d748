#pragma once
// What the pet screens share: the selected pet, the hero that carries it and
// the hero whose detail screen opened the pet screen; the pet lists they
// show (entries on the live records), the maximum tests, the attribute
// label texts and the selected pet's copy model. It sends no requests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPetInfo;
class CPetInfoEx;
class CPetPair;
class CPhotoPet;

namespace stage {
class SceneNode;
}  // namespace stage

class PetData {
public:
    using Entry = std::shared_ptr<CPetInfoEx>;
    using EntryList = std::vector<Entry>;

    // Attribute indexes 1..18 are whole base values; 19..34 buff values shown
    // in tenths. Index i is labelled by string i + 14.
    static constexpr std::int32_t kLastBaseAttr = 18;
    static constexpr std::int32_t kLastBuffAttr = 34;
    static constexpr std::int32_t kLabelTextOffset = 14;
    // A basis or blood above this is at its maximum.
    static constexpr std::int32_t kMaxGrade = 9;

    static PetData& Instance();
    static void ResetInstance();

    std::int64_t SelPetOnlyID() const { return m_lSelPetOnlyID; }
    void SelPetOnlyID(std::int64_t l) { m_lSelPetOnlyID = l; }
    std::int64_t SelPetMasterOnlyID() const { return m_lSelPetMasterOnlyID; }
    void SelPetMasterOnlyID(std::int64_t l) { m_lSelPetMasterOnlyID = l; }
    std::int64_t FromHeroOnlyID() const { return m_lFromHeroOnlyID; }
    void FromHeroOnlyID(std::int64_t l) { m_lFromHeroOnlyID = l; }
    // The selection goes; the hero the screen was opened from stays.
    void Clear();

    // Every roster hero carrying a pet, in roster order.
    EntryList GetAllHeroPet() const;
    // The pack's pets, higher quality, then level, then pet id first.
    EntryList GetAllBagPet() const;
    EntryList GetAllBagPetByQuality(std::int32_t nQuality) const;
    EntryList GetAllBagPetByPetID(std::int32_t nPetID) const;
    // The carried pet of the hero (not-found logged); null for none.
    Entry GetHeroPet(std::int64_t lHeroOnlyID) const;
    // An existing hero's carried pet whatever pet id is given, else the
    // pack's pet of that id; null when missing or empty.
    Entry GetSelectPet(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID) const;

    static bool GetPetBasisIsMax(const Entry& entry);
    static bool GetPetBloodIsMax(const Entry& entry);
    static bool GetPetLevelIsMax(const Entry& entry);
    // For 1..18 the label and the value in decimal, true; else both empty.
    static bool GetBaseAttrString(std::int32_t nIndex, std::int32_t nValue, std::string& strName,
                                  std::string& strValue);
    // For 19..34 the label formatted with the value in tenths; else empty.
    static std::string GetBuffAttrString(std::int32_t nIndex, std::int32_t nValue);

    void ShowPetPhotoModel(stage::SceneNode* parterObj, stage::SceneNode* parterEffObj, const CPetPair* row);
    void ResetPhotoModelAngle();
    const std::shared_ptr<CPhotoPet>& PetPhoto() const { return m_pPetPhoto; }

private:
    // The unlocked pack pets other than the selected one that pass the test.
    template <class Match>
    EntryList BagPetsWhere(Match match) const;

    std::int64_t m_lSelPetOnlyID = 0;
    std::int64_t m_lFromHeroOnlyID = 0;
    std::int64_t m_lSelPetMasterOnlyID = 0;
    std::shared_ptr<CPhotoPet> m_pPetPhoto;
};
