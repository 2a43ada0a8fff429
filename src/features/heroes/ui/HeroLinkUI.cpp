/*
 * Runs the link screen: six places around a drifting stone, each tied to it by a lightning bolt.
 * Building a place works out once which hero it wants, and the later reloads rely on that id. A
 * tap on a place opens the shared picker, the picked hero's bonuses appear in the shared skill
 * pop-up, and the confirm button sends the link or its removal to HeroesModule. The places are not
 * changed at that point: they are redrawn when the LinkHeroSelected event arrives.
 */
#include "features/heroes/ui/HeroLinkUI.h"

#include <cmath>
#include <numbers>

#include "base/Format.h"
#include "base/Look.h"
#include "base/TextColour.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ScrollView.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroCardPicture.h"
#include "features/heroes/ui/HeroLinkSkilPopView.h"
#include "features/heroes/ui/HeroSelectPanel.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"
#include "toolkit/ShapedPanel.h"

namespace {

using namespace engine::actions;
namespace random = engine::random;

constexpr int kLightFrames = 70;
constexpr int kLightningFrames = 50;
constexpr const char* kDimLightning = "HeroLink_Lightninghui";
constexpr const char* kBrightLightning = "HeroLink_Lightningxuanz";
constexpr float kTallStretch = 1.2F;
constexpr int kLockedOpacity = 100;

// The windows of the six link places, round each add button.
const std::array<std::vector<Vec2>, LinkHero::kSlots> kWindows{{
    {{-178, 103}, {-178, -33}, {63, -163}, {215, 103}},
    {{-106, 193}, {-106, -203}, {183, -34}, {134, 60}},
    {{-220, -12}, {185, -184}, {130, -37}, {34, 144}},
    {{-75, 163}, {-107, 151}, {-107, -220}, {25, -220}, {150, 62}},
    {{-74, 162}, {-198, -120}, {184, -120}, {115, 87}},
    {{-155, 133}, {-32, -224}, {108, -224}, {180, 134}},
}};

HeroesModule& heroes() {
    return *HeroesModule::getInstance();
}

// Null for a hero without a link record, so callers check before use.
const HeroLinkConfig* linkOf(int heroId) {
    return HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(heroId);
}

// Some speed between 0.8 and 1.2 times its own, so that the lights do not pulse together.
float someSpeed() {
    return static_cast<float>(random::below(5)) / 10 + 0.8F;
}

// The hero whom the fighter's link record names for that place; 0 when the record names none.
int wantedFor(const Hero* fighter, int linkPos) {
    const HeroLinkConfig* link = fighter ? linkOf(fighter->m_id) : nullptr;
    // Places are numbered in pairs. Place 3 belongs to the fighter at 3 / 2 = 1 in the line-up and
    // takes entry 3 % 2 = 1 of that fighter's record.
    const std::size_t entry = linkPos % LinkHero::kSlotsPerHero;
    return link && entry < link->requireLinkHeroes.size() ? link->requireLinkHeroes[entry] : 0;
}

const Hero* fighterOf(int linkPos) {
    // Null when nobody stands there, a case that wantedFor() accepts.
    return heroes().getHeroByOnStagePos(linkPos / LinkHero::kSlotsPerHero);
}

Hero* linkedIn(int linkPos) {
    const LinkHero* slot = heroes().getLinkedHeroByPos(linkPos);
    // Null both for a place without a record and for a record without a hero.
    return slot ? slot->m_hero.get() : nullptr;
}

}  // namespace

HeroLinkUI* HeroLinkUI::create() {
    return engine::make<HeroLinkUI>();
}

HeroLinkUI::HeroLinkUI() {
    // The payload says whether the place was emptied, which decides about the sound.
    observe(Event::LinkHeroSelected, [this](auto* emptied) { linkSuccessCall(payloadBool(emptied)); });
    post(Event::HideTabBar);
    startWork();
}

