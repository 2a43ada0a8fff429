#pragma once

#include <string>

// What the points of an attribute are worth in a fight. Each curve is straight up to 5000 points, then flattens.

/// Of defence, dodge, critical strike and tenacity: 50 at 5000 points, and never quite 100.
float ratePercent(unsigned points);
/// From 1 without any speed towards 5.
float attacksPerSecond(unsigned speed);

/// The two as the attribute panels print them: "12%" and "1.4/s".
std::string rateText(unsigned points);
std::string attackSpeedText(unsigned speed);
