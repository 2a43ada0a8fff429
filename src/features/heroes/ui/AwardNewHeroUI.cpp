/*
 * Presents new heroes one at a time over a dark background, each with a hero page and an info page
 * that is built when first opened. The constructor drops heroes that the table lacks and shows the
 * first one. A tap on the background or HookDismissNewHero then runs advance, which fades the
 * present layout out and either shows the next hero or closes the pop-up. A cover on top takes the
 * taps during entrance and exit, while m_leaving stops a second advance from starting before the
 * first has finished.
 */
#include "features/heroes/ui/AwardNewHeroUI.h"

#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/ui/ScrollView.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/ui/HeroHexPanel.h"
#include "features/heroes/ui/HeroSkillSlotPanel.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/VNScene.h"

namespace {

using namespace engine::actions;

// Stored as the tag of the page button, which is the only record of the page now showing.
enum Page : int { kHeroPage = 0, kInfoPage = 1 };

constexpr float kEntranceSeconds = 0.8F;
constexpr float kFadeSeconds = 0.1F;
constexpr float kFullPictureHeight = 380;
// Speeds are divided by this for display: a table value of 250 counts as 2.5.
constexpr float kSpeedUnitsPerPoint = 100;

// Stacks the lines of the info page from the bottom up.
class InfoColumn {
public:
    static constexpr float kGap = 10;
    static constexpr float kMargin = 10;

    // Leaves a margin on both sides: a width of 300 gives lines of 280.
    InfoColumn(Widget* container, float width) : m_container(container), m_textWidth(width - 2 * kMargin) {}

    // The place for the next line is also the height used so far, including the gap above the last
    // line.
    float height() const { return m_y; }

    void addText(std::string text, float fontSize, float x, float gap, Color3 colour = engine::colors::White) {
        stack(addLabel(m_container, std::move(text), {x, m_y}, {fontSize, colour, anchors::BottomLeft, m_textWidth}),
              gap);
    }

    Widget* addTile(const std::string& picture, float gap) {
        return stack(addImage(m_container, picture, {kMargin, m_y}, anchors::BottomLeft), gap);
    }

    void addLinkBonuses(const HeroLinkConfig& link) {
        // Runs from the highest level down because the column grows upwards. With two levels the
        // order from the bottom is description 2, heading 2, description 1, heading 1 and then the
        // tile, so the reader meets level 1 first.
        for (int level = static_cast<int>(link.linkAdditionals.size()); level > 0; --level) {
            addText(link.linkAdditionals[level - 1].description, 20, 2 * kMargin, kGap / 4);
            addText(localized("heroLink_level%d", level), 26, 2 * kMargin, kGap / 2, TextColour::getColour(level));
        }
        if (link.linkAdditionals.empty()) return;

        const Widget* tile = addTile("AwardNewHero_linkSkillTile.png", 2 * kGap);
        if (link.title.empty()) return;
        // Sits beside the tile and not in the stack, so it adds no height.
        addImage(m_container, link.title, tile->position() + Vec2{tile->size().width, -2}, anchors::BottomLeft);
    }

private:
    Widget* stack(Widget* line, float gap) {
        m_y += line->size().height + gap;
        return line;
    }

    Widget* m_container;
    float m_textWidth;
    float m_y = kGap;
};

}  // namespace

AwardNewHeroUI* AwardNewHeroUI::createWithHeroes(Heroes heroes, bool skillTouchEnable) {
    return engine::make<AwardNewHeroUI>(std::move(heroes), skillTouchEnable);
}

AwardNewHeroUI::AwardNewHeroUI(Heroes heroes, bool skillTouchEnable)
    : m_queue(std::move(heroes)),
      m_skillTouchEnable(skillTouchEnable),
      m_background(hero_ui::makeInputCover(0)),
      m_cover(hero_ui::makeInputCover(9)) {
    // Done before the queue is looked at, so a hero without a table row never gets an empty panel.
    std::erase_if(m_queue, [](const auto& hero) { return !HeroConfigManager::getInstance()->all().find(hero->m_id); });
    useResource("res/Module/AwardNewHero/AwardNewHero0.plist");
    observe(Event::HookDismissNewHero, [this] { advance(); });

    m_background->setName("newHeroBackground");
    m_background->setBackgroundColor({engine::colors::Black, 200});
    addChild(m_background);
    onTap(m_background, [this] { advance(); });
    // With nothing to show, no entrance would lift the cover, so it starts off and a tap on the
    // background can still close the pop-up.
    m_cover->setTouchable(!m_queue.empty());
    addChild(m_cover);

    if (!m_queue.empty()) showNextHero();
}