HeroLinkUI::~HeroLinkUI() {
    // Both pop-ups were opened beside this screen and do not close with it. The picker also holds
    // callbacks that capture this, so it must not stay open longer than the screen.
    if (m_picker) closePopup(m_picker);
    if (m_skillPopup) closePopup(m_skillPopup);
}

void HeroLinkUI::startWork() {
    addLayout("res/Module/HeroLinkUI/HeroLinkUI.ExportJson");
    onTap("backBtn", [this] { back(); });
    m_content = find("contentPanel");
    m_stone = find("stoneImage");
    // Must be noted before the places are made and the stone starts to drift: the bolts are
    // measured from this point, and each drift is aimed around it.
    m_stoneHome = m_stone->position();
    find("infoBlackBackImage")->setOpacity(200);

    Skeleton* light = hero_ui::addEffect(m_stone, "HeroLink_Light", {8, 10});
    light->play(0, Skeleton::Loop::Forever);
    light->jumpToFrame(random::below(kLightFrames));
    for (int linkPos = 0; linkPos < LinkHero::kSlots; ++linkPos) makePlace(linkPos);
    stoneAnimation();

    // Starts hidden and without a hero. It is filled through setHero each time before it is shown.
    m_skillPopup = HeroLinkSkilPopView::create(nullptr, false);
    m_skillPopup->setShownY(570);
    m_picker = HeroSelectPanel::createWithDefaultHero(nullptr, false);
    openPopup(m_picker);
    // The handler's answer tells the picker whether the hero may be selected.
    m_picker->addSelectEvent([this](Hero* hero) { return heroSelectPanelSelectHero(hero); });
    m_picker->addHideEvent([this] { heroSelectPanelHide(); });
    m_confirm = Button::create();
    m_confirm->setName("linkConfirmBtn");
    m_confirm->setPosition({320, 293});
    // As a child of the picker's panel, the button moves along with the picker.
    m_picker->find("bagPanel")->addChild(m_confirm);
    onTap(m_confirm, [this] { linkBtnClick(); });
    setShown(m_confirm, false);

    // Needs the wanted ids that makePlace has just stored.
    reloadView();
    unlocks().enterTheUnlockUI(Feature::HeroLink);
    guides().postFinishStepNotification(Event::GuideNextStep);
}

void HeroLinkUI::makePlace(int linkPos) {
    Place& place = m_places[linkPos];
    place.add = find(formatText("addBtn_%d", linkPos + 1));
    // The tag carries the place's number, counted from 0, while the layout's names count from 1.
    place.add->setTag(linkPos);
    onTap(place.add, [this, linkPos] { showHeroSelectPanel(linkPos); });
    place.lock = find(formatText("lockPanel_%d", linkPos + 1));
    place.lock->setTag(linkPos);

    Skeleton* light = hero_ui::addEffect(place.add, "HeroLink_Light", {4, 5});
    light->setScale(0.33F);
    light->play(0, Skeleton::Loop::Forever);
    light->setSpeedScale(light->speedScale() * someSpeed());
    // A random first frame, like the speed above, keeps the six lights out of step.
    light->jumpToFrame(random::below(kLightFrames));

    // From the stone to the button.
    const Vec2 reach = place.add->position() - m_stoneHome;
    place.lightning = hero_ui::addEffect(m_content, "HeroLink_Lightning", m_stoneHome);
    place.lightning->setSpeedScale(place.lightning->speedScale() * someSpeed());
    // The sign is turned because atan2 counts anticlockwise and the widget's rotation clockwise. A
    // button up and to the right at {100, 100} gives 45 degrees, hence a rotation of -45.
    place.lightning->setRotation(-std::atan2(reach.y, reach.x) * 180 / std::numbers::pi_v<float>);
    // Stretches the bolt to the exact distance. A reach of {300, 400} is 500 long, so a bolt 250
    // wide is scaled by 2.
    place.lightning->setScaleX(std::hypot(reach.x, reach.y) / place.lightning->size().width);
    place.lightning->play(kDimLightning, Skeleton::Loop::Forever);
    place.lightning->jumpToFrame(random::below(kLightningFrames));

    place.window = vorn::VNPanelPolygon::create();
    place.window->setClippingEnabled(true);
    // The corners are offsets from the button, so the window has to stand at the same point.
    place.window->setPosition(place.add->position());
    m_content->addChild(place.window, 1);
    place.heroImage = ImageView::create();
    place.heroImage->setName("heroImage");
    place.heroImage->setAnchor({0.5F, 0.7F});
    place.window->addChild(place.heroImage);
    const float stretch = isTallDisplay() ? kTallStretch : 1;
    // A copy, since the table is constant and the stretch applies to this display alone.
    std::vector<Vec2> corners = kWindows[linkPos];
    for (Vec2& corner : corners) corner.y *= stretch;
    place.window->setPointClip(std::move(corners));

    lockOrShow(linkPos);
}

