#pragma once
// The main role's timed statuses and buffs. The role makes it empty; the
// status list and its updates fill it in with the statuses themselves.

class CMainRoleStatus {
public:
    // The walking-speed change of the running statuses.
    float m_fBuff_MoveSpeed = 0.0f;
};
