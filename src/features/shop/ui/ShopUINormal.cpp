// The normal store: pages of item frames, and the details of the chosen offer.

#include <algorithm>

#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/shop/model/ShopModule.h"
#include "features/shop/ui/OfferDetails.h"
#include "features/shop/ui/PromisedReward.h"
#include "features/shop/ui/ShopItemFrame.h"
#include "features/shop/ui/ShopUI.h"

using namespace engine::actions;

namespace {

constexpr int kItemsPerPage = 24;
constexpr int kColumns = 6;
constexpr float kPitch = 85;
constexpr float kTopRowY = 390;
// A place beyond these is taken for damage, and not given pages.
constexpr int kMostPlaces = 50 * kItemsPerPage;

constexpr float kPressSeconds = 0.08f;
constexpr float kBuyButtonInset = 70;
constexpr int kBuyButtonZOrder = 3;

bool hasShelfPlace(const ShopItem& offer) {
    return offer.place >= 0 && offer.place < kMostPlaces;
}

// Counts pages by the furthest place or by the number of offers, whichever asks for more, and
// gives at least one. Places count from 0, so place 23 fits on one page while place 24 needs a
// second: 24 / 24 + 1 = 2. Offers without a shelf place add only to the number.
int pagesNeeded() {
    const ShopItems& offers = shop().offers(StoreType::Normal);
    int lastPlace = std::max(0, static_cast<int>(offers.size()) - 1);
    for (const auto& offer : offers) {
        if (hasShelfPlace(*offer)) lastPlace = std::max(lastPlace, offer->place);
    }
    return lastPlace / kItemsPerPage + 1;
}

// The columns are centred across the page and the rows go down from the top one. On a page 600
// wide the left column is at (600 - 5 * 85) / 2 = 87.5, so index 7, the second column of the
// second row, lands at 172.5, 305.
Vec2 positionOnPage(int index, float pageWidth) {
    const float left = (pageWidth - (kColumns - 1) * kPitch) / 2;
    return {left + static_cast<float>(index % kColumns) * kPitch,
            kTopRowY - static_cast<float>(index / kColumns) * kPitch};
}

SaleType saleTypeOf(const ShopItem& offer) {
    // A time limit wins over a sale when an offer has both.
    if (offer.isTimeLimited()) return SaleType::TimeLimited;
    return offer.isOnSale() ? SaleType::Promotion : SaleType::None;
}

ShopItem* offerIn(const ShopItemFrame* frame) {
    return frame ? shop().offerAt(StoreType::Normal, frame->offerIndex()) : nullptr;
}

}  // namespace

void ShopUI::removePages() {
    // The frames live inside the page view, so the pointers to them are dropped before it goes.
    m_itemFrames.clear();
    m_selectedFrame = nullptr;
    if (m_pageView) std::exchange(m_pageView, nullptr)->removeFromParent();
}

void ShopUI::createNewPage() {
    removePages();
    Widget* container = find("salePageContainer");
    m_pageView = PageView::create(container->size());
    m_pageView->setTouchable(false);
    m_pageView->setScrollable(false);
    m_pageView->onPageTurned([this] { pageViewChanged(); });
    container->addChild(m_pageView, 0);
    m_currentPage = 0;
}

void ShopUI::fillNormalStore() {
    createNewPage();
    placeOffers();
    clearDetails();
    showWelcome(find<ScrollView>("infoScrollView"), localized("shop_welcomeNormal"));
}

void ShopUI::addMissingPages() {
    // Frames are appended in page order, so a frame's position in m_itemFrames is its place on the
    // shelf: place 30 is index 6 of the second page. Existing pages are kept even when fewer would
    // do.
    while (m_pageView->pageCount() < pagesNeeded()) {
        Layout* page = Layout::create();
        m_pageView->addPage(page);
        for (int index = 0; index < kItemsPerPage; ++index) {
            auto* frame = addAt(page, ShopItemFrame::create(), positionOnPage(index, m_pageView->size().width));
            frame->setName(formatText("place%d", m_itemFrames.size()));
            frame->onPress([frame] { frame->runAction(scaleTo(kPressSeconds, 1.1f)); });
            // A finished tap is scaled back by itemPressed; this covers a press that is cancelled.
            frame->onCancel([frame] { frame->runAction(scaleTo(kPressSeconds, 1)); });
            onTap(frame, [this, frame] { itemPressed(frame); });
            m_itemFrames.push_back(frame);
        }
    }
}

