#pragma once
// Block 9 ("base") of the player's data file: identity, account, positions,
// character attributes and a few counters. Version 3; versions 1 and 2 lack
// the trailing fields (register, minor flag, server from 2; bind from 3), and
// any other stored version declines its body.
//
// The password and the verification token never stand in the file: their
// places are written empty and the values kept in GameCredentials, filed
// under the account name. A file from before that rule still carries them;
// reading moves them into the vault.

#include "Fight/CCharAttr.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CHeroExperience.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <string>

class SBaseDataInfo;

class BaseDataInfo : public DataBlock {
public:
    static constexpr std::uint32_t kVersion = 3;

    explicit BaseDataInfo(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& kStream) override;
    bool WriteBlockData(StreamWrapper& kStream) override;
    void UpdateVerion() { m_uVersion = kVersion; }

    void SetServerData(const SBaseDataInfo& info);
    void SetOnlyID(std::int64_t value) { m_strOnlyID = value; }
    std::int64_t GetOnlyID() const { return m_strOnlyID; }
    void SetSavePos(float x, float y, float z) { m_vecPos = {x, y, z}; }
    void SetSaveLastPos(float x, float y, float z) { m_vecLastPos = {x, y, z}; }
    void SetSaveLastExpPos(float x, float y, float z) { m_vecLastExpPos = {x, y, z}; }

    // Adds the material only when the map point does not hold it yet.
    void AddMat(int nMapPointID, int nMatID, int nMatCount);
    bool DelMat(int nMapPointID);
    void ClearMat() { m_dicMat.Clear(); }
    const stage::OrderedMap<int, stage::OrderedMap<int, int>>& GetAllMat() const { return m_dicMat; }
    // True only for a map point holding exactly one material.
    bool GetMat(int nMapPointID, int& nMatID, int& nMatCount) const;

    // A fresh character; keeps the verification pair, the project texts, the
    // restore count, the register and minor flags and the server.
    void Clear();

    bool m_bFirstGame = true;
    CCharAttr m_cCharAttr;
    std::string m_strIDFA;
    std::string m_strDeviceID;
    std::int64_t m_strOnlyID = 0;
    std::string m_strAccountName;
    std::string m_strPassword;
    std::string m_strCharName;
    std::int32_t m_nID = 0;
    std::string m_strVerifyMd5;
    std::string m_strProjectName;
    std::string m_strProject1;
    std::int32_t m_nRestoreCheckCount = 0;
    std::int32_t m_nSex = 0;
    std::int32_t m_nRegister = 0;
    std::int32_t m_nYoung = 0;
    stage::Vector3 m_vecPos{0.0f, 0.0f, 0.0f};
    stage::Vector3 m_vecLastPos{0.0f, 0.0f, 0.0f};
    std::int32_t m_nServerID = 0;
    std::int32_t m_nBindAccount = 0;
    stage::Vector3 m_vecLastExpPos{0.0f, 0.0f, 0.0f};
    stage::OrderedMap<int, stage::OrderedMap<int, int>> m_dicMat;
    stage::OrderedMap<std::int64_t, stage::OrderedMap<std::int32_t, CHeroExperience>> m_dicExpEventWaitSyn;

private:
    // A secret read at its place (a legacy file) moves into the vault; an
    // empty place takes the vault's value.
    std::string ReadSecret(StreamWrapper& kStream, const char* kind) const;
};
