#pragma once
// The game's composition: every seam's answer that the game installs at
// start-up, from the game flow (GameServices::Install) up through the scene
// scripts, and the table of every seam (SeamRegistry).
// The root script runs it when it is created; `tervalo --seams` and the
// composed-game test run the same.

class GameComposition {
public:
    static void Install();
};
