#pragma once

#include "toolkit/Ui.h"

/// Shows the hero's card picture, hung from the middle of its head so that a window on the card frames the face.
/// `lift` moves that point down the picture, as a share of its height.
void showCardPicture(ImageView* view, int heroId, float lift = 0);
