/*
 * Builds a widget tree from a JSON layout. loadLayout() takes the parsed file from a cache, or
 * parses it, and holds the listed sheets before readTree() starts. For each JSON object
 * readOwnKeys() picks the maker by "type", readCommonKeys() sets what widgets have in common, and
 * the children follow recursively. The widgets share one SheetHold, which lets go of the sheets
 * when its last user is gone.
 */
#include "engine/ui/LayoutFile.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/ui/JsonView.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

/// By full path, so that a file found on a new search path is read afresh.
std::map<std::string, std::shared_ptr<const Json::Value>>& parsedFiles() {
    static std::map<std::string, std::shared_ptr<const Json::Value>> files;
    return files;
}

// Keeps a layout's sheets loaded while any widget built from it, or cloned from one, lives.
class SheetHold : public Object {
public:
    explicit SheetHold(JsonView sheets) {
        for (const JsonView sheet : sheets.elements()) {
            // A hold of 0 is not recorded, so the destructor releases just the holds that were
            // obtained.
            if (const std::uint64_t hold = FrameCache::instance().holdSheet(sheet.text())) {
                m_holds.emplace_back(sheet.text(), hold);
            }
        }
    }

    ~SheetHold() override {
        for (const auto& [sheet, hold] : m_holds) FrameCache::instance().releaseSheet(sheet, hold);
    }

    bool holdsAny() const { return !m_holds.empty(); }

private:
    // Sheet name and hold number; releasing needs both.
    std::vector<std::pair<std::string, std::uint64_t>> m_holds;
};

std::optional<Insets> readInsets(JsonView json) {
    // No insets at all differs from insets of zero: the caller can then leave the picture's
    // setting alone or clear it. A short list is filled with zeros, so [4, 6] gives 4, 6, 0, 0.
    if (!json) return std::nullopt;
    return Insets{json.at(0).number(), json.at(1).number(), json.at(2).number(), json.at(3).number()};
}

TextStyle readTextStyle(JsonView json) {
    TextStyle style;
    style.font = json["font"].text();
    style.fontSize = json["fontSize"].number(TextStyle::DefaultFontSize);
    // Set only when present, so that the style's own default width survives; the outline colour
    // and the alignments work the same way.
    if (json["outline"]) style.outlineWidth = json["outline"].number();
    if (const auto color = json["outlineColor"].color()) style.outlineColor = color->rgb();
    style.area = json["area"].size();
    style.maxWidth = json["maxWidth"].number();

    const std::string align = json["align"].text();
    if (align == "center") style.align = Align::Center;
    if (align == "right") style.align = Align::Right;
    const std::string verticalAlign = json["valign"].text();
    if (verticalAlign == "center") style.verticalAlign = VerticalAlign::Center;
    if (verticalAlign == "bottom") style.verticalAlign = VerticalAlign::Bottom;
    return style;
}

// Without "size" setSize() is not called at all. This matters for images, which stop following
// their picture's size once one is given.
template <class T>
T* readSized(JsonView json) {
    T* widget = make<T>();
    if (json["size"]) widget->setSize(json["size"].size());
    return widget;
}

template <class T>
T* readPanel(JsonView json) {
    T* panel = readSized<T>(json);
    if (const auto color = json["background"].color()) panel->setBackgroundColor(*color);
    if (json["picture"]) panel->setBackgroundPicture(json["picture"].text(), readInsets(json["insets"]));
    // The fallback is the panel's present state, so a type that clips from the start goes on
    // clipping unless the file says otherwise.
    panel->setClipping(json["clip"].flag(panel->isClipping()));
    return panel;
}

template <class T>
T* readImage(JsonView json) {
    T* image = readSized<T>(json);
    image->setPicture(json["picture"].text());
    // An image without "insets" keeps those it was made with.
    if (const auto insets = readInsets(json["insets"])) image->setInsets(*insets);
    image->setFlippedX(json["flipX"].flag());
    image->setFlippedY(json["flipY"].flag());
    return image;
}

template <class T>
T* readLabel(JsonView json) {
    T* label = make<T>();
    label->setStyle(readTextStyle(json));
    // For a Label both keys end up in the style's area, so "area" wins and "size" is just a
    // substitute. It comes after setStyle(), which would overwrite it.
    if (json["size"] && !json["area"]) label->setSize(json["size"].size());
    if (const auto color = json["textColor"].color()) label->setColor(color->rgb());
    label->setText(json["text"].text());
    return label;
}

Widget* readButton(JsonView json) {
    auto* button = readImage<Button>(json);
    // An absent "pressed" reads as "", which differs from a named normal picture, so the pressed
    // picture is then set to "".
    if (json["pressed"].text() != button->pictureName()) button->setPressedPicture(json["pressed"].text());
    button->setDisabledPicture(json["disabled"].text());
    button->setZoomsWhenPressed(json["zoom"].flag());
    button->setTextStyle(readTextStyle(json));
    button->setText(json["text"].text());
    button->setTextOffset(json["textOffset"].point());
    if (const auto color = json["textColor"].color()) button->setTextColor(color->rgb());
    return button;
}

Widget* readCheckBox(JsonView json) {
    auto* checkBox = readImage<CheckBox>(json);
    checkBox->setMarkPicture(json["mark"].text());
    checkBox->setSelected(json["selected"].flag());
    return checkBox;
}

Widget* readBar(JsonView json) {
    auto* bar = readImage<LoadingBar>(json);
    // Without "percent" the bar stays at its initial 100; a value such as 130 is held to 100 by
    // the setter.
    bar->setPercent(json["percent"].integer(bar->percent()));
    bar->setFillsFromRight(json["fromRight"].flag());
    return bar;
}