void ShopUI::placeOffers() {
    addMissingPages();
    const ShopItems& offers = shop().offers(StoreType::Normal);
    for (int index = 0; index < std::ssize(offers); ++index) {
        const ShopItem& offer = *offers[index];
        if (!hasShelfPlace(offer)) continue;

        // In range because pagesNeeded counted this same place, under the same test, before the
        // frames were made.
        ShopItemFrame* frame = m_itemFrames[offer.place];
        // The frame keeps the offer's index in the list, not its place, since offerAt and buy look
        // it up by index.
        frame->setOfferIndex(index);
        frame->setIconImage(offer.item);
        frame->setSaleType(saleTypeOf(offer));
        frame->setSoldOut(offer.isSoldOut());
    }
    pageViewChanged();
}

void ShopUI::refreshCurrentShop() {
    if (m_storeType != StoreType::Normal || !m_pageView) return;

    if (m_selectedFrame) m_selectedFrame->selectionFrame()->setVisible(false);
    // placeOffers writes only to frames that get an offer, so one whose offer is gone would keep
    // its old picture without this.
    for (ShopItemFrame* frame : m_itemFrames) {
        frame->setOfferIndex(ShopItemFrame::kNoOffer);
        frame->setIconImage(nullptr);
        frame->setSaleType(SaleType::None);
        frame->setSoldOut(false);
    }
    placeOffers();
}

void ShopUI::turnPage(int step, const char* sound) {
    // A step past the first or last page finds no page and does nothing, not even the sound.
    if (!m_pageView || !m_pageView->page(m_currentPage + step)) return;

    m_currentPage += step;
    m_pageView->scrollToPage(m_currentPage);
    playSound(sound);
}

void ShopUI::pageViewChanged() {
    // The number is taken from the view itself, whatever turnPage had set. It counts from 0: page
    // 0 of 3 reads 1/3, with only the next button usable.
    m_currentPage = m_pageView->currentPage();
    setText("pageLabel", formatText("%d/%d", m_currentPage + 1, m_pageView->pageCount()));
    setUsable("prevPage", m_currentPage > 0);
    setUsable("nextPage", m_currentPage < m_pageView->pageCount() - 1);
}

void ShopUI::clearDetails() {
    auto* details = find<ScrollView>("infoScrollView");
    details->removeAllChildren();
    details->setInnerSize(details->size());
    find("infoHeadView")->removeAllChildren();
    setVisible("chooseHint", true);
    if (m_buyButton) setVisible(setUsable(m_buyButton, false), false);
}

void ShopUI::itemPressed(ShopItemFrame* frame) {
    // The press animation could otherwise still be growing the frame while this shrinks it.
    frame->stopAllActions();
    frame->runAction(scaleTo(kPressSeconds, 1));
    const ShopItem* offer = offerIn(frame);
    // An empty place shrinks back but leaves the present selection and details alone.
    if (!offer) return;

    select(frame);
    clearDetails();
    setVisible("chooseHint", false);
    showOfferDetails(find<ScrollView>("infoScrollView"), *offer);
    showOfferHead(find("infoHeadView"), *offer);
    showBuyButton(*offer);
    playSound("sound_selectItem");
}

void ShopUI::select(ShopItemFrame* frame) {
    // Hidden before the new one is shown, since both may be the same frame: after a purchase
    // itemPressed runs again on the selected one.
    if (m_selectedFrame) m_selectedFrame->selectionFrame()->setVisible(false);
    m_selectedFrame = frame;

    Widget* ring = setVisible(frame->selectionFrame(), true);
    ring->setScale(1.3f);
    ring->runAction(easeIn(spawn({scaleTo(kPressSeconds, 1), fadeIn(kPressSeconds)}), 2));
}

void ShopUI::showBuyButton(const ShopItem& offer) {
    if (!m_buyButton) {
        // Beside the head rather than in it, which is emptied for each offer.
        const Widget* head = find("infoHeadView");
        m_buyButton = Button::create("shop_buyN.png", "shop_buyS.png");
        m_buyButton->setName("buyButton");
        m_buyButton->setPosition(head->position() +
                                 Vec2{head->size().width - kBuyButtonInset, head->size().height / 2});
        head->parent()->addChild(m_buyButton, kBuyButtonZOrder);
        // Reads the selection when tapped, so this one handler serves whichever offer is chosen
        // later.
        onTap(m_buyButton, [this] {
            if (m_selectedFrame) shop().buy(m_storeType, m_selectedFrame->offerIndex());
        });
    }
    setVisible(setUsable(m_buyButton, !offer.isSoldOut()), !offer.isSoldOut());
}

void ShopUI::normalPurchaseDone() {
    const ShopItem* offer = offerIn(m_selectedFrame);
    if (!offer) return;

    // Rebuilds the details from the changed offer, and hides the buy button if it has sold out.
    // The frame's own sold-out mark is not part of that and is set next.
    itemPressed(m_selectedFrame);
    m_selectedFrame->setSoldOut(offer->isSoldOut());
    if (offer->item->getAbilityType() == AbilityType::FishingRod) post(Event::GuideFishingRodBought);
}
