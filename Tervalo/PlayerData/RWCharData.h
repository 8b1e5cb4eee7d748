#pragma once
// The player's CharInfo kept on the device between runs, in
// "<persistent>/save/charinfo.bytes":
//
//   int32 version 2 (in the clear), then every byte XOR k:
//   int32 32 and the 32 lower-case hex digits of the body's MD5 (at 4),
//   k itself at 40 (130..254), the CharInfo data-block file from 41.
//
// Version 1 (unscrambled digest text, body right behind it) and version 0
// (the bare data-block file) are still read, and so is a save left in the old
// folder. A save that does not read, or not whole, is set aside as an error
// copy before anything can be written over it. The image is built whole in memory and replaces the save through a
// verified temporary file, so a crash leaves the old save or the new one.

#include "Stage/core/ChanceSource.h"
#include "Stage/prefs/FileOps.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CharInfo;

class RWCharData {
public:
    static constexpr std::int32_t kCurVersion = 2;
    static constexpr std::size_t kKeyOffset = 40;
    static constexpr std::size_t kBodyOffset = 41;
    // The save and its parked copies hold the player's own data: owner-only.
    static constexpr unsigned kSaveMode = 0600;

    static RWCharData& Instance();

    // The local save failed its digest check or did not read whole: the
    // blocks skip their local contents and the login clears the local data
    // before taking the server's (LoginNet.m_bUseServerData names it too).
    static inline bool m_bUseServerData = false;

    // persistData without a trailing "/".
    RWCharData(std::string persistData, stage::FileOps& ops, stage::ChanceSource& chance);
    ~RWCharData();

    // 0 saved; 1 temporary file not created; 2 write or sync failed; 3 read
    // back differs; 4 rename failed; 5 busy, or saving stopped and not
    // bServerData. The old save is unchanged by 1 to 5.
    std::int32_t WriteCharData(CharInfo& info, bool bServerData);
    // True with nothing read when there is no save (or an empty one).
    bool ReadCharData(CharInfo& info);
    // A save image taken apart: its version, scramble value (-1 below
    // version 2), whether the stored digest matches and the body.
    struct SaveImage {
        std::int32_t version = 0;
        int key = -1;
        bool digestOk = false;
        std::vector<std::uint8_t> body;
    };
    // Nothing (logged) when shorter than its header; every length is checked
    // against the bytes that remain.
    static std::optional<SaveImage> Decode(std::span<const std::uint8_t> bytes);
    bool ReadCharDataByStream(std::span<const std::uint8_t> bytes, CharInfo& info);
    bool ReadData0(const SaveImage& image, CharInfo& info);
    bool ReadData1(const SaveImage& image, CharInfo& info);
    bool ReadData2(const SaveImage& image, CharInfo& info);
    std::uint8_t RandKey();

    // The whole file image of a write with scramble value key.
    static std::optional<std::vector<std::uint8_t>> BuildImage(CharInfo& info, std::uint8_t key);

    void ErrorData(bool bDel);
    void DeleteCharData() { ErrorData(false); }
    void DeleteAccount();
    void DeleteReal();
    void ReNameOldData();
    // A fresh save for the changed account, not savable until the next load;
    // the guild quest's counter is the quests' to reset with the change.
    std::int32_t ChangeAccount(std::int64_t lOnlyID, const std::string& strAccount, const std::string& strPassword);
    // Copies the save to the account's copy for the server (the save stays
    // in its slot) and drops that account's older copies for the server.
    bool ChangOldDataName(const std::string& strOldAccount, std::int64_t lTime, std::int32_t nServer);
    // Moves the account's newest copy for the server over the save.
    bool FindNewDataName(const std::string& strAccount, std::int32_t nServer);
    // Deletes the oldest copies until at most nMax are left.
    void CheckFileCount(std::int32_t nMax);
    // No further save this run but those of bServerData (logged).
    void StopSaving();
    bool HaveFileData() const;

    // The server's copy of the save image (nothing fills it yet).
    void SetServerCharData(std::vector<std::uint8_t> bytes) { m_byServerData = std::move(bytes); }
    bool ReadClientData();
    void CoverSaveData();
    void CancelServerData();
    void ClearData() { m_byServerData.clear(); }

    // An account name as it may stand in a file name: "/", "\", "%", NUL
    // and control characters percent-encoded, every other byte as it is.
    static std::string FileNameAccount(const std::string& strAccount);
    // The old folder: the persistent folder's parent plus "Verdanholt".
    static std::string OldFolder(const std::string& strPersist);

    std::string SavePath() const { return strpersistData + "/save/charinfo.bytes"; }
    std::string TempPath() const { return strpersistData + "/save/tempfile.bytes"; }
    std::int32_t MainVersion() const { return m_nMainVersion; }
    bool CanSave() const { return m_bCanSave; }
    bool ReadOldData() const { return m_bReadOldData; }

private:
    // The save of a folder; one that does not read (whole) is set aside.
    bool ReadFile(const std::string& folder, CharInfo& info, bool& read);
    void ErrorDataIn(const std::string& folder, bool bDel);
    std::optional<std::string> CopyPath(const std::string& name) const;

    std::string strpersistData;
    std::string strpersistDataOld;
    std::string m_readFolder;
    stage::FileOps& m_ops;
    stage::ChanceSource& m_chance;
    std::int32_t m_nMainVersion = kCurVersion;
    bool m_bCanSave = true;
    bool m_bSaveing = false;
    bool m_bReadOldData = false;
    bool m_bBodyWhole = true;
    std::vector<std::uint8_t> m_byServerData;
    std::unique_ptr<CharInfo> m_pTempCharInfo;
};
