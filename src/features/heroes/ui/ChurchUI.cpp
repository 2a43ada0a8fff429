/*
 * Runs the church screen, which is driven mostly by events: a tap sends a request through
 * ChurchModule, and the observers set up in the constructor redraw the screen when the answer
 * comes. CallbackShowHero is the central refresh, reading the knowledge count and the book tables
 * afresh each time. Learning a book plays a star effect, then refreshes the screen and queues a
 * slide of the three books, which the frame update starts one at a time. A breakthrough goes from
 * the hero chooser to a comparison popup, and its answer is revealed on a cover that blocks input
 * until the player taps it away.
 */
#include "features/heroes/ui/ChurchUI.h"

#include <algorithm>

#include "base/Counts.h"
#include "base/Format.h"
#include "base/Look.h"
#include "base/Numbers.h"
#include "data/items/CurrencyTexts.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChurchTables.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ScrollView.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/ChurchModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/ChurchBreakInfoUI.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"

namespace {

using namespace engine::actions;
using hero_ui::runAfter;

// The four attributes that the church shows, as numbers of an attribute set, with their widgets and icons.
struct ChurchAttribute {
    // Looks the value up in an attribute set, and also tells speed apart from the rest.
    int number;
    const char* total;
    const char* icon;
};
// The order matters twice: totalsOfBooks pairs these entries with its fields by position, and
// showNextBook shows the first two that a book raises.
constexpr ChurchAttribute kAttributes[] = {
    {5, "shengming", "church_hp.png"},
    {7, "gongji", "church_attack.png"},
    {8, "fangyu", "church_fangyu.png"},
    {14, "sudu", "church_speed.png"},
};
constexpr int kSpeedNumber = 14;
constexpr int kSpeedUnitsPerPoint = 100;

// Times the whole answer to a learnt book: the effect's closing, the refresh, the queued slide and
// the first floating gain all wait this long.
constexpr float kLearnSeconds = 1.75F;
constexpr float kLongestBookAnimation = 0.3F;
constexpr float kBreakRevealSeconds = 1.8F;

struct BookPlace {
    Vec2 position;
    float scale;
};
// The resting places of book1 to book3, to which resetBooks returns the widgets after each slide.
constexpr BookPlace kBookPlaces[] = {{{190, 460}, 0.8F}, {{318, 440}, 1}, {{440, 465}, 0.8F}};
constexpr Vec2 kBookLeaving{95, 493};
constexpr Vec2 kBookArriving{540, 500};

// Speed is stored in hundredths of a shown point and the division drops the remainder, so 250 is
// shown as 2. Other attributes pass unchanged.
int shown(int number, int value) {
    return number == kSpeedNumber ? value / kSpeedUnitsPerPoint : value;
}

int valueIn(int attributeSet, int number) {
    return EquipmentsAttributeConfigManager::getInstance()->getValueByIdAndIndex(attributeSet, number);
}

std::string attributeName(int number) {
    const char* name = EquipmentsAttributeConfig::getStringByIndex(number);
    // A std::string must not be built from a null pointer, so a number without a name gives an
    // empty text.
    return name ? name : "";
}

// Books are numbered from 1. The result may be null, and callers check it before use.
const ChurchItemStruct* book(int index) {
    return ChurchConfigManager::getInstance()->getConfigByIndex(index);
}

Hero* churchHero() {
    return HeroesModule::getInstance()->getHeroOnChurch();
}

}  // namespace

ChurchUI* ChurchUI::create() {
    return engine::make<ChurchUI>();
}

ChurchUI::Totals ChurchUI::totalsOfBooks(int learnt) {
    Totals totals;
    // In the order of kAttributes, since both are walked with the same index.
    int* fields[] = {&totals.life, &totals.attack, &totals.defence, &totals.speed};
    // The books are numbered 1 to N; a player said to know more than N has learnt them all.
    const int books = countWithin(learnt, ChurchConfigManager::getInstance()->getConfig().count());
    for (int index = 1; index <= books; ++index) {
        const ChurchItemStruct* learntBook = book(index);
        if (!learntBook) continue;
        for (std::size_t entry = 0; entry < std::size(kAttributes); ++entry) {
            *fields[entry] += valueIn(learntBook->getAttrId(), kAttributes[entry].number);
        }
    }
    // Speed is divided once, after summing, so that fractions of a point add up: three books of
    // 150 give 450 and show 4, where dividing each one first would give 3.
    totals.speed /= kSpeedUnitsPerPoint;
    return totals;
}

