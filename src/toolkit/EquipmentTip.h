#pragma once

#include "toolkit/Ui.h"

class PropMes;
struct AttributeEntry;
struct EquipmentsConfig;

/// The attributes of a piece of equipment just found, in two columns. It rises beneath the tip that names the piece,
/// and removes itself.
class EquipmentTip : public WidgetLayer {
public:
    static EquipmentTip* create(const PropMes& item, const EquipmentsConfig& config);

    explicit EquipmentTip(const std::vector<AttributeEntry>& attributes);
};
