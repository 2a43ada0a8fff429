#pragma once

#include <string>

#include "data/player/Statistics.h"

/// The account that this device keeps in the settings store. Both texts are empty at first.
namespace storedAccount {

std::string name();
void setName(const std::string& name);
/// As passwordDigest() gives it.
std::string password();
void setPassword(const std::string& digest);

/// Reports how far the player has come, but only while the device has no account.
void reportIfNew(NewerLoginPhase phase);

}  // namespace storedAccount

/// Drops what the store channel said of the player, so that the next login asks it again.
void forgetChannelAccount();
