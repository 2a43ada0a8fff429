/*
 * Binds handlers to widgets, changes what they show and gives them their small motions. The
 * setters take a plain widget and ask at run time what kind it is. A kind that cannot take the
 * change is left as it was, with a warning in the log.
 */
#include "toolkit/WidgetTools.h"

#include "base/SoundController.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

using namespace engine::actions;

namespace {

void warnOfKind(const Widget& widget, std::string_view wanted) {
    engine::log::warn("The widget \"{}\" is a {}, which has no {}", widget.name(), widget.typeName(), wanted);
}

}  // namespace

void bindTap(Widget* widget, Widget::Handler handler) {
    widget->setTouchable(true);
    widget->onRelease(std::move(handler));
}

void bindClick(Widget* widget, Widget::Handler handler) {
    // Nothing touches the widget after the handler, which may close the view that holds it.
    bindTap(widget, [handler = std::move(handler)](Widget* sender) {
        playClickSound();
        handler(sender);
    });
}

Layout* addCellGrid(Widget* parent) {
    auto* grid = Layout::create();
    grid->setName("cellGrid");
    grid->setDrawsChildrenTogether(true);
    parent->addChild(grid);
    return grid;
}

void playClickSound() {
    playSound("sound_button");
}

void setWidgetText(Widget* widget, std::string text) {
    if (auto* label = dynamic_cast<TextWidget*>(widget)) {
        label->setText(std::move(text));
    } else if (auto* button = dynamic_cast<Button*>(widget)) {
        button->setText(text);
    } else {
        warnOfKind(*widget, "text");
    }
}

void setWidgetImage(Widget* widget, const std::string& picture) {
    if (auto* button = dynamic_cast<Button*>(widget)) {
        button->setPictures(picture);
    } else if (auto* image = dynamic_cast<ImageView*>(widget)) {
        image->setPicture(picture);
    } else {
        warnOfKind(*widget, "picture");
    }
}

void setWidgetPercent(Widget* widget, int percent) {
    if (auto* bar = dynamic_cast<LoadingBar*>(widget)) {
        bar->setPercent(percent);
    } else {
        warnOfKind(*widget, "percentage");
    }
}

void popIn(Node* node, float fromScale) {
    // Set at once, so that the node is not drawn at full size before the first step.
    node->setScale(fromScale);
    node->runAction(sequence({scaleTo(0.15f, 1.05f), scaleTo(0.15f, 1)}));
}

engine::Action* tipMotion(Vec2 destination) {
    // Two pulses of 0.1 s, 0.2 s of rise, 2 s of rest and 0.3 s of fade make 2.7 s. The motion
    // ends with the fade and removes nothing: whoever runs it must take the node away.
    return sequence({scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), moveTo(0.2f, destination), delay(2), fadeOut(0.3f)});
}
