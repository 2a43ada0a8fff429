#pragma once

#include <string>

#include "toolkit/Ui.h"

// Small things that screens do to widgets. Screen and Panel offer the same by name.

/// Makes the widget touchable and calls the handler, which takes the widget or nothing, on every release.
void bindTap(Widget* widget, Widget::Handler handler);
/// The same, with the button sound first.
void bindClick(Widget* widget, Widget::Handler handler);
void playClickSound();

/// For any kind of label, and a button's title.
void setWidgetText(Widget* widget, std::string text);
/// For an image, a bar or a button; a button's pressed look follows. The name is a frame's or a file's.
void setWidgetImage(Widget* widget, const std::string& picture);
void setWidgetPercent(Widget* widget, int percent);

/// A layer in `parent`'s space for a grid of like cells, which it draws together: a call for each kind of picture in
/// them. Where two cells overlap, what lies on one may show over the rim of the other. Whatever must cover a cell, such
/// as a tick, goes beside the layer, not into it.
Layout* addCellGrid(Widget* parent);

/// Grows from a speck, a little too far, and settles, in 0.3 s.
void popIn(Node* node, float fromScale = 0.1f);
/// The motion of every tip: a pulse, a rise to `destination`, two seconds to read it, and a fade.
engine::Action* tipMotion(Vec2 destination);
