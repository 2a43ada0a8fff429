#pragma once

#include <string>

#include "toolkit/Ui.h"

// Small steps that the campaign's screens share.

// Each adds a new child at that place and returns it.
ImageView* addImage(Node* parent, const std::string& picture, Vec2 position = {}, Vec2 anchor = anchors::Center);
Skeleton* addSkeleton(Node* parent, const std::string& name, Vec2 position = {}, int zOrder = 0);

// Loads a monster's or a hero's head, which stays until ResourceManager drops it, and returns the name of its frame.
const std::string& loadHead(const std::string& file);
std::string headPath(const std::string& file);
