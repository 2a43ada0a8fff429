#pragma once

// Pop-ups that explain a thing which the player may not own: a prize, a drop, an offer. An unknown id shows nothing.

/// The hero's card, as if it had just been won.
void showHeroInfoPopView(int heroId);

/// The item's details. A fragment shows the item or the hero that it combines into.
void showItemInfoPopView(int itemId);
