/*
 * Stores the player's base block, reads it back and takes over the server's copy of the same data.
 * Reading and writing follow one fixed field order, while the two secrets take a side path through
 * GameCredentials under the account name, so the account must be known before either is looked up.
 * SetServerData also fills members that the file does not hold, such as the device id, character
 * name, sex and m_vecLastExpPos. The materials per map point live in memory only, filled by the
 * server's data or AddMat.
 */
#include "Tervalo/PlayerData/BaseDataInfo.h"

#include "Tervalo/PlayerData/GameCredentials.h"
#include "Tervalo/Records/SBaseDataInfo.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The height a server position of 0 or below is raised to.
constexpr float kServerFloorHeight = 10.0f;

std::string ReadText(StreamWrapper& s) {
    stage::NullableString text;
    s.ReadString(text);
    return text.Value();
}

void WriteText(StreamWrapper& s, const std::string& text) { s.WriteString(stage::NullableString(text)); }

}  // namespace

BaseDataInfo::BaseDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_Base), eDB_Base, creater) {
    m_uVersion = kVersion;
}

// Uses m_strAccountName as the vault key, so it must run after the account has been read. With
// neither a text in the file nor an entry in the vault the result is an empty string.
std::string BaseDataInfo::ReadSecret(StreamWrapper& s, const char* kind) const {
    std::string place = ReadText(s);
    if (!place.empty()) {
        GameCredentials::Store(kind, m_strAccountName, place);
        return place;
    }
    return GameCredentials::Find(kind, m_strAccountName).value_or(std::string());
}

bool BaseDataInfo::ReadBlockData(StreamWrapper& s) {
    if (m_uVersion < 1 || m_uVersion > kVersion) {
        DeclineBody();
        return true;
    }
    s.ReadBool(m_bFirstGame);
    if (!m_cCharAttr.Read3(s)) {
        // The rest of the body cannot be found past a damaged section.
        DeclineBody();
        return false;
    }
    m_strIDFA = ReadText(s);
    // A 64-bit number in spite of its name, here and in WriteBlockData.
    s.ReadLong(m_strOnlyID);
    m_strAccountName = ReadText(s);
    m_strPassword = ReadSecret(s, GameCredentials::kPasswordKind);
    s.ReadInt(m_nID);
    m_strVerifyMd5 = ReadSecret(s, GameCredentials::kTokenKind);
    m_strProjectName = ReadText(s);
    m_strProject1 = ReadText(s);
    s.ReadInt(m_nRestoreCheckCount);
    s.ReadVector3(m_vecPos);
    s.ReadVector3(m_vecLastPos);
    // Fields that an older file lacks keep the values they had before the read. A version 2 body
    // sets the register, minor flag and server and leaves m_nBindAccount alone; a version 1 body
    // ends at the positions.
    if (m_uVersion >= 2) {
        s.ReadInt(m_nRegister);
        s.ReadInt(m_nYoung);
        s.ReadInt(m_nServerID);
    }
    if (m_uVersion >= 3) s.ReadInt(m_nBindAccount);
    return true;
}

// The secrets go to the vault before the body is written, as the body holds only empty texts for
// them. The version 3 layout is written whatever m_uVersion holds, so the number must match it;
// UpdateVerion() sets it.
bool BaseDataInfo::WriteBlockData(StreamWrapper& s) {
    GameCredentials::Store(GameCredentials::kPasswordKind, m_strAccountName, m_strPassword);
    GameCredentials::Store(GameCredentials::kTokenKind, m_strAccountName, m_strVerifyMd5);
    s.WriteBool(m_bFirstGame);
    m_cCharAttr.Write3(s);
    WriteText(s, m_strIDFA);
    s.WriteLong(m_strOnlyID);
    WriteText(s, m_strAccountName);
    // The empty text must still be written: ReadSecret takes one string at this place, and without
    // it each later field would be read from the wrong position.
    WriteText(s, "");
    s.WriteInt(m_nID);
    WriteText(s, "");
    WriteText(s, m_strProjectName);
    WriteText(s, m_strProject1);
    s.WriteInt(m_nRestoreCheckCount);
    s.WriteVector3(m_vecPos);
    s.WriteVector3(m_vecLastPos);
    s.WriteInt(m_nRegister);
    s.WriteInt(m_nYoung);
    s.WriteInt(m_nServerID);
    s.WriteInt(m_nBindAccount);
    return true;
}