// A place stays locked while no one fights at its place in the line-up, or while the fighter names no one for it.
void HeroLinkUI::lockOrShow(int linkPos) {
    Place& place = m_places[linkPos];
    const Hero* fighter = fighterOf(linkPos);
    place.wantedId = wantedFor(fighter, linkPos);
    place.lock->setVisible(place.wantedId == 0);
    if (place.wantedId == 0) {
        // Two reasons can lock a place. If a fighter is there, the record names no one; otherwise
        // the line-up place is empty and the text gives its number counted from 1, so link place 4
        // speaks of 4 / 2 + 1 = 3.
        const std::string why = fighter ? localized("heroLink_lockInfo3")
                                        : localized("heroLink_lockInfo2", linkPos / LinkHero::kSlotsPerHero + 1);
        setText({place.lock, "label"}, why);
        // A locked place cannot be tapped, so the picker is never opened with a wanted id of 0.
        place.add->setTouchable(false);
        place.add->setOpacity(kLockedOpacity);
        place.heroImage->setVisible(false);
        return;
    }
    HeroConfigManager::getInstance()->setHeroImageForImageView(place.heroImage, place.wantedId);
}

void HeroLinkUI::stoneAnimation() {
    // Drifts to a random point 5 to 14 units from home, in 2 to 3.9 seconds. Since the target is
    // measured from home and not from the present spot, the stone cannot wander off however long
    // the screen stays open.
    const float angle = static_cast<float>(random::below(360)) * std::numbers::pi_v<float> / 180;
    const float radius = static_cast<float>(random::below(10) + 5);
    const float seconds = static_cast<float>(random::below(20)) / 10 + 2;
    const float rate = static_cast<float>(random::below(10)) / 10 + 1;
    const Vec2 target = m_stoneHome + Vec2{std::cos(angle) * radius, std::sin(angle) * radius};
    m_stone->runAction(easeInOut(moveTo(seconds, target), rate));
    // Calls itself again after the same time as the move takes, so one drift follows another
    // without a gap.
    hero_ui::runAfter(this, seconds, [this] { stoneAnimation(); });
}

void HeroLinkUI::reloadView() {
    for (int linkPos = 0; linkPos < LinkHero::kSlots; ++linkPos) {
        // Locked places keep the look that lockOrShow gave them.
        if (m_places[linkPos].wantedId != 0) reloadPlace(linkPos);
    }
    reloadInfo();
}

