#pragma once
// The battle core as the logic hub drives it: set up once with the formula
// texts by formula id, stepped every frame with the engine's time, and asked
// whether the last fight is over. The battle subsystem installs its own core
// through the hub's factory slot (GameLogicHost::MakeFight); until then the
// stand-in below only keeps what it was given.

#include <cstdint>
#include <map>
#include <string>

class FightCore {
public:
    virtual ~FightCore() = default;
    virtual void Init(const std::map<std::int32_t, std::string>& formulas) = 0;
    virtual void Update(float fTime, float fDTime) = 0;
    virtual bool IsFightOver() const = 0;
};

class FightCoreStandIn : public FightCore {
public:
    void Init(const std::map<std::int32_t, std::string>& formulas) override {
        ++initCount;
        this->formulas = formulas;
    }
    void Update(float fTime, float fDTime) override {
        ++updateCount;
        lastTime = fTime;
        lastDelta = fDTime;
    }
    bool IsFightOver() const override { return true; }

    int initCount = 0;
    int updateCount = 0;
    float lastTime = 0.0f;
    float lastDelta = 0.0f;
    std::map<std::int32_t, std::string> formulas;
};
