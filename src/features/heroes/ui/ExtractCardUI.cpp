/*
 * Builds the card-drawing panel, keeps the prices and free-draw countdowns of the two diamond
 * altars current, and sends the draw requests. A tap on the sword altar draws at once; a tap on a
 * diamond altar stores it in m_openAltar and opens a window whose buttons draw one card or ten.
 * Answers come back as events: AltarsLoaded refills the terms, and CardsDrawn starts the show of
 * the result. m_callType tells whether the result panel is open, so a first draw opens it and a
 * repeated draw reuses it.
 */
#include "features/heroes/ui/ExtractCardUI.h"

#include "base/Answer.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "engine/action/Actions.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/heroes/ui/CardHandBook.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "toolkit/VNTimerLabel.h"

struct ExtractCardUI::Banner {
    Altar altar;
    const char* button;
    Vec2 timerPlace;  // from the button's lower-left corner
    const char* waitingLabel;
    const char* freeImage;
    const char* price;
    const char* tenPrice;
    const char* remaining;
};

namespace {

using namespace engine::actions;

constexpr int kSwordsPerDraw = 1;
constexpr Vec2 kParked{0, -10000};

constexpr const char* kResources[] = {
    "res/Module/ExtractCard/NotCompress/GreenTreasureBoxDraw_Xingxinglizi.plist",
    "res/Module/ExtractCard/NotCompress/GreenTreasureDraw_Effects0.plist",
    "res/Module/ExtractCard/NotCompress/GreenTreasureDraw_Effects.ExportJson",
    "res/Module/ExtractCard/NotCompress/ExtractCardUI_Chulaiyingxiong0.plist",
    "res/Module/ExtractCard/NotCompress/ExtractCardUI_Chulaiyingxiong.ExportJson",
    "res/Module/ExtractCard/ExtractCardUI0.plist",
};

ExtractCardModule& altars() {
    return *ExtractCardModule::getInstance();
}

}  // namespace

// The list is static and never changes, so the countdown callbacks can keep references to its
// elements.
const std::vector<ExtractCardUI::Banner>& ExtractCardUI::banners() {
    // clang-format off
    static const std::vector<Banner> all = {
        {Altar::Equipment, "zhongjiBtn", {475, 164}, "zhongjiFreeLabel", "zhongjiFreeImage",
         "equipDiamondText", "equipTenDiamondText", "equipMustCallNum"},
        {Altar::Legendary, "gaojiBtn", {475, 161}, "gaojiFreeLabel", "gaojiFreeImage",
         "chuanshuoDiamondText", "chuanshuoDiamondTenText", "chuanshuoAgainNum"},
    };
    // clang-format on
    return all;
}

ExtractCardUI* ExtractCardUI::create() {
    return engine::make<ExtractCardUI>();
}

Screen* ExtractCardUI::createScreen() {
    auto* screen = Screen::create();
    screen->addChild(create());
    return screen;
}

ExtractCardUI::ExtractCardUI() {
    for (const char* path : kResources) useResource(path);
    observe(Event::CardsDrawn, [this] { onCardsDrawn(); });
    // showWealth posts this event as well, so the sword label is filled here both after a purchase
    // and on each refresh.
    observe(Event::SwordsBought, [this] { setText("haveSwordLabel", UserInfo::getInstance()->getSword()); });
    observe(Event::AltarsLoaded, [this] { showTerms(); });
    observe(Event::CardDrawRefused, [this] { removeBoxes(); });
    observe(Event::ShowCardDrawScreen, [this] {
        m_root->setVisible(true);
        showWealth();
    });

    altars().getAllMes();
    m_root = addLayout("res/Module/ExtractCard/ExtractCardUI_1.ExportJson");
    bindButtons();
    showWealth();
    // showTerms starts these timers, so they have to exist before AltarsLoaded is handled.
    for (const Banner& banner : banners()) addCountdown(banner);
    setVisible("charge3x", ShopChargeUI::hasTripledPack());
    showTenDrawPromise();
}

void ExtractCardUI::bindButtons() {
    onTap("tujianBtn", [this] {
        m_root->setVisible(false);
        openPopup(CardHandBook::create());
    });
    onClick("chongzhiBtn", [this] {
        m_root->setVisible(false);
        openPopup(ShopChargeUI::create());
    });

    for (const auto& [name, altar] :
         {std::pair{"chujiBtn", Altar::Sword}, {"zhongjiBtn", Altar::Equipment}, {"gaojiBtn", Altar::Legendary}}) {
        Widget* button = onTap(name, [this, chosen = altar](Widget* source) { chooseAltar(source, chosen); });
        button->setAnchor(anchors::Center);
        button->onPress([button] { button->runAction(scaleTo(0.1F, 1.025F)); });
        button->onCancel([button] { button->runAction(scaleTo(0.1F, 1)); });
    }

    onTap("callOneBtn", [this] { drawCards(CallType::Single); });
    onTap("tenBtn", [this] { drawCards(CallType::Ten); });
    onTap("callTouchBg", [this] { closeWindow(); });
    onTap("oneCallAgainBtn", [this] { drawAgain(); });
    onTap("tenCallAgainBtn", [this] { drawAgain(); });
    onTap("closeCallAgainBtn", [this] { closeResultPanel(); });
    onTap("closeHeroPanelBtn", [this] { closeHeroPanel(); });
}

