#pragma once

#include <string>

#include "toolkit/Ui.h"

// An item or a hero that a pop-up promises, and the widgets that show it.
struct PromisedReward {
    static constexpr float kIconWidth = 76;
    // Brings a hero's head to the size of an item.
    static constexpr float kHeadScale = 0.5f;

    int id = 0;
    int count = 1;
    bool isHero = false;

    std::string name() const;
    int quality() const;
    Color3 nameColour() const;
    // The picture of the edge that goes with its quality.
    std::string qualityEdge() const;
    void showInfo() const;

    // With the edge of its quality, and an item's count.
    ImageView* makeIcon(float headScale = kHeadScale) const;
    // Without either.
    ImageView* makePicture(float headScale = kHeadScale) const;
    // The icon in an item frame, tagged with the id; a tap shows its details.
    ImageView* makeFrame() const;
    // In the colour of its quality.
    Label* makeNameLabel(float fontSize) const;
};

void shrinkToWidth(Widget* widget, float width);
// Adds the child and returns it.
template <class T>
T* addAt(Node* parent, T* child, Vec2 position, Vec2 anchor = anchors::Center) {
    child->setAnchor(anchor);
    child->setPosition(position);
    parent->addChild(child);
    return child;
}
// Adds a bitmap-font label just inside the frame's lower right corner.
void addCornerText(Widget* frame, const std::string& font, const std::string& text, float inset);
void addCornerCount(Widget* frame, int count, float inset);
// How the shop's small windows open: from a speck, with a wobble.
void springOpen(Widget* window);