AwardNewHeroUI::~AwardNewHeroUI() {
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

void AwardNewHeroUI::showNextHero() {
    // Holds its own reference, as the next line removes the one in the queue.
    const RefPtr hero = m_queue.front();
    m_queue.erase(m_queue.begin());
    const HeroConfig& config = HeroConfigManager::getInstance()->all().orBlank(hero->m_id);
    m_heroId = hero->m_id;
    // Each hero gets a fresh layout, so its info page has to be built again.
    m_infoPageBuilt = false;
    m_heroLayout = addLayout("res/Module/AwardNewHero/AwardNewHero.ExportJson");

    showIdentity(*hero, config);
    showAttributes(*hero, config);
    showSkills(hero);
    setVisible("textBg", !config.viewDescription.empty());
    setText("heroDescribe", config.viewDescription);
    onTap("pageBtn", [this] { turnPage(); })->setTag(kHeroPage);

    // A mission cannot be opened from above another scene, such as a battle.
    const Node* home = SceneController::getInstance()->getScene();
    setShown(onTap("collectBtn", [this] { gotoCollectionMission(); }),
             config.collectionMissionID != 0 && home && home->isOnStage());

    playEntrance();
    post(Event::HookNewHeroShown);
}

void AwardNewHeroUI::showIdentity(const Hero& hero, const HeroConfig& config) {
    auto* picture = find<ImageView>("heroImage");
    HeroConfigManager::getInstance()->setHeroImageForImageView(picture, hero.m_id);
    // A picture shorter than 380 moves down by the difference: one 300 high drops by 80, and one
    // of 380 or more stays put.
    picture->setPositionY(picture->positionY() - std::max(0.F, kFullPictureHeight - picture->size().height));

    const Color3 colour = qualityColour(config.quality);
    setText("nameLabel", config.name, colour);
    setText("lvLabel", hero.m_level);
    setText("qualityLabel", localized(formatText("heroQuality%d", config.quality)), colour);
    Widget* rating = setImage("qualityIcon", formatText("common_heroRating_%s.png", config.rating));
    rating->setPositionY(rating->positionY() + 2);
}

// What the hero's level gives; its evolution is left out.
void AwardNewHeroUI::showAttributes(const Hero& hero, const HeroConfig& config) {
    const auto* sets = EquipmentsAttributeConfigManager::getInstance();
    for (const auto& attribute : hero_ui::kShownAttributes) {
        const float unit = attribute.key == kAttributeKeys[kSkillSpeedIndex] ? kSpeedUnitsPerPoint : 1;
        // Level 1 shows the base alone, and each level after it adds the growth once: base 100
        // with growth 12.5 gives 150 at level 5. Both are divided by the same unit, so they can be
        // added.
        const float base = sets->getValueByIdAndKey(config.propertyId, attribute.key) / unit;
        const float growth = sets->getValueByIdAndKey(config.lvUpPropertyId, attribute.key) / unit;
        // The level is the server's: the levels after the first are counted wide, and the value is worked out in
        // floating point and kept within an int.
        setText(attribute.label, clampedWhole<int>(base + growth * static_cast<float>(std::int64_t{hero.m_level} - 1)));
    }

    auto* hexagon = HeroHexPanel::create();
    hexagon->setHeroAttributes(hero.m_id);
    hexagon->setPosition({180, 270});
    find("mainBack")->addChild(hexagon, 1);
}

void AwardNewHeroUI::showSkills(Hero* hero) {
    auto* panel = HeroSkillSlotPanel::create(m_skillTouchEnable);
    panel->setHero(hero, HeroSkillSlotPanel::kOwnBackground);
    // Placed by its middle.
    panel->setPosition(Vec2{250, 20} - Vec2{HeroSkillSlotPanel::kSize.width, HeroSkillSlotPanel::kSize.height} / 2);
    find("page1Panel")->addChild(panel);
    m_skillPanel = panel;
}

void AwardNewHeroUI::playEntrance() {
    Widget* back = find("mainBack");
    back->setScale(0.1F);
    back->runAction(spawn({easeElasticOut(scaleTo(kEntranceSeconds, 1), 0.8F), fadeIn(kFadeSeconds)}));
    // Until the hero has grown to full size the cover holds back taps, so an early one cannot
    // dismiss a hero barely seen.
    hero_ui::runAfter(back, kEntranceSeconds, [this] { m_cover->setTouchable(false); });
}

void AwardNewHeroUI::advance() {
    // Further calls return here until the timer below clears the flag, so one fade cannot skip two
    // heroes.
    if (std::exchange(m_leaving, true)) return;

    m_cover->setTouchable(true);
    if (m_heroLayout) {
        // The dismiss event does not pass through the cover and may arrive during the entrance,
        // whose scaling would otherwise fight with this one.
        find("mainBack")->stopAllActions();
        find("mainBack")->runAction(spawn({scaleTo(kFadeSeconds, 2), fadeOut(kFadeSeconds)}));
    }
    // Between two heroes the background stays dark; it fades only with the last.
    if (m_queue.empty()) m_background->runAction(fadeOut(kFadeSeconds));

    // Runs on the pop-up itself, since the layout is removed inside the callback.
    hero_ui::runAfter(this, kFadeSeconds, [this] {
        m_leaving = false;
        // The member is cleared as the layout goes, so nothing later reaches for a removed one. It
        // is null already when the pop-up opened with no hero to show.
        if (m_heroLayout) std::exchange(m_heroLayout, nullptr)->removeFromParent();
        if (!m_queue.empty()) return showNextHero();

        closePopup(this);
        post(Event::HookNewHeroesClosed);
    });
}

void AwardNewHeroUI::turnPage() {
    auto* button = find<Button>("pageBtn");
    auto* view = find<ScrollView>("infoScrollView");
    const bool toInfo = button->tag() == kHeroPage;
    // The flag is set by the same test that reads it, so turning back and forth builds the page
    // once per hero.
    if (toInfo && !std::exchange(m_infoPageBuilt, true)) buildInfoPage(view);

    constexpr const char* kFaces[] = {"AwardNewHero_page1.png", "AwardNewHero_page2.png"};
    button->setTag(toInfo ? kInfoPage : kHeroPage);
    button->setPictures(kFaces[toInfo], kFaces[!toInfo]);
    setVisible("page1Panel", !toInfo);
    setVisible("page2Panel", toInfo);
    // The list scrolls only while its page is showing, and each turn starts it at the top.
    view->setTouchable(toInfo);
    view->scrollToTop();
    if (m_skillPanel) m_skillPanel->setSkillTouchEnable(!toInfo);
}

void AwardNewHeroUI::buildInfoPage(ScrollView* view) const {
    auto* container = Layout::create();
    view->removeAllChildren();
    view->addChild(container);

    // Filled from the bottom up: link bonuses first, then the description, and the info tile last,
    // which puts it at the top.
    InfoColumn column(container, view->size().width);
    if (const auto* link = HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(m_heroId)) {
        column.addLinkBonuses(*link);
    }
    column.addText(HeroConfigManager::getInstance()->getDescriptionByID(m_heroId), 20, InfoColumn::kMargin,
                   InfoColumn::kGap);
    column.addTile("AwardNewHero_infoTile.png", InfoColumn::kGap);

    // The height is known only after the last line has been stacked, so the sizes are set here.
    container->setSize({view->size().width, column.height()});
    view->setInnerSize(container->size());
    // Short content is lifted to the top of the view: 250 in a view of 400 starts at 150. Longer
    // content starts at 0 and scrolls.
    container->setPositionY(std::max(0.F, view->size().height - column.height()));
}

void AwardNewHeroUI::gotoCollectionMission() {
    const int missionId = HeroConfigManager::getInstance()->getCollectionMissionID(m_heroId);
    // Closes the whole pop-up, with any heroes still queued, but only when goToMission returns
    // true; otherwise the hero stays on show.
    if (MissionSelectUI::goToMission(missionId)) closePopup(this);
}
