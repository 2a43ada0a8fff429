// Wires the bag, the smithy and the workshop.

#include "app/wiring/Features.h"

void wireEquipment() {}