void HeroLinkUI::reloadPlace(int linkPos) {
    Place& place = m_places[linkPos];
    const Hero* linked = linkedIn(linkPos);
    // The button turns invisible over a linked hero but stays touchable, so that a tap can open
    // the place again to unlink or swap.
    place.add->setOpacity(linked ? 0 : 255);
    place.heroImage->setVisible(true);
    place.heroImage->setOpacity(linked ? 255 : 128);
    setGray(place.heroImage, !linked);
    place.lightning->play(linked ? kBrightLightning : kDimLightning, Skeleton::Loop::Forever);
    place.lightning->jumpToFrame(random::below(kLightningFrames));
    // On an open place the lock panel serves as a name plate: it names the wanted hero until that
    // hero is linked.
    place.lock->setVisible(!linked);
    if (linked) {
        showCardPicture(place.heroImage, linked->m_id, 0.1F);
        return;
    }
    place.heroImage->setAnchor({0.5F, 0.7F});
    const int wanted = place.wantedId;
    setText({place.lock, "label"}, hero_ui::nameOf(wanted), hero_ui::colourOf(wanted));
}

// From the last place up, so that the first stands at the top.
void HeroLinkUI::reloadInfo() {
    constexpr float kGap = 10;
    constexpr float kTitleGap = 30;
    constexpr float kTextX = 27;
    constexpr float kLevelX = 20;
    auto* view = find<ScrollView>("infoScrollView");
    // The list is built afresh on each reload, so no pointer to its labels may be kept.
    view->removeAllChildren();
    auto* content = Layout::create();
    view->addChild(content);
    const float textWidth = view->size().width - 40;
    const Color3 white = engine::colors::White;

    // y is the height filled so far and grows upward. Each piece is anchored at its bottom left,
    // placed at y, and then adds its own height.
    float y = 30;
    for (int linkPos = LinkHero::kSlots - 1; linkPos >= 0; --linkPos) {
        const Hero* linked = linkedIn(linkPos);
        const int level = linked ? linked->activeLinkSkillLevel() : 0;
        // The bonus comes from the linked hero's own record, not from that of the fighter.
        const HeroLinkConfig* own = linked ? linkOf(linked->m_id) : nullptr;
        // A hero without a bonus of that level lends nothing to list.
        if (own && level > 0 && level <= static_cast<int>(own->linkAdditionals.size())) {
            const auto& bonus = own->linkAdditionals[level - 1];
            const Label* text = addLabel(content, bonus.description, {kTextX, y},
                                         {20, TextColour::getColour(level), anchors::BottomLeft, textWidth});
            // The description goes in first, so the row with the level mark, title and name ends
            // up above it.
            y += text->size().height;
            const Widget* mark =
                addImage(content, formatText("LinkSkill_level_%d.png", level), {kLevelX, y}, anchors::BottomLeft);
            const Widget* title =
                addImage(content, own->title, {kLevelX + mark->size().width - 10, y + 2}, anchors::BottomLeft);
            const Label* name = addLabel(content, hero_ui::nameOf(linked->m_id),
                                         {title->positionX() + title->size().width, title->positionY() + 8},
                                         {20, hero_ui::colourOf(linked->m_id), anchors::BottomLeft});
            y += mark->size().height + kGap;
            if (linked->m_evolutionLevel > 0) {
                ImageView* badge = addImage(content, "common_heroEvolutionLevelBack.png",
                                            after(name, 15) + Vec2{0, name->size().height / 2 + 10});
                badge->setScale(0.75F);
                auto* number = BitmapLabel::create(std::to_string(linked->m_evolutionLevel),
                                                   "res/Module/HeroEvolution/HeroEvolutionNumber.fnt");
                number->setPosition({0, 4});
                badge->addChild(number);
            }
        }
        // The heading belongs above both places of a fighter, so it is added after the first of
        // the pair, at places 4, 2 and 0, when the bonuses of both already lie below.
        const Hero* fighter = linkPos % LinkHero::kSlotsPerHero == 0 ? fighterOf(linkPos) : nullptr;
        if (!fighter) continue;
        y += addLabel(content, localized("heroLink_infoTitle"), {kTextX, y}, {20, white, anchors::BottomLeft})
                 ->size()
                 .height +
             5;
        const Label* name = addLabel(content, hero_ui::nameOf(fighter->m_id), {kTextX, y},
                                     {26, hero_ui::colourOf(fighter->m_id), anchors::BottomLeft});
        addLabel(content, formatText("Lv.%d", fighter->m_level),
                 {name->positionX() + name->size().width + 5, name->positionY()},
                 {22, TextColour::getColour(TextColour::YELLOW), anchors::BottomLeft});
        y += name->size().height + kTitleGap;
    }

    const Size viewSize = view->size();
    content->setSize({viewSize.width, y});
    view->setInnerSize(content->size());
    view->scrollToTop();
    // A short list would otherwise sit at the bottom of the view. With 200 filled of 500 it is
    // raised by 300.
    if (y < viewSize.height) content->setPosition({0, viewSize.height - y});
}

