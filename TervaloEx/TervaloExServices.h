#pragma once
// Installs the game's answers into the seams of this layer once at
// start-up, right after GameServices::Install: the cut scenes' host.

class TervaloExServices {
public:
    static void Install();
};
