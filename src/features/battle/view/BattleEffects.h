#pragma once

#include <string>
#include <string_view>

#include "toolkit/Ui.h"

/// The path of one of the battle screen's own files.
std::string battleFile(std::string_view name);

/// A playing skeleton. `stem` is its file's path without the extension; the skeleton is named like the file. Its data
/// and its sheet are released at once, so that they last only as long as the node.
Skeleton* makeEffect(const std::string& stem, Vec2 position, int movement = 0);

ImageView* addImage(Node* parent, const std::string& picture, Vec2 position = {}, int zOrder = 0);
