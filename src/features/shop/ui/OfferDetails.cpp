/*
 * Fills the shop's detail area for a chosen offer, or with a greeting when there is only a text to
 * show. Details are stacked in a Column from the bottom up, so sections, and the lists within
 * them, are added in reverse reading order. Column::show() comes last because it sizes the view to
 * the finished height. The functions only add widgets; removing earlier ones is left to the
 * caller.
 */
#include "features/shop/ui/OfferDetails.h"

#include <ranges>

#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/DropListConfigManager.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/shop/model/ShopItem.h"
#include "features/shop/ui/PromisedReward.h"

namespace {

constexpr float kMargin = 10;
constexpr float kFontSize = 20;
constexpr float kNameFontSize = 22;
constexpr float kWelcomeFontSize = 26;
constexpr float kContentScale = 0.7f;
constexpr float kContentHeadScale = 0.4f;
constexpr Color3 kHeadingColour{97, 120, 154};
constexpr Vec2 kLowerLeft{0, 0};
constexpr Vec2 kLeft{0, 0.5f};

// Entries stacked from the bottom up.
class Column {
public:
    explicit Column(ScrollView* view) : m_view(view) {}

    // m_top is the height used so far, with a margin below each entry. Entries 20 and 30 high lie
    // at y 10 and 40, and the column then ends at 70.
    void add(Widget* entry, float height) {
        addAt(m_entries, entry, {kMargin, m_top + kMargin}, kLowerLeft);
        m_top += kMargin + height;
    }

    void addText(const std::string& text, Color3 colour) {
        Label* label = Label::create(text, kFontSize);
        // The height of 0 lets the text wrap to as many lines as it needs, so size() is read only
        // after this call.
        label->setArea({m_view->size().width - 2 * kMargin, 0});
        label->setColor(colour);
        add(label, label->size().height);
    }

    void addText(const std::string& text, TextColour::COLOR_NAME colour) {
        addText(text, TextColour::getColour(colour));
    }

    // A short column goes to the top of the view.
    void show() {
        m_view->setInnerSize({m_view->size().width, m_top});
        // If the view's inner height is larger than the column, the difference lifts the entries:
        // 400 against 250 puts them at y 150.
        addAt(m_view, m_entries, {0, m_view->innerSize().height - m_top}, kLowerLeft);
        m_view->scrollToTop();
    }

private:
    ScrollView* m_view;
    Layout* m_entries = Layout::create();
    float m_top = 0;
};

void addDuration(Column& column, const EquipmentsConfig& item) {
    if (item.timeDuration <= 0) return;

    const bool isRod = item.abylityType == AbilityType::FishingRod;
    column.addText(localized(isRod ? "shop_fishDuration" : "shop_timeDuration", item.timeDuration), TextColour::BLUE);
    // Posted while the details are being built, and only for a rod that has a duration.
    if (isRod) post(Event::GuideShopItemPressed);
}

void addSkills(Column& column, const EquipmentsConfig& item) {
    // Walked backwards, so that the first skill ends up on top.
    for (const SkillDescribe& skill : item.skills | std::views::reverse) {
        if (!skill.description.empty()) column.addText(skill.description, TextColour::ORANGE);
    }
}

void addAttributes(Column& column, const EquipmentsConfig& item, unsigned seed) {
    const auto* attributes = EquipmentsAttributeConfigManager::getInstance()->getConfigByID(item.propertyId);
    if (!attributes) return;

    // The line breaks at the end are stripped below, as they would add empty lines to the label's
    // height.
    std::string lines = attributes->getAttrString(seed, 0, -1, 1);
    while (lines.ends_with('\n')) lines.pop_back();
    column.addText(lines, TextColour::WHITE);
    // Added after its lines in order to stand above them.
    column.addText(localized("jichushuxing"), kHeadingColour);
}

Widget* contentRow(const PromisedReward& content) {
    constexpr Vec2 kIconCentre{PromisedReward::kIconWidth / 2, PromisedReward::kIconWidth / 2};
    Layout* row = Layout::create();
    row->setScale(kContentScale);
    // The order of adding sets what covers what: a hero's back frame goes under the picture, an
    // item's quality edge over it.
    if (content.isHero) addAt(row, ImageView::create("common_itemBackFrame.png"), kIconCentre);
    addAt(row, content.makePicture(kContentHeadScale), kIconCentre);
    if (!content.isHero) addAt(row, ImageView::create(content.qualityEdge()), kIconCentre);
    // Dividing by the row's scale cancels it: 20 / 0.7 is about 28.6, which appears as 20 again,
    // like the other texts.
    addAt(row, content.makeNameLabel(kFontSize / kContentScale), {PromisedReward::kIconWidth + kMargin, kIconCentre.y},
          kLeft);
    return row;
}

void addContents(Column& column, const EquipmentsConfig& item) {
    if (item.abylityType != AbilityType::Chest) return;
    // For a chest, abylityArgs holds the id of its drop list.
    const auto* drops = DropListConfigManager::getInstance()->getDropListByID(item.abylityArgs);
    if (!drops) return;

    for (const auto& drop : *drops | std::views::reverse) {
        // Column does not look at an entry's scale, so the scaled height is passed: an icon of 90
        // takes 63.
        column.add(contentRow({drop->getID(), drop->getNum(), drop->isHero()}),
                   PromisedReward::kIconWidth * kContentScale);
    }
}

// A sold-out offer names the next VIP level that can buy again, if nextBuyVipLevel is above 0.
std::string purchasesLine(const ShopItem& offer) {
    if (!offer.isSoldOut()) {
        return localized("shop_remainNum", UserInfo::getInstance()->getVipLevel(), offer.purchasesLeft);
    }
    return offer.nextBuyVipLevel > 0 ? localized("shop_remainNum0NextVIP", offer.nextBuyVipLevel)
                                     : localized("shop_remainNum0");
}

}  // namespace