void BaseDataInfo::SetServerData(const SBaseDataInfo& info) {
    m_cCharAttr.SetServerData(info.cCharAttr.nAttr);
    m_strIDFA = info.strIDFA.Value();
    m_strDeviceID = info.strDeviceID.Value();
    m_strOnlyID = info.lOnlyID;
    // The server's map replaces the local one whole. Each point carries a single material there,
    // which is the case GetMat answers.
    m_dicMat.Clear();
    for (const auto& [point, mat] : info.dicMat) {
        stage::OrderedMap<int, int> inner;
        inner.Set(mat.nMatID, mat.nMatCnt);
        m_dicMat.Set(point, std::move(inner));
    }
    // A record without the account (the server's base parts often leave it
    // out) keeps the stored one: the save and the vault are keyed by it.
    if (!info.strAccountName.IsNullOrEmpty()) m_strAccountName = info.strAccountName.Value();
    else if (!m_strAccountName.empty()) DebugCustom::LogWarning("SetServerData: the record's base holds no account; the stored one is kept");
    m_strPassword = info.strPassword.Value();
    m_strCharName = info.strCharName.Value();
    m_nSex = info.nSex;
    // Only the height of the current position is raised: 0 or -3 becomes 10, while 0.5 stays. The
    // last position is taken as sent.
    m_vecPos = {info.fPosX, info.fPosY <= 0.0f ? kServerFloorHeight : info.fPosY, info.fPosZ};
    m_vecLastPos = {info.fLastPosX, info.fLastPosY, info.fLastPosZ};
    m_nServerID = info.nServerID;
    m_nBindAccount = info.nBindAccount;
    m_vecLastExpPos = {info.fLastExpPosX, info.fLastExpPosY, info.fLastExpPosZ};
}

void BaseDataInfo::AddMat(int nMapPointID, int nMatID, int nMatCount) {
    stage::OrderedMap<int, int>* inner = m_dicMat.Find(nMapPointID);
    if (inner == nullptr) {
        m_dicMat.Set(nMapPointID, stage::OrderedMap<int, int>{});
        // Looked up again to get the address of the map now stored in m_dicMat. For a material
        // already there TryAdd changes nothing: 3 pieces followed by an add of 7 stay 3.
        inner = m_dicMat.Find(nMapPointID);
    }
    inner->TryAdd(nMatID, nMatCount);
}

bool BaseDataInfo::DelMat(int nMapPointID) { return m_dicMat.Remove(nMapPointID); }

bool BaseDataInfo::GetMat(int nMapPointID, int& nMatID, int& nMatCount) const {
    const stage::OrderedMap<int, int>* inner = m_dicMat.Find(nMapPointID);
    // With no material or with several there is no single answer, so the result is false and both
    // outputs keep their old values.
    if (inner == nullptr || inner->Count() != 1) return false;
    const auto& [id, count] = *inner->begin();
    nMatID = id;
    nMatCount = count;
    return true;
}

// Resets members only; entries in GameCredentials remain. m_nID also keeps its value.
void BaseDataInfo::Clear() {
    m_bFirstGame = true;
    m_cCharAttr.Clear();
    m_strOnlyID = 0;
    m_strIDFA.clear();
    m_strDeviceID.clear();
    m_strAccountName.clear();
    m_strPassword.clear();
    m_strCharName.clear();
    m_dicMat.Clear();
    m_dicExpEventWaitSyn.Clear();
    m_nSex = 0;
    m_vecPos = m_vecLastPos = m_vecLastExpPos = {0.0f, 0.0f, 0.0f};
    m_nBindAccount = 0;
}