void ExtractCardUI::addCountdown(const Banner& banner) {
    Widget* button = find(banner.button);
    auto* timer = VNTimerLabel::create(0, VNTimerLabelStyle_full, true, {}, {}, "00:00:00");
    timer->setName("freeTimer");
    timer->setAnchor(anchors::Center);
    timer->setFontSize(18);
    timer->setColor(TextColour::getColour(TextColour::GREEN));
    timer->setPosition(button->localBounds().origin + banner.timerPlace);
    timer->addTimerDoneEvent([this, &banner] {
        setText(banner.price, 0);
        // The stored terms may still hold the old waiting time, so canAfford relies on this flag
        // to let the single draw through without diamonds.
        m_countdowns[banner.altar].ranOut = true;
        showFree(banner, true);
    });
    button->addChild(timer);
    m_countdowns[banner.altar].timer = timer;
}

// The sword count is not set here directly: the posted event reaches this panel's own observer,
// which writes the label.
void ExtractCardUI::showWealth() {
    setText("diamond", UserInfo::getInstance()->getDiamond());
    post(Event::SwordsBought);
}

void ExtractCardUI::showTenDrawPromise() {
    const bool first = guides().isUnfinishedById(Guide::FirstTenDraw);
    setImage("gaoji10InfoImage", first ? "ExtractCardUI_hight10SS.png" : "ExtractCardUI_hight10S.png");
}

// A waiting time below 1 means that the next single draw is free, and the timer is left alone.
// With m_cdTime at 3600 the free image gives way to the countdown, ranOut is cleared so that the
// draw costs diamonds again, and the timer starts from 3600.
void ExtractCardUI::showTerms() {
    for (const Banner& banner : banners()) {
        const ExtractCardCost terms = altars().termsOf(banner.altar);
        setText(banner.remaining, terms.m_specRemainTimes);
        setText(banner.price, terms.m_callCost);
        setText(banner.tenPrice, terms.m_tenCallCost);
        showFree(banner, terms.m_cdTime < 1);
        if (terms.m_cdTime < 1) continue;

        Countdown& countdown = m_countdowns[banner.altar];
        countdown.ranOut = false;
        countdown.timer->setTime(terms.m_cdTime);
        countdown.timer->start();
    }
}

void ExtractCardUI::showFree(const Banner& banner, bool free) {
    setVisible(banner.freeImage, free);
    setVisible(banner.waitingLabel, !free);
    setVisible(m_countdowns[banner.altar].timer, !free);
}

void ExtractCardUI::chooseAltar(Widget* button, Altar altar) {
    button->runAction(scaleTo(0.1F, 1));
    if (altar == Altar::Sword) {
        // Checked before drawCards, since that opens the result panel ahead of its own check;
        // without swords just the tip appears.
        if (!canAfford(CallType::Sword)) return showErrorTip(RetCode::E_NOT_ENOUGH_SWORD);
        drawCards(CallType::Sword);
    } else {
        m_openAltar = altar;
        openWindow(button);
    }
    if (altar != Altar::Equipment) post(Event::GuideNextStep);
}

void ExtractCardUI::openWindow(const Widget* source) {
    find("callTouchBg")->setPosition({});
    Widget* window = find("callBg");
    // Stops a closing animation still under way, whose later step would park the cover while the
    // window is open.
    window->stopAllActions();
    window->setScale(0.1F);
    // Adding the parent's position brings the button's place into the outer coordinates, so the
    // window grows out of the button: (100, 50) inside a parent at (0, 300) gives (100, 350).
    window->setPosition(source->position() + source->parent()->position());
    window->runAction(CardActionsFactory::popup());
}

void ExtractCardUI::closeWindow() {
    Widget* window = find("callBg");
    window->stopAllActions();
    // The cover is parked between the two actions, so it stays in place until the closing
    // animation has ended.
    window->runAction(
        sequence({CardActionsFactory::closeWindowAction(), call([this] { find("callTouchBg")->setPosition(kParked); }),
                  CardActionsFactory::closeWindowRecoverAction()}));
}

// Meant for diamond draws: it reads the altar in m_openAltar, and any type but Ten gets the single
// price. Callers deal with Sword themselves before they come here.
int ExtractCardUI::priceOf(CallType type) const {
    const ExtractCardCost terms = altars().termsOf(m_openAltar);
    return type == CallType::Ten ? terms.m_tenCallCost : terms.m_callCost;
}

bool ExtractCardUI::canAfford(CallType type) const {
    const auto* user = UserInfo::getInstance();
    if (type == CallType::Sword) return user->getSword() >= kSwordsPerDraw;

    // at() finds an entry because m_openAltar starts as Legendary and chooseAltar stores just the
    // diamond altars, which get their countdowns in the constructor.
    const bool freeDrawDue = altars().termsOf(m_openAltar).m_cdTime <= 0 || m_countdowns.at(m_openAltar).ranOut;
    // A free draw covers Single alone. With 0 diamonds and ranOut set, Single passes, while Ten
    // still needs its full price.
    return (type == CallType::Single && freeDrawDue) || user->getDiamond() >= priceOf(type);
}

void ExtractCardUI::drawCards(CallType type) {
    const bool withSword = type == CallType::Sword;
    if (m_callType == CallType::None) openResultPanel(type);
    if (!canAfford(type)) return showErrorTip(withSword ? RetCode::E_NOT_ENOUGH_SWORD : RetCode::E_NOT_ENOUGH_DIAMOND);

    playSound("sound_ExtractCardCallHero");
    if (type != CallType::Ten) setUsable("touchBg", false);
    altars().sendMesExchangeCard(kSwordsPerDraw, withSword ? Altar::Sword : m_openAltar, type == CallType::Ten);
    if (type != CallType::Single || m_openAltar != Altar::Legendary) return;

    post(Event::GuideNextStep);
    if (altars().getChuanShuoTime() < 1 && guides().isUnfinishedById(Guide::FreeDraw)) {
        guides().setGuideOver(Guide::FreeDraw);
    }
}
