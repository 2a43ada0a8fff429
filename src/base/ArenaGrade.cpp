/*
 * Splits an arena grade into tier and step and builds picture names from them. Grade 13 is tier 2,
 * step 3, which gives arean_pvplevel2.png and arean_pvpinnerlevel4.png.
 */
#include "base/ArenaGrade.h"

#include "base/Format.h"

namespace {

constexpr int kStepsPerTier = 5;

}  // namespace

bool getAreanRank(ArenaGrade grade, std::string& big, std::string& small) {
    int tier = 0;
    int step = 0;
    getAreanRankPos(grade, tier, step);
    big = formatText("arean_pvplevel%d.png", tier);
    small = formatText("arean_pvpinnerlevel%d.png", step + 1);
    return true;
}

bool getAreanNextRank(ArenaGrade grade, std::string& big, std::string& small) {
    return getAreanRank(grade < kTopArenaGrade ? grade + 1 : grade, big, small);
}

void getAreanRankPos(ArenaGrade grade, int& big, int& small) {
    big = grade / kStepsPerTier;
    // The top grade needs its own case: 25 % 5 would give step 0, but it must show step 5, picture
    // 6.
    small = grade == kTopArenaGrade ? kStepsPerTier : grade % kStepsPerTier;
}