Widget* readBitmapLabel(JsonView json) {
    return BitmapLabel::create(json["font"].text(), json["text"].text());
}

Widget* readDigits(JsonView json) {
    // The first character of "first" counts. The number 1 is not text and gives '0', just as an
    // absent key does; it has to be written "1".
    return DigitLabel::create(json["picture"].text(), json["cell"].size(), json["text"].text(),
                              json["first"].text("0")[0]);
}

Widget* readField(JsonView json) {
    // The field takes the label keys first, then adds its own.
    auto* field = readLabel<TextField>(json);
    field->setPlaceholder(json["placeholder"].text());
    field->setMaxLength(json["maxLength"].integer());
    field->setPassword(json["password"].flag());
    return field;
}

Widget* readScrollView(JsonView json) {
    auto* view = readPanel<ScrollView>(json);
    const std::string direction = json["direction"].text();
    if (direction == "horizontal") view->setDirection(ScrollView::Direction::Horizontal);
    if (direction == "both") view->setDirection(ScrollView::Direction::Both);
    view->setInnerSize(json["inner"].size());
    view->setBounces(json["bounce"].flag(true));
    return view;
}

Widget* readOwnKeys(JsonView json, const std::string& path) {
    const std::string type = json["type"].text("widget");
    if (type == "layout") return readPanel<Layout>(json);
    if (type == "image") return readImage<ImageView>(json);
    if (type == "label") return readLabel<Label>(json);
    if (type == "button") return readButton(json);
    if (type == "checkbox") return readCheckBox(json);
    if (type == "bar") return readBar(json);
    if (type == "bitmapLabel") return readBitmapLabel(json);
    if (type == "digits") return readDigits(json);
    if (type == "field") return readField(json);
    if (type == "scroll") return readScrollView(json);
    if (type == "pages") return readPanel<PageView>(json);
    // "widget" is a known type and passes silently. An unknown one still gives a plain widget, so
    // its position and children are not lost.
    if (type != "widget") log::warn("The layout \"{}\" has a widget of the unknown type \"{}\"", path, type);
    return readSized<Widget>(json);
}

void readCommonKeys(Widget& widget, JsonView json) {
    widget.setName(json["name"].text());
    widget.setTag(json["tag"].integer(Node::NoTag));
    widget.setZOrder(json["z"].integer());
    widget.setPosition(json["pos"].point());
    // Falls back to the widget's own anchor because panels start at the lower left, unlike other
    // widgets.
    widget.setAnchor(json["anchor"].point(widget.anchor()));
    const float uniformScale = json["scale"].number(1);
    // "scale" may be a number or a pair. 2 is no array, so both coordinates fall back to 2; [2, 3]
    // is no number, so uniformScale is 1 and the pair is read; [2] gives (2, 1).
    const Vec2 scale = json["scale"].point({uniformScale, uniformScale});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(json["rotation"].number());

    // Without "color" the present colour is set again, which preserves a label's "textColor" from
    // readOwnKeys().
    const Color4 color = json["color"].color().value_or(widget.color());
    widget.setColor(color.rgb());
    // "opacity" wins over the colour's alpha: "#ff000080" alone gives 128, but with "opacity" 255
    // the widget is opaque.
    widget.setOpacity(json["opacity"].integer(color.a));
    widget.setVisible(json["visible"].flag(true));
    widget.setEnabled(json["enabled"].flag(true));
    widget.setBright(json["bright"].flag(true));
    // Types that take touches from the start keep doing so when the key is absent.
    widget.setTouchable(json["touchable"].flag(widget.isTouchable()));
}

Widget* readTree(JsonView json, const std::string& path, SheetHold* sheets) {
    Widget* widget = readOwnKeys(json, path);
    readCommonKeys(*widget, json);
    // Given to each widget, not just the root, so a child moved out of the tree still keeps its
    // sheets loaded.
    if (sheets) widget->keepAlive(sheets);

    auto* pageView = dynamic_cast<PageView*>(widget);
    for (const JsonView childJson : json["children"].elements()) {
        Widget* child = readTree(childJson, path, sheets);
        // In a page view the panels become pages; a child of another kind, such as a label, is
        // added as an ordinary child and does not turn with them.
        if (auto* page = pageView ? dynamic_cast<Layout*>(child) : nullptr) {
            pageView->addPage(page);
        } else {
            widget->addChild(child);
        }
    }
    return widget;
}

}  // namespace

Widget* loadLayout(const std::string& path) {
    // A reference to the cache entry, so the assignment below fills the cache. After a failed
    // parse the entry stays null and the next call tries again.
    std::shared_ptr<const Json::Value>& parsed = parsedFiles()[files::resolve(path)];
    if (!parsed) parsed = JsonView::parseFile(path);
    if (!parsed) return Layout::create();

    const JsonView file(*parsed);
    if (!file["root"]) {
        log::warn("The layout \"{}\" has no root", path);
        return Layout::create();
    }
    // The sheets are held before the tree is read, so that their frames can be found when pictures
    // are set. This local reference keeps the hold alive until the widgets have taken theirs.
    const auto sheets = makeRef<SheetHold>(file["sheets"]);
    return readTree(file["root"], path, sheets->holdsAny() ? sheets.get() : nullptr);
}

void purgeLayoutCache() {
    // Widgets already built are unaffected, since they keep no view into the parsed data.
    parsedFiles().clear();
}

}  // namespace engine::ui
