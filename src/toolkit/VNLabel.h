#pragma once

#include <json/forwards.h>

#include "toolkit/Ui.h"
#include "toolkit/VNColorText.h"

/// A text in which every character has a colour of its own, wrapped at any character and after a line feed.
/// Indices count UTF-16 units, as the colour ranges in the tables do.
class VNLabel : public Widget {
public:
    struct Range {
        int location = 0;
        int length = 0;

        bool operator==(const Range&) const = default;
    };

    static VNLabel* create();
    static VNLabel* create(const std::string& text);
    static VNLabel* create(const std::vector<VNColorText>& pieces);

    VNLabel();

    // Text
    void setText(const std::string& text, Color3 color);
    void addText(const std::string& text, Color3 color);
    void addTextWithLastColor(const std::string& text);
    void insertText(const std::string& text, Color3 color, int index);
    /// Overwrites the glyphs from `index` on, in their colours and places. What does not fit is dropped.
    void replaceText(const std::string& text, int index);
    const std::string& text() const override { return m_text; }
    int getLength() const { return static_cast<int>(m_glyphs.size()); }
    std::string getStringValueByIndex(int index) const;
    /// The first place that spells the text; (0, 0) when there is none.
    Range getRangeByString(const std::string& text) const;

    // Layout
    /// 0 means one line. A width too small for the first glyph turns into 0.
    float getFitWidth() const { return m_fitWidth; }
    void setFitWidth(float width);
    /// On: a word that does not fit goes to the next line whole. Call it before adding text.
    void setKeepsWordsWhole(bool keeps) { m_keepsWordsWhole = keeps; }
    float getLineInset() const { return m_lineInset; }
    void setLineInset(float gap);
    float getTextInset() const { return m_textInset; }
    void setTextInset(float gap);
    const std::string& getFontName() const { return m_fontName; }
    void setFont(std::string name);
    float getFontSize() const { return m_fontSize; }
    /// Does not lay the text out again: call it before adding text.
    void setFontSize(float size);
    void reloadView();

    // Colour
    /// Colours the glyphs that there are now.
    void setColor(Color3 color) { setColorForText(color, 0, getLength()); }
    void setColorForText(Color3 color, int from, int count);
    /// An array of {"r", "g", "b", "loc", "len"}.
    void setColorWithJson(const Json::Value& ranges);
    Color3 getColorByTextIndex(int index) const;

    /// Null when there is no such glyph.
    TextNode* glyph(int index) const;

    std::string_view typeName() const override { return "colorLabel"; }

private:
    void placeGlyphs();
    /// The room that the glyph needs on its line, with the rest of its word if that is kept whole.
    float widthToFit(std::size_t index) const;
    void collectText();

    std::vector<RefPtr<TextNode>> m_glyphs;
    std::string m_text;
    float m_fitWidth = 0;
    bool m_keepsWordsWhole = false;
    float m_lineInset = 0;
    float m_textInset = 0;
    std::string m_fontName;
    float m_fontSize = engine::ui::TextStyle::DefaultFontSize;
};
