#pragma once
// The user-string key under which each kind stores its creature's uid, as
// decimal text, on the creature's model; a picked scene object is traced
// back to its creature by parsing it.

class CreatureUserString {
public:
    static constexpr const char* LogicModelID = "LogicModelID";
};
