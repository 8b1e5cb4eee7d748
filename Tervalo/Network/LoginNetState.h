#pragma once
// The login's server-data flag: set when the local save failed its digest
// check, so that the blocks which read data from the file take the
// server's record alone. The login handlers own it; the save sets it and
// the blocks read it.

class LoginNetState {
public:
    static bool UseServerData() { return Flag(); }
    static void SetUseServerData(bool bUse) { Flag() = bUse; }

private:
    static bool& Flag() {
        static bool m_bUseServerData = false;
        return m_bUseServerData;
    }
};