void HeroLinkUI::showHeroSelectPanel(int linkPos) {
    // Stored first, because the picker's handler and the confirm button both work on this place.
    m_linkPos = linkPos;
    m_picker->setSelectableHeroes(heroes().getAllHeroesByID(m_places[linkPos].wantedId));
    Hero* linked = linkedIn(linkPos);
    // Whoever is linked here is selected from the start, so the button can offer to unlink at
    // once. In an empty place it stays hidden until a hero is picked.
    m_picker->changeSelectedHero(linked);
    m_picker->show();
    if (!linked) {
        setShown(m_confirm, false);
        return;
    }
    m_skillPopup->setHero(linked);
    m_skillPopup->show();
    showConfirm(true);
}

bool HeroLinkUI::heroSelectPanelSelectHero(Hero* hero) {
    const Hero* present = linkedIn(m_linkPos);
    // The hero already in this place passes, as picking it is the way to unlink it. One linked
    // elsewhere is refused.
    if (hero->isLinked() && hero != present) {
        showTip(localized("hero_alreadyLink"));
        return false;
    }
    if (hero->isOnStage()) {
        showTip(localized("hero_alreadyOnStage"));
        return false;
    }
    // At level 0 the hero has no link bonus open, so linking it would bring nothing.
    if (hero->activeLinkSkillLevel() == 0) {
        showTip(localized("hero_noLinkSkill"));
        return false;
    }
    m_skillPopup->setHero(hero);
    m_skillPopup->show();
    showConfirm(hero == present);
    return true;
}

void HeroLinkUI::showConfirm(bool unlinks) {
    // Changes the button's face and nothing else. linkBtnClick decides for itself by comparing the
    // choice with the linked hero, so both must keep to the same test.
    if (unlinks) {
        m_confirm->setPictures("HeroLink_unlinkBtn.png", "HeroLink_unlinkBtnPress.png");
    } else {
        m_confirm->setPictures("HeroLink_linkBtn.png", "HeroLink_linkBtnPress.png");
    }
    setShown(m_confirm, true);
}

void HeroLinkUI::linkBtnClick() {
    Hero* chosen = m_picker->selectedHero();
    if (!chosen) return;

    LinkHero* link = LinkHero::create(m_linkPos);
    if (chosen == linkedIn(m_linkPos)) {
        // Emptying the place names a hero of no kind.
        Hero* nobody = Hero::create();
        nobody->m_id = 0;
        nobody->bp_pos = 0;
        link->m_hero = nobody;
    } else {
        link->m_hero = chosen;
    }
    // The module is told the line-up place as well: link place 5 belongs to 5 / 2 = 2.
    heroes().selectLinkHero(link, m_linkPos / LinkHero::kSlotsPerHero);
    m_picker->hide();
}

void HeroLinkUI::heroSelectPanelHide() {
    // Hidden but not removed, since the next tap on a place uses the same pop-up.
    m_skillPopup->hideWithRemoveSelf(false);
    setShown(m_confirm, false);
}

void HeroLinkUI::linkSuccessCall(bool emptied) {
    reloadView();
    if (!emptied) playSound("sound_linkSuccess");
}

void HeroLinkUI::back() {
    playClickSound();
    goToModule(ModuleName::MODULE_HOME_PAGE);
}
