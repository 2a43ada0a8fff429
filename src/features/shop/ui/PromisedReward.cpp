/*
 * Turns an id, a count and a hero flag into the name, colour, icon, picture or framed widget that
 * a pop-up shows. The hero flag picks the table: heroes are looked up in HeroConfigManager, items
 * in EquipmentsConfigManager, so an id means nothing without it. The widget makers build on the
 * lookups, as makeFrame does on makeIcon and makeNameLabel on name and nameColour. The free
 * functions below fit, label and animate widgets of any origin.
 */
#include "features/shop/ui/PromisedReward.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/action/Actions.h"
#include "features/common/ui/InfoPopups.h"
#include "toolkit/WidgetTools.h"

namespace {

const EquipmentsConfigManager& items() {
    return *EquipmentsConfigManager::getInstance();
}

const HeroConfigManager& heroes() {
    return *HeroConfigManager::getInstance();
}

}  // namespace

std::string PromisedReward::name() const {
    return isHero ? heroes().getNameByID(id) : items().getNameByID(id);
}

int PromisedReward::quality() const {
    return isHero ? heroes().getQualityByID(id) : items().getQualityByID(id);
}

Color3 PromisedReward::nameColour() const {
    // Qualities count from 1 and the colours from 0, so quality 3 takes colour 2.
    return TextColour::getColour(quality() - 1);
}

std::string PromisedReward::qualityEdge() const {
    return formatText("equipmentBack%d.png", quality());
}

void PromisedReward::showInfo() const {
    isHero ? showHeroInfoPopView(id) : showItemInfoPopView(id);
}

ImageView* PromisedReward::makeIcon(float headScale) const {
    if (!isHero) {
        const int duration = items().getTimeDurationByID(id);
        return PropMes::create(json::object({{"id", id}, {"overlap_count", count}, {"duration", duration}}))->getIcon();
    }
    ImageView* head = heroes().getHeroIconByID(id);
    head->setScale(headScale);
    return head;
}

ImageView* PromisedReward::makePicture(float headScale) const {
    if (!isHero) return ImageView::create(items().getIconNameByID(id));

    ImageView* head = ImageView::create();
    heroes().setHeroIconForImageViewWithFrame(head, id, false);
    head->setScale(headScale);
    return head;
}

ImageView* PromisedReward::makeFrame() const {
    ImageView* frame = ImageView::create("common_itemBackFrame.png");
    frame->setTag(id);
    frame->addChild(makeIcon());
    // The tap handler keeps its own copy of the reward, because the frame can outlive the object
    // that made it.
    bindTap(frame, [reward = *this] { reward.showInfo(); });
    return frame;
}

Label* PromisedReward::makeNameLabel(float fontSize) const {
    Label* label = Label::create(name(), fontSize);
    label->setColor(nameColour());
    return label;
}

void shrinkToWidth(Widget* widget, float width) {
    // A widget 200 wide gets scale 0.5 for a width of 100; one that already fits keeps its scale
    // and is not enlarged.
    if (widget->size().width > width) widget->setScale(width / widget->size().width);
}

void addCornerText(Widget* frame, const std::string& font, const std::string& text, float inset) {
    const Size size = frame->size();
    // Positions count from the frame's centre: a frame of 80 by 80 with inset 5 gives (35, -35).
    // The anchor {1, 0} puts the label's own lower right corner there, so longer text grows to the
    // left.
    addAt(frame, BitmapLabel::create(font, text), {size.width / 2 - inset, inset - size.height / 2}, {1, 0});
}

void addCornerCount(Widget* frame, int count, float inset) {
    addCornerText(frame, "res/CommonUI/common_totalNum.fnt", std::to_string(count), inset);
}

void springOpen(Widget* window) {
    using namespace engine::actions;
    window->setScale(0.1f);
    window->runAction(spawn({easeElasticOut(scaleTo(0.5f, 1), 0.7f), fadeIn(0.1f)}));
}
