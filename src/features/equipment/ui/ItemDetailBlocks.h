#pragma once

#include "toolkit/Ui.h"

class PropMes;
struct EquipmentsConfig;

// What scrolls in the item detail pop-up.

/// From the top: attributes, skills, gem holes, suit, special attributes, description.
void listEquipmentDetails(ScrollView* view, const PropMes& item, const EquipmentsConfig& config);
/// The description, and the time that is left of it.
void listPropDetails(ScrollView* view, const PropMes& item, const EquipmentsConfig& config);
void listChestContents(ScrollView* view, const EquipmentsConfig& config);
