#pragma once

// What the other features need of the arena.
namespace sandbox {

class Player;

// The graded battles that a player has fought, and won, as their profile shows them.
struct ArenaTally {
    int battles = 0;
    int wins = 0;
};
ArenaTally arenaTallyOf(const Player& player);

// The grade that a simulated player of that level holds.
int arenaGradeOfLevel(int level);

}  // namespace sandbox
