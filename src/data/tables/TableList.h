#pragma once

#include <vector>

class BaseConfigManager;

/// The tables that load at login, in their order.
std::vector<BaseConfigManager*> loginTables();

/// The tables that a screen loads for itself.
std::vector<BaseConfigManager*> screenTables();

/// The table of one step of the frame-by-frame load; null for the steps that load none.
BaseConfigManager* tableAtStep(int step);
inline constexpr int kLastTableStep = 45;

/// The texts and every table at once, for a program that has no screens to do it.
void loadAllTables();
