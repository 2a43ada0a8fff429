#pragma once

#include <initializer_list>

#include "base/Json.h"

class PropMes;

// What the models of the smithy and of the two workshops do alike.

void requestHole(const PropMes* equipment);
void requestGemSetting(const PropMes* equipment, int hole, const PropMes* gem);
void requestGemRemoval(const PropMes* equipment, int hole);

/// The records of those that are not null; null when none is given.
json::Value recordsOf(std::initializer_list<const PropMes*> items);

/// Puts the item under that key of an answer into the bag. An absent key changes nothing.
void storeItem(const json::Value& answer, const char* key);
/// The same for what is left of a stack, after reporting how much of it was used.
void storeRemainder(const json::Value& record);
/// Takes on the new total that an answer gives in "currency" and "cur_val".
void storeNewBalance(const json::Value& answer);
