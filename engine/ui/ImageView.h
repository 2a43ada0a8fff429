#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that shows a picture: a frame of a loaded sheet, or an image file.
/// It has its picture's size until it is given one; from then on pictures are stretched to that.
class ImageView : public Widget {
public:
    static ImageView* create(const std::string& picture = {});
    static ImageView* createNinePatch(const std::string& picture, Size size);

    ImageView();

    /// The name last given to setPicture().
    const std::string& pictureName() const { return m_pictureName; }
    void setPicture(const std::string& name);
    SpriteFrame* frame() const { return m_picture->frame(); }
    void setFrame(SpriteFrame* frame);

    void setSize(Size size) override;
    /// Goes back to following the picture's size.
    void usePictureSize();
    /// Stretches only the picture's middle, to this size. Insets given before are kept.
    void setNinePatchSize(Size size);
    void setInsets(const Insets& insets) { m_picture->setInsets(insets); }
    /// The same as insets: the part of the present picture that stretches, from its top-left corner.
    void setCenterRect(const Rect& center);

    // Flipping mirrors the picture but not the children.
    bool isFlippedX() const { return m_picture->isFlippedX(); }
    void setFlippedX(bool flipped) { m_picture->setFlippedX(flipped); }
    void setFlippedY(bool flipped) { m_picture->setFlippedY(flipped); }

    std::string_view typeName() const override { return "image"; }
    Sprite* sprite() const override { return m_picture; }

protected:
    const Picture& picture() const { return *m_picture; }

    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    RefPtr<Picture> m_picture;
    std::string m_pictureName;
    bool m_hasOwnSize = false;
};

}  // namespace engine::ui