ChurchUI::ChurchUI() : m_cover(hero_ui::makeInputCover(5)) {
    SoundController::getInstance()->preloadEffect("sound_churchEat");
    post(Event::HideTabBar);
    // The cast gives null when the event carries no hero, which CallbackShowHero takes as an empty
    // church.
    observe(Event::ShowChurchHero, [this](auto* hero) { CallbackShowHero(dynamic_cast<Hero*>(hero)); });
    observe(Event::ChurchHeroChanged, [this](auto* hero) { changeHeroCallBack(dynamic_cast<Hero*>(hero)); });
    observe(Event::KnowledgeLearnt, [this] { CallbackLearnKnowledgeRespone(); });
    observe(Event::BrokenThrough, [this](auto* hero) { CallbackBreakResponse(dynamic_cast<Hero*>(hero)); });
    observe(Event::InverseBrokenThrough, [this] { InverseBreakCallBack(); });
    TipsModule::getInstance()->clearTooManyStars();

    addLayout("res/Module/Church/Church.ExportJson");
    setShown("selecheroPanel", false);
    setText("leftstar/value", "x0");
    // The parts stay hidden until showNextBook has something to put in them.
    for (Widget* part : find("willget")->widgets()) part->setVisible(false);
    setText("bottom/progress", "0/0");
    for (const auto& attribute : kAttributes) setText(std::string("bottom/") + attribute.total, "");
    setShown("bottom/breakBtn", false);
    setShown("bottom/inverseBreakBtn", false);
    find("title/exit")->setTouchable(false);
    // Marks the books not yet learnt. The second has a separate grey picture that can fade out as
    // it slides into the learnt place, while the third is grey itself.
    setGray(find("book2/grayBook"), true);
    setGray(find("book3"), true);
    find("hero")->setTouchable(false);
    setShown("defaultNotice", false);

    Widget* lights = find("lightsEffectPanel");
    Skeleton* stars = hero_ui::addEffect(lights, "Church_Laizixingxingdelizi", lights->size().center());
    stars->play(0, Skeleton::Loop::Forever);
    stars->setScale(1.2F);
    Widget* select = find("selectEffectPanel");
    m_selectEffect = hero_ui::addEffect(select, "Powerupxuanyingxiong", {select->size().width / 2, 0});
    // Kept stopped until changeHeroCallBack plays it for a new hero.
    m_selectEffect->stop();

    scheduleUpdate();
    // Asked for only after the observers and the layout are in place, so that an answer finds both
    // ready. Until a ShowChurchHero event comes, the screen keeps the placeholders set above.
    ChurchModule::getInstance()->getBreakHero();
    m_cover->setSize(find("bottom")->parentWidget()->size());
    // Added after the layout so that it lies over it. CallbackBreakResponse makes it take touches
    // for the length of a reveal.
    addChild(m_cover);
    unlocks().enterTheUnlockUI(Feature::Church);
}

ChurchUI::~ChurchUI() {
    unscheduleUpdate();
    SoundController::getInstance()->unloadEffect("sound_churchEat");
    post(Event::ShowTabBar);
}

void ChurchUI::update(float seconds) {
    timerUpdate(seconds);
}

