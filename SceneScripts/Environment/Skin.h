#pragma once
// The skin class's static set-up: nothing to prepare.

class Skin {
public:
    static void Setup() {}
};
