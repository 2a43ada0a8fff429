#pragma once

#include <string>

#include "toolkit/Ui.h"

// What the guide's board and the story panel have in common.

/// The bobbing arrow that invites a tap. Its files stay loaded.
Skeleton* createNextArrow();
/// Shows a hero's card, small and anchored just under the face, for a frame that clips the rest away.
void showHeroHead(ImageView* view, int heroId);
/// Plays a line in place of every effect that is playing, and returns its id. Without a key nothing changes.
unsigned speak(const std::string& soundKey);