// Redraws the screen for the hero in the church. With none, it shows a notice whose tap opens the
// hero chooser, and leaves the book texts as they are. The star count and the exit are set up in
// both cases.
void ChurchUI::CallbackShowHero(Hero* hero) {
    if (!hero) {
        setShown("defaultNotice", true);
        onTap("defaultNotice", [this] { CallbackChangeHero(); });
    } else {
        setShown("defaultNotice", false);
        HeroConfigManager::getInstance()->setHeroImageForImageView(find<ImageView>("hero"), hero->m_id);
        const int learnt = static_cast<int>(UserInfo::getInstance()->getKnowledge());
        const int books = ChurchConfigManager::getInstance()->getConfig().count();
        showNextBook(learnt, books);
        showTotals(learnt, books);
        showBooks(learnt);
        setText("bottom/progress", formatText("%d/%d", learnt, books));
        showBreakButton(*hero, learnt);
        Widget* learn = find("addBtn");
        if (learnt < books) {
            onTap(learn, [this] { CallbackLearnKnowledge(); });
        } else {
            // With every book learnt there is nothing left to buy.
            learn->setTouchable(false);
        }
    }
    setText("leftstar/value", formatText("x%d", UserInfo::getInstance()->getTotalStar()));
    onTap("title/exit", [] { returnToHub(); });
}

void ChurchUI::showNextBook(int learnt, int books) {
    // Books are learnt in order, so the next one is the count plus 1; past the last there is none
    // and the whole block is hidden.
    const ChurchItemStruct* next = learnt < books ? book(learnt + 1) : nullptr;
    Widget* willGet = find("willget");
    willGet->setVisible(next);
    if (!next) return;

    for (Widget* part : willGet->widgets()) part->setVisible(true);
    const char* places[] = {"willget/first", "willget/second"};
    int filled = 0;
    for (const auto& attribute : kAttributes) {
        const int value = valueIn(next->getAttrId(), attribute.number);
        // Takes the first two attributes that the book raises and passes over any further ones. A
        // book with life 30 and speed 200 fills the two places with +30 and +2.
        if (value <= 0 || filled == 2) continue;
        setText(places[filled], attributeName(attribute.number));
        setText(std::string(places[filled]) + "/value", formatText("+%d", shown(attribute.number, value)));
        ++filled;
    }
    const bool single = filled < 2;
    // A book with a single gain uses the third place instead, with the texts copied from the
    // first; the first and second are then hidden.
    if (single) {
        setText("willget/third", find<TextWidget>("willget/first")->text());
        setText("willget/third/value", find<TextWidget>("willget/first/value")->text());
    }
    setVisible("willget/first", !single);
    setVisible("willget/second", !single);
    setVisible("willget/third", single);
    // Kept for CallbackLearnKnowledge, so the request carries the same prices that the player
    // sees.
    m_starPrice = next->getCostStar();
    m_goldPrice = next->getCostValue();
    setText("willget/star/value", formatText("x%d", m_starPrice));
    setText("willget/cost/value", m_goldPrice);
}

void ChurchUI::showTotals(int learnt, int /*books*/) {
    const Totals totals = totalsOfBooks(learnt);
    setText("bottom/shengming", totals.life);
    setText("bottom/gongji", totals.attack);
    setText("bottom/fangyu", totals.defence);
    setText("bottom/sudu", totals.speed);
}

void ChurchUI::showBooks(int learnt) {
    for (int place = 0; place < 3; ++place) {
        // The three places show the last book learnt, the next one and the one after. With 4
        // learnt they are books 4, 5 and 6; with none learnt the first place stays blank.
        const int number = saturatingAdd(learnt, place);
        const ChurchItemStruct* shownBook = number > 0 ? book(number) : nullptr;
        Widget* name = find(formatText("book%d/name", place + 1));
        setText(name, shownBook ? shownBook->getDescrip() : "");
        name->setVisible(shownBook);
        const std::vector<Widget*> inside = name->widgets();
        if (auto* plate = inside.empty() ? nullptr : dynamic_cast<ImageView*>(inside.front())) {
            // Sized after the text is set, because the plate follows the label's new size, with 4
            // units to spare each way.
            plate->setNinePatchSize({name->size().width + 4, name->size().height + 4});
        }
    }
}

