/*
 * Puts hero portraits or padlocks on the line-up buttons and shows which is chosen. ownLineUp()
 * turns the player's heroes into seats; attach() puts seats on the buttons and stores the result
 * in m_heads; select() restyles what is stored there, so attach() has to come first. A tap just
 * reports its position through onChoose and lights nothing by itself.
 */
#include "features/common/ui/HeroHeadStrip.h"

#include "base/Format.h"
#include "data/tables/HeroConfigManager.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr Size kWindowSize{200, 72};
constexpr float kPictureScale = 0.5f;
constexpr Color3 kLit{255, 255, 255};
constexpr Color3 kDimmed{144, 144, 144};

bool isSeatOpen(int stagePos) {
    // The first seat is open from the start; the other two wait for their feature.
    return stagePos == 0 ||
           unlocks().functionEnable(stagePos == 1 ? Feature::SecondLineUpSlot : Feature::ThirdLineUpSlot);
}

// The hero's card, seen through a window at its head. The window goes into `added`.
Widget* addPortrait(Widget* button, int heroId, RefPtr<Node>& added) {
    const auto* heroes = HeroConfigManager::getInstance();
    ImageView* picture = heroes->getHeroImageByID(heroId);
    picture->setScale(kPictureScale);

    const Vec2 head = heroes->getHeadPoint(heroId);
    // Without a head point, or with an empty picture whose size must not be divided by, the top of
    // the card is shown.
    if (head == Vec2{} || picture->size().isEmpty()) {
        picture->setAnchor(anchors::Top);
        picture->setPosition(kWindowSize.pointAt(anchors::Top));
    } else {
        // Anchoring at the head brings it to the window's centre: in a picture 400 by 600, a head
        // at (200, 450) gives the anchor (0.5, 0.75).
        picture->setAnchor({head.x / picture->size().width, head.y / picture->size().height});
        picture->setPosition(kWindowSize.center());
    }

    Layout* window = Layout::create(kWindowSize);
    window->setClipping(true);
    window->setPosition(-kWindowSize.center());
    window->addChild(picture, -1);
    button->addChild(window);
    added = window;
    return picture;
}

}  // namespace

HeroHeadStrip::Seats HeroHeadStrip::ownLineUp() {
    Seats seats;
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        const Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(stagePos);
        seats[stagePos] = hero ? Seat{.heroId = hero->m_id} : Seat{.locked = !isSeatOpen(stagePos)};
    }
    return seats;
}

void HeroHeadStrip::attach(Widget* strip, const Seats& seats, Callback<int> onChoose) {
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        const Seat seat = seats[stagePos];
        Widget* button = strip->find(formatText("hero%dBtn", stagePos + 1));
        button->setTag(stagePos);
        bindTap(button, [=] {
            if (seat.heroId != 0) onChoose(stagePos);
        });
        button->setTouchable(!seat.locked);

        Head& head = m_heads[stagePos];
        // Goes before the overwrite below, which drops the pointer to the old portrait or padlock
        // while the button would still show it.
        if (head.added) head.added->removeFromParent();
        head = {button, nullptr, seat.locked};
        if (seat.heroId != 0) head.picture = addPortrait(button, seat.heroId, head.added);
        if (seat.locked && seat.heroId == 0) {
            head.added = ImageView::create("common_slotLock.png");
            button->addChild(head.added.get());
        }
    }
}

void HeroHeadStrip::select(int stagePos) {
    for (int other = 0; other < Hero::kStageSlots; ++other) showHeroLittleHead(other, other == stagePos);
}

void HeroHeadStrip::showHeroLittleHead(int stagePos, bool selected) {
    const Head& head = m_heads[stagePos];
    head.button->setBright(!selected);
    // The chosen head takes no further taps, and a locked seat stays untouchable when another is
    // chosen.
    head.button->setTouchable(!selected && !head.locked);
    if (head.picture) head.picture->setColor(selected ? kLit : kDimmed);
}