void showOfferDetails(ScrollView* view, const ShopItem& offer) {
    const EquipmentsConfig& item = EquipmentsConfigManager::getInstance()->all().orBlank(offer.itemId);
    Column column(view);
    addDuration(column, item);
    column.addText(item.description, TextColour::WHITE);
    addSkills(column, item);
    addAttributes(column, item, static_cast<unsigned>(offer.randomFactor));
    addContents(column, item);
    // A negative count gets no line. Otherwise this line, added last, stands at the very top.
    if (offer.purchasesLeft >= 0) column.addText(purchasesLine(offer), TextColour::ORANGE);
    column.show();
}

void showOfferHead(Widget* head, const ShopItem& offer) {
    constexpr float kTextX = PromisedReward::kIconWidth + 2 * kMargin;
    constexpr float kDiamondDrop = 3;
    const float height = head->size().height;

    addAt(head, offer.item->getIcon(), {kMargin + PromisedReward::kIconWidth / 2, height / 2});
    addAt(head, PromisedReward{offer.itemId}.makeNameLabel(kNameFontSize), {kTextX, height * 3 / 4}, kLeft);

    const bool diamonds = offer.currency == CURRENCY_TYPE_DIAMOND;
    // Only the diamond sign is lowered, by 3; the price stays at a quarter of the height and
    // starts where the sign's width ends.
    const Widget* sign = addAt(head, ImageView::create(diamonds ? "common_diamondIcon.png" : "common_goldIcon.png"),
                               {kTextX, height / 4 - (diamonds ? kDiamondDrop : 0)}, kLeft);
    addAt(head, Label::create(std::to_string(offer.cost), kFontSize), {kTextX + sign->size().width, height / 4}, kLeft)
        ->setName("costLabel");
}

void showWelcome(ScrollView* view, const std::string& text) {
    addAt(view, Label::create(text, kWelcomeFontSize), {kMargin, 0}, kLowerLeft)
        ->setArea({view->size().width - 2 * kMargin, view->size().height});
}