// Offers the breakthrough only for a hero listed in the break table, and enables it once enough
// books are learnt. The tap opens the chooser, so the hero broken through need not be the one on
// show.
void ChurchUI::showBreakButton(const Hero& hero, int learnt) {
    const ChurchBreakItem* item = ChurchBreakConfigManager::getInstance()->getItemByID(hero.m_id);
    Widget* breakButton = find("bottom/breakBtn");
    setShown(breakButton, item);
    if (!item) return;
    setShown("bottom/inverseBreakBtn", false);
    const bool ready = learnt >= item->getBreakLevel();
    setUsable(breakButton, ready);
    if (ready) onTap(breakButton, [this] { CallbackChangeHero(); });
}

void ChurchUI::CallbackChangeHero() {
    const Heroes heroes = HeroesModule::getInstance()->getAllHeroCanBreak();
    if (heroes.empty()) {
        alert(localized("church_noHeroAvailable"));
        return;
    }
    Widget* panel = setShown("selecheroPanel", true);
    onTap(panel, [this] { CallbackCloseChangeHero(); });
    auto* list = find<ScrollView>("selecheroPanel/list");
    list->removeAllChildren();
    float x = 100;
    for (const auto& hero : heroes) {
        ImageView* head = hero_ui::makeHead(hero->m_id);
        head->setName("breakHero");
        head->setPosition({x, 80});
        list->addChild(head);
        // The element is copied into the handler, since the list it comes from is local and ends
        // with this method.
        onTap(head, [this, hero = hero] { CallbackSetNewHero(hero); });
        x += 150;
    }
    // Heads stand 150 apart from x = 100. Three of them end at 400 in a width of 500, which leaves
    // the same 100 on the right as on the left.
    list->setInnerSize({150 * static_cast<float>(heroes.size()) + 50, 160});
    list->setBounces(true);
    // Starts the row 640 to the right and then scrolls it to its left end, so the heads slide into
    // view.
    list->setInnerPosition({640, 0});
    list->scrollToLeft(10);
}

void ChurchUI::CallbackCloseChangeHero() {
    setShown("selecheroPanel", false);
}

void ChurchUI::CallbackSetNewHero(Hero* hero) {
    // Remembered for CallbackBreakResponse, which falls back on it when the answer names no hero.
    m_chosen = hero;
    openPopup(ChurchBreakInfoUI::create(hero));
    CallbackCloseChangeHero();
}

// Sends the prices last stored by showNextBook. Nothing on the screen changes here except the
// sound; the rest waits for the KnowledgeLearnt event.
void ChurchUI::CallbackLearnKnowledge() {
    Hero* hero = churchHero();
    if (!hero) return;
    playSound("sound_churchEat");
    ChurchModule::getInstance()->learnKnowledgeRequest(hero, m_goldPrice, m_starPrice);
}

void ChurchUI::CallbackLearnKnowledgeRespone() {
    auto* layer = Screen::create();
    hero_ui::addEffect(layer, "TheChurchEatStar_SpecialEffects", {157, 835});
    openPopup(layer);
    // Names are hidden while the stars fly, for they still belong to the books before the change.
    // The refresh and resetBooks bring them back.
    for (int place = 1; place <= 3; ++place) setVisible(formatText("book%d/name", place), false);
    // The effect closes itself, for the church may close before it ends.
    runAfter(layer, kLearnSeconds, [layer] { closePopup(layer); });
    runAfter(this, kLearnSeconds, [this] { CallbackLearnKnowledgeFinish(); });
    runAfter(this, kLearnSeconds, [this] { starAnimDone(); });
    playSound("sound_churchStar");
    floatGains();
}

