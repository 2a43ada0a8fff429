#pragma once

#include <functional>
#include <string>

/// What the tables need from the code above them.
struct TableHooks {
    /// UserInfo::getSubVersion of the signed-in player.
    std::function<int()> subVersion = [] { return 0; };
    /// BattleModule::addCustomizationBattle, given the text of a scripted battle.
    std::function<void(const std::string&)> addCustomizationBattle = [](const std::string&) {};
};

TableHooks& tableHooks();
