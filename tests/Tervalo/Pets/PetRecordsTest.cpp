// The pet records: the pack's limit, adding a held pet in place, the 16-bit
// setters, entries that outlive their pet in the pack, the copy of a pack,
// and the two attribute formulas against the float32 model
// (tests/fixtures/fight_float32_pets.py), bit for bit.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/Records/S_Pet.h"
#include "Tervalo/Records/S_PetPack.h"
#include "tests/Fight/Float32Model.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// Checks the pet records without any window: how the pack stores, replaces, shares and copies
// them, how setters narrow their values, and how the attribute formulas round. Packs are filled
// through this helper and read back by only id, with pointers compared to tell a shared record
// from a copy. The formulas are checked first against fixed numbers and then against rows printed
// by an external Python model, which needs a working interpreter.
std::shared_ptr<CPetInfo> Pet(std::int32_t nPetID, std::int64_t lOnlyID, std::int32_t nLevel = 1) {
    auto pet = std::make_shared<CPetInfo>();
    pet->SetPetID(nPetID);
    pet->SetOnlyID(lOnlyID);
    pet->SetLevel(nLevel);
    return pet;
}

TEST(PetPack, FullAboveNinetyNineAndAHeldOnlyIdIsUpdatedInPlace) {
    CPetPack pack;
    for (int i = 1; i <= 99; ++i) pack.AddPet(Pet(3, i));
    EXPECT_FALSE(pack.IsPetMax());
    pack.AddPet(Pet(3, 100));
    EXPECT_TRUE(pack.IsPetMax());
    EXPECT_EQ(pack.GetPetCount(), 100);

    // The pointer is taken before the second add because screens may hold such pointers: adding
    // pet 7 again must copy the new values into the old record, not swap the object.
    CPetInfo* held = pack.GetPetByOnlyID(7);
    auto again = Pet(4, 7, 30);
    pack.AddPet(again);
    EXPECT_EQ(pack.GetPetCount(), 100);
    EXPECT_EQ(pack.GetPetByOnlyID(7), held) << "the pack keeps its own record";
    EXPECT_NE(pack.GetPetPtr(7), again);
    EXPECT_EQ(held->GetPetID(), 4);
    EXPECT_EQ(held->GetLevel(), 30);

    // A null pet, a pet id of 0 and the removal of an unknown only id are all ignored, so the
    // count stays at 100.
    pack.AddPet(nullptr);
    pack.AddPet(Pet(0, 500));
    pack.RemovePet(12345);
    EXPECT_EQ(pack.GetPetCount(), 100);
    EXPECT_EQ(pack.GetPetByOnlyID(500), nullptr);
}

TEST(PetPack, SixteenBitFieldsKeepTheirLowBitsAndExperienceItsSixtyFour) {
    CPetInfo pet;
    pet.SetLevel(70000);
    pet.SetBasis(65546);
    pet.SetExp((std::int64_t{1} << 40) + 5);
    // 70000 - 65536 = 4464, and likewise 65546 - 65536 = 10. The experience is chosen above 32
    // bits, where a narrower field would leave just 5.
    EXPECT_EQ(pet.GetLevel(), 4464);
    EXPECT_EQ(pet.GetBasis(), 10);
    EXPECT_EQ(pet.GetExp(), (std::int64_t{1} << 40) + 5);
    pet.bLock = true;
    pet.Clear();
    EXPECT_TRUE(pet.IsNull());
    EXPECT_FALSE(pet.bLock);
}

TEST(PetPack, AnEntryTakenFromThePackOutlivesThePetLeavingIt) {
    CPetPack pack;
    pack.AddPet(Pet(3, 42, 12));
    CPetInfoEx entry;
    // GetPetPtr() hands out shared ownership, which keeps the record alive after both RemovePet()
    // and Clear(). A raw pointer from GetPetByOnlyID() would dangle here.
    entry.pPet = pack.GetPetPtr(42);
    entry.lPetOnlyID = 42;
    pack.RemovePet(42);
    pack.Clear();
    ASSERT_TRUE(entry.pPet);
    EXPECT_EQ(entry.pPet->GetLevel(), 12);
}