// A line for each attribute that the new book raises, rising from the hero one after another.
void ChurchUI::floatGains() {
    // The knowledge count already includes the new book here, so it is itself that book's number,
    // with no 1 to add as in showNextBook.
    const ChurchItemStruct* learnt = book(static_cast<int>(UserInfo::getInstance()->getKnowledge()));
    if (!learnt) return;
    Widget* hero = find("hero");
    int line = 0;
    for (const auto& attribute : kAttributes) {
        const int value = valueIn(learnt->getAttrId(), attribute.number);
        if (value <= 0) continue;

        auto* row = Widget::create();
        ImageView* plus = addImage(row, "church_+.png", {}, anchors::Left);
        auto* digits = DigitLabel::create("res/Module/Church/Church_numaltas.png", {31, 42},
                                          std::to_string(shown(attribute.number, value)), '0');
        digits->setAnchor(anchors::Left);
        digits->setPosition({plus->size().width, 0});
        row->addChild(digits);
        ImageView* icon = addImage(row, attribute.icon, {plus->size().width + digits->size().width, 0}, anchors::Left);
        const float width = icon->positionX() + icon->size().width;
        // The pieces were laid out rightwards from 0; moving each back by half the total width
        // centres the row. With a plus of 20, two digits of 31 and an icon of 30, the width is 112
        // and the plus moves to -56.
        for (Widget* piece : row->widgets()) piece->setPositionX(piece->positionX() - width / 2);

        row->setPosition({0, 166});
        row->setScaleX(-1);
        row->setOpacity(0);
        hero->addChild(row);
        // Rows wait unseen for the star effect, then follow half a second apart: at 1.75, 2.25
        // seconds and so on. The line number grows only for attributes that are raised, so skipped
        // ones leave no gap.
        row->runAction(sequence({delay(static_cast<float>(line) * 0.5F + kLearnSeconds), fadeIn(0.01F),
                                 moveBy(1, {0, 150}), removeSelf()}));
        ++line;
    }
}

void ChurchUI::CallbackLearnKnowledgeFinish() {
    post(Event::ShowChurchHero, churchHero());
}

void ChurchUI::starAnimDone() {
    // A slide lasts as long as the time since the previous one was queued, up to 0.3 seconds.
    // Books learnt 0.1 seconds apart get slides of 0.1, so the queue keeps pace with quick
    // learning.
    m_bookAnimations.push_back(std::min(m_sinceStarAnimation, kLongestBookAnimation));
    m_sinceStarAnimation = 0;
}

void ChurchUI::timerUpdate(float seconds) {
    m_sinceStarAnimation += seconds;
    // Starts one slide at a time: they all move the same three widgets, and resetBooks clears the
    // flag when one ends.
    if (!m_bookAnimations.empty() && !m_bookAnimating) startBookAnim();
}

// Moves each book one place to the left: the first fades away, the second and third take the
// places before them, and a temporary grey book comes in at the third. The widgets return to their
// own places afterwards, and the names set by showBooks are what really moves on.
void ChurchUI::startBookAnim() {
    m_bookAnimating = true;
    const float seconds = m_bookAnimations.front();
    m_bookAnimations.pop_front();

    Widget* last = find("book3");
    auto* arriving = ImageView::create("church_book.png");
    setGray(arriving, true);
    arriving->setOpacity(0);
    arriving->setScale(0.6F);
    arriving->setPosition(kBookArriving);
    last->parentWidget()->addChild(arriving, last->zOrder());
    arriving->runAction(sequence(
        {spawn({easeInOut(moveTo(seconds, last->position()), 1.8F), fadeIn(seconds), scaleTo(seconds, last->scale())}),
         call([this] { resetBooks(); }), removeSelf()}));

    Widget* middle = find("book2");
    Widget* first = find("book1");
    last->runAction(spawn({easeInOut(moveTo(seconds, middle->position()), 1.8F), scaleTo(seconds, middle->scale())}));
    middle->runAction(spawn({easeInOut(moveTo(seconds, first->position()), 1.8F), scaleTo(seconds, first->scale())}));
    // The grey picture fades during the move, so the book arrives at the learnt place in colour.
    find("book2/grayBook")->runAction(fadeOut(seconds));
    first->runAction(spawn({easeInOut(moveTo(seconds, kBookLeaving), 1.8F), fadeOut(seconds), scaleTo(seconds, 0.6F)}));
}

