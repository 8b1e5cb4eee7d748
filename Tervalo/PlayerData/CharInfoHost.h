#pragma once
// Where the character transfer finds the live CharInfo: the main role holds
// it and installs itself here. The base holds none.

class CharInfo;

class CharInfoHost {
public:
    virtual ~CharInfoHost() = default;
    virtual CharInfo* GetCharInfo() { return nullptr; }
};
