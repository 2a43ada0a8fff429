#pragma once

#include <string>

namespace engine::ui {

class Widget;

/// Builds the widget tree of a layout file (docs/formats/layout.md) and loads the sheets that it lists.
/// A file is parsed once. Never null: a missing or damaged file is logged and gives an empty panel.
Widget* loadLayout(const std::string& path);

/// Forgets the parsed files.
void purgeLayoutCache();

}  // namespace engine::ui
