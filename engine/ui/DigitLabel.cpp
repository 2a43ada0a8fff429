/*
 * Turns a strip picture into a bitmap font, which the inherited label code uses for its text.
 */
#include "engine/ui/DigitLabel.h"

#include "engine/ui/Picture.h"
#include "engine/ui/text/BitmapFont.h"

namespace engine::ui {

DigitLabel* DigitLabel::create() {
    return make<DigitLabel>();
}

DigitLabel* DigitLabel::create(const std::string& picture, Size cell, std::string text, char first) {
    DigitLabel* label = create();
    label->setStrip(picture, cell, first);
    label->setText(std::move(text));
    return label;
}

void DigitLabel::setStrip(const std::string& picture, Size cell, char first) {
    // The cast keeps a character code above 127 from turning negative where char is signed.
    setFont(BitmapFont::cutStrip(findPicture(picture), cell, static_cast<unsigned char>(first)));
}

}  // namespace engine::ui
