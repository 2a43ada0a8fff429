#pragma once

// What the other features need of the arena.
namespace sandbox {

// The grade that a simulated player of that level holds.
int arenaGradeOfLevel(int level);

}  // namespace sandbox
