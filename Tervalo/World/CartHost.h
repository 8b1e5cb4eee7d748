#pragma once
// What the escort-cart data and messages ask of the cart screens: the creation
// screen's two panels and the escort map's detail
// panel and speed-up animation. The base does nothing (the creation screen
// counts as hidden); the game installs the screens' answer (CartHostSlot::Set),
// tests a recording double.

#include "Utilites/Core/HostSlot.h"

class CartHost {
public:
    virtual ~CartHost() = default;

    // CartCreateLogic.ShowCreate: the creation panel shown (it re-reads the
    // quality and the raise counters) or the screen hidden.
    virtual void ShowCreate(bool /*bShow*/) {}
    // CartCreateLogic.ShowLook: the detail panel of the own cart shown and
    // refreshed, or the screen hidden.
    virtual void ShowLook(bool /*bShow*/) {}
    // The creation screen is visible.
    virtual bool IsCreateVisible() { return false; }
    // CartLogic.SetCartShowVisable: the escort map's detail panel.
    virtual void SetCartShowVisable(bool /*bShow*/) {}
    // CartLogic.StartPlayAddSpeedAnim: the own cart's bar runs to its new value.
    virtual void StartPlayAddSpeedAnim() {}
};

using CartHostSlot = HostSlot<CartHost>;
