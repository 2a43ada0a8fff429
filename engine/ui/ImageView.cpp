/*
 * Shows one picture stretched over the widget's bounds. A flag records whether the size was given
 * from outside or follows the picture, and each change of frame consults it.
 */
#include "engine/ui/ImageView.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& picture) {
    auto* image = make<ImageView>();
    image->setPicture(picture);
    return image;
}

ImageView* ImageView::createNinePatch(const std::string& picture, Size size) {
    ImageView* image = create(picture);
    image->setNinePatchSize(size);
    return image;
}

ImageView::ImageView() : m_picture(makeRef<Picture>()) {}

void ImageView::setPicture(const std::string& name) {
    setFrame(findPicture(name));
    m_pictureName = name;
}

void ImageView::setFrame(SpriteFrame* frame) {
    m_picture->setFrame(frame);
    if (!m_hasOwnSize) usePictureSize();
}

void ImageView::setSize(Size size) {
    m_hasOwnSize = true;
    // Goes to the base class, since usePictureSize() must be able to set a size without marking it
    // as given.
    Widget::setSize(size);
}

void ImageView::usePictureSize() {
    m_hasOwnSize = false;
    // The view's own setSize() would raise the flag again. Without a frame the size becomes zero.
    Widget::setSize(frame() ? frame()->size() : Size{});
}

void ImageView::setNinePatchSize(Size size) {
    if (!m_picture->insets()) setInsets({});
    setSize(size);
}

void ImageView::setCenterRect(const Rect& center) {
    // The insets are measured from the present frame, so a picture has to be set first.
    if (!frame()) return;
    const Size whole = frame()->size();
    // In a 100 by 60 picture, a centre at (20, 10) of 50 by 30 gives 20, 10, 30, 20. A centre
    // reaching past the picture gives 0 there, not a negative inset.
    setInsets({center.minX(), center.minY(), std::max(whole.width - center.maxX(), 0.0F),
               std::max(whole.height - center.maxY(), 0.0F)});
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    m_picture->drawIn(renderer, state, localBounds());
}

void ImageView::copyFrom(const Widget& source) {
    Widget::copyFrom(source);
    const auto& image = static_cast<const ImageView&>(source);
    m_picture->copyFrom(*image.m_picture);
    m_pictureName = image.m_pictureName;
    m_hasOwnSize = image.m_hasOwnSize;
}

}  // namespace engine::ui
