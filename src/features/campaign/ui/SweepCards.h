#pragma once

#include "toolkit/Ui.h"

struct CleanStruct;

// The cards of a sweep's result. Each is anchored at its centre and starts its own entrance.

Widget* createPassCard(const CleanStruct& row, int passNumber);
Widget* createTreasureCard(const CleanStruct& row);
Widget* createDressUpCard(const CleanStruct& row);
