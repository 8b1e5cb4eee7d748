#pragma once
// What the hooks of the test table CRulesTable were called with, in order.

#include <string>
#include <vector>

std::vector<std::string>& RulesHookCalls();
