#pragma once

#include <optional>
#include <string_view>

#include "engine/io/Image.h"

/// A quick reader for the PNG files that the game ships: eight bits a sample, RGB or RGBA, not interlaced, with no
/// transparent colour. Every art sheet is one, and a module decodes its sheets each time it opens, so this one pass
/// has to be cheap: it inflates the picture data straight into the pixels and undoes the row filters there.
/// Anything else goes to SDL_image.
namespace engine::png {

/// Whether `decode` takes a file of this header. It says nothing of the data after it.
bool isPlain(std::string_view bytes);

/// The pixels of a plain PNG, or nothing when it is not one, is damaged, or has a chunk that changes its pixels.
std::optional<Image> decode(std::string_view bytes);

}  // namespace engine::png
