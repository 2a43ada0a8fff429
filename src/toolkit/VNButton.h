#pragma once

#include "toolkit/Ui.h"

/// A sprite button, centred on its position, that needs no widget layer. It may carry a text.
class VNButton : public Node {
public:
    using Handler = Callback<VNButton*>;

    /// With no pressed frame, the normal one grows while pressed.
    static VNButton* create(const std::string& normalFrame, const std::string& pressedFrame, Handler handler);
    static VNButton* create(const std::string& normalFrame, const std::string& pressedFrame, Handler handler,
                            const std::string& text, float fontSize, std::string fontName);
    static VNButton* createWithFiles(const std::string& normalFile, const std::string& pressedFile, Handler handler);

    VNButton(Sprite* normal, Sprite* pressed, Handler handler);

    /// These do nothing on a button without a text.
    void setTextString(const std::string& text);
    void setTextSize(float size);
    void setTextFontName(std::string name);

private:
    RefPtr<TextNode> m_label;
};
