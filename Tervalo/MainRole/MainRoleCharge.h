#pragma once
// The publisher SDK's synced charges as the main role takes them.

namespace mainrolecharge {

// Fills FennicRows.chargeSynced with the main role's order
// operations: a pay type other than 0 resets its order wait, 0 records the
// order, whose id must be a whole number; without a main role nothing is done.
void Install();

}  // namespace mainrolecharge
