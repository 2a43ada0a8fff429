#pragma once

#include <string>

// 0 to kTopArenaGrade: five tiers of five steps, then the top.
using ArenaGrade = int;
constexpr ArenaGrade kTopArenaGrade = 25;

// The picture of the grade's tier and the picture of its step. Always true.
bool getAreanRank(ArenaGrade grade, std::string& big, std::string& small);
// The same for the next grade; the top grade has itself next.
bool getAreanNextRank(ArenaGrade grade, std::string& big, std::string& small);
// The tier and the step, both from 0.
void getAreanRankPos(ArenaGrade grade, int& big, int& small);
