#pragma once
// What a fighter of a client-verified fight needs of the fight core's formula
// data: the skills it fights with and the running state a replay clears. The
// fight core's formula data implements it.

#include <cstdint>

class FormularDataCore {
public:
    virtual ~FormularDataCore() = default;

    // The external skill of an attack type (0 to 3).
    virtual int64_t GetWaiGong(int32_t attackType) const = 0;
    virtual int64_t GetDefSkillID() const = 0;
    virtual int64_t GetDogSkillID() const = 0;
    // Empties the fight data, the statuses and the secret statuses.
    virtual void ClearFightState() = 0;
};