void ChurchUI::resetBooks() {
    m_bookAnimating = false;
    for (int place = 0; place < 3; ++place) {
        Widget* bookWidget = find(formatText("book%d", place + 1));
        // Stopped before the values are set, or a move not quite finished would pull the book away
        // again.
        bookWidget->stopAllActions();
        bookWidget->setPosition(kBookPlaces[place].position);
        bookWidget->setScale(kBookPlaces[place].scale);
        bookWidget->setOpacity(255);
        setVisible({bookWidget, "name"}, true);
    }
    Widget* grey = find("book2/grayBook");
    grey->stopAllActions();
    grey->setOpacity(255);
}

// Plays the first part of the reveal on the cover. The cover takes touches at once but has no
// release handler yet, so taps in the next 1.8 seconds neither reach the screen below nor close
// the reveal.
void ChurchUI::CallbackBreakResponse(Hero* hero) {
    if (!m_chosen) m_chosen = hero;
    if (!hero && !m_chosen) return;
    m_cover->setTouchable(true);
    m_cover->onRelease({});
    // The hero in the answer comes first; the one picked in the chooser serves when the answer has
    // none.
    const int heroId = hero ? hero->m_id : m_chosen->m_id;
    Skeleton* effect = hero_ui::addEffect(m_cover, "BreakthroughEffects_Texiao", m_cover->size().center());
    hero_ui::showCardOnBone(effect, "Layer3", heroId);
    playSound("sound_breakSuccess");
    // The RefPtr keeps the effect alive until the delayed call, which still asks for its parent
    // even if the cover has been emptied meanwhile.
    runAfter(this, kBreakRevealSeconds,
             [this, effect = RefPtr<Skeleton>(effect), heroId] { showBreakAnimdPart1(effect.get(), heroId); });
}

void ChurchUI::showBreakAnimdPart1(Skeleton* effect, int heroId) {
    // A second breakthrough's answer may come while the first is shown, and a tap on the cover then takes both.
    if (effect->parent() != m_cover) return;
    effect->play(1);
    const auto& voices = HeroConfigManager::getInstance()->getAllSounds(heroId);
    playSound(voices[engine::random::below(static_cast<int>(voices.size()))]);
    // From here on a tap on the cover ends the reveal.
    m_cover->onRelease([this] { showBreakDoneDescription(); });
    // The tips about stages and links concern a feature that may still be locked, and are then
    // left out.
    if (!unlocks().functionEnable(Feature::HeroLink)) return;
    const auto* church = ChurchModule::getInstance();
    if (church->stageLinksCleared()) showTip(localized("church_breakedOnStage"));
    if (church->linkRemoved()) showTip(localized("church_breakedLinked"));
}

// Returns the cover to its idle state, without touch, content or handler, ready for the next
// reveal, and then asks for the church hero again.
void ChurchUI::showBreakDoneDescription() {
    m_cover->setTouchable(false);
    m_cover->removeAllNodes();
    m_cover->onRelease({});
    // The church hero may be the one that changed.
    ChurchModule::getInstance()->getBreakHero();
}

void ChurchUI::InverseBreakCallBack() {
    post(Event::ShowChurchHero, churchHero());
}

void ChurchUI::InverseBreak() {
    Hero* hero = churchHero();
    const ChurchBreakItem* item = hero ? ChurchBreakConfigManager::getInstance()->getItemByNewID(hero->m_id) : nullptr;
    if (!item) return;
    const std::string question =
        localized("church_inverseBreakAlert", item->getReverseCostNum(), getCurrencyName(item->getReverseCostType()));
    confirm(question, [hero = RefPtr<Hero>(hero)] { ChurchModule::getInstance()->inverseBreakRequest(hero); });
}

void ChurchUI::changeHeroCallBack(Hero* hero) {
    // With no hero there is nothing to announce, so the empty state is shown at once, without the
    // effect.
    if (!hero) return CallbackShowHero(nullptr);
    m_selectEffect->play(0);
    // The picture changes 0.3 seconds into the effect. The RefPtr holds the hero over that wait.
    runAfter(this, 0.3F, [this, hero = RefPtr<Hero>(hero)] { CallbackShowHero(hero); });
}