TEST(PetPack, ACopiedPackHoldsFreshRecordsAndTheServerRecordRoundTrips) {
    CPetPack pack;
    pack.AddPet(Pet(3, 8, 5));
    pack.AddPet(Pet(4, 2, 9));
    CPetPack copy;
    copy.InitData(&pack);
    // A null source leaves the pack as it is instead of emptying it, so the two pets must still be
    // there.
    copy.InitData(nullptr);
    ASSERT_EQ(copy.GetPetCount(), 2);
    EXPECT_NE(copy.GetPetByOnlyID(8), pack.GetPetByOnlyID(8));
    copy.GetPetByOnlyID(8)->SetLevel(60);
    EXPECT_EQ(pack.GetPetByOnlyID(8)->GetLevel(), 5);

    S_PetPack record;
    record.InitLocalData(&pack);
    CPetPack back;
    back.SetServerData(&record);
    ASSERT_EQ(back.GetPetCount(), 2);
    auto it = back.m_dicPackItem.begin();
    // Pet 8 was added before pet 2, so finding 8 first rules out a container sorted by only id.
    EXPECT_EQ(it->first, 8) << "walk order kept";
    EXPECT_EQ(back.GetPetByOnlyID(2)->GetLevel(), 9);
}

// The model's rows of one kind, as istreams.
std::vector<std::string> PetRows(const std::string& kind) {
    // The static keeps the output of the first call, so the script runs once for both kinds.
    static const externaltool::CommandResult run =
        externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("fight_float32_pets.py"));
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> rows;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        // The space after the kind is part of the match, so a longer kind with the same beginning
        // is not taken; it is cut off together with the kind.
        if (line.rfind(kind + " ", 0) == 0) rows.push_back(line.substr(kind.size() + 1));
    }
    return rows;
}

TEST(PetAttributes, TheFormulasMatchTheFloat32ModelIncludingTheCasesADoubleOrAFusedFormMisses) {
    EXPECT_EQ(CPetInfo::GetBaseAttr(100, 0.1f, 1, 0.5f), 150);
    EXPECT_EQ(CPetInfo::GetBaseAttr(100, 0.1f, 11, 0.0f), 200);
    // (1 + 0.1) x (7 + 9 x 0.3 x 7) = 28.49, cut to 28. Level 1 adds no growth, hence the factor 9
    // at level 10.
    EXPECT_EQ(CPetInfo::GetBaseAttr(7, 0.3f, 10, 0.1f), 28);
    EXPECT_EQ(CPetInfo::GetBaseAttr(50, 0.35f, 5, 0.0f), 120) << "double arithmetic gives 119";
    EXPECT_EQ(CPetInfo::GetBaseAttr(60, 0.45f, 10, 0.0f), 303) << "a fused multiply-add gives 302";
    EXPECT_EQ(CPetInfo::GetBuffAttr(5, 2.9f), 7);
    // -5 + 0.5 = -4.5 becomes -4: the sum is cut toward zero, where rounding down would give -5.
    EXPECT_EQ(CPetInfo::GetBuffAttr(-5, 0.5f), -4);

    const auto base = PetRows("PETBASE");
    const auto buff = PetRows("PETBUFF");
    // Without a minimum number of rows, a script that printed nothing would let the loops below
    // pass without checking anything.
    ASSERT_GE(base.size(), 10u);
    ASSERT_GE(buff.size(), 5u);
    for (const std::string& row : base) {
        std::istringstream in(row);
        std::int32_t v = 0, level = 0, want = 0;
        std::string q, a;
        in >> v >> q >> level >> a >> want;
        // The two factors travel as float bit patterns, so no decimal text can round them on the
        // way from the model.
        EXPECT_EQ(CPetInfo::GetBaseAttr(v, float32model::FromBits(q), level, float32model::FromBits(a)), want) << row;
    }
    for (const std::string& row : buff) {
        std::istringstream in(row);
        std::int32_t v = 0, want = 0;
        std::string a;
        in >> v >> a >> want;
        EXPECT_EQ(CPetInfo::GetBuffAttr(v, float32model::FromBits(a)), want) << row;
    }
}

}  // namespace
