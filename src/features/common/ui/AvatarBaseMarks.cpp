/*
 * Adds and removes the marks around a figure, such as the VIP badge, the win streak and the speech
 * bubble. The badge and the brawl ticker hang on the name plate, the others on the figure itself.
 * Streak, ticker and revenge mark are remembered by name or pointer, so a repeated call adds no
 * second one. The events for speech and for clearing revenge are not addressed to one figure, so
 * their handlers compare the user id.
 */
#include "base/Text.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/common/ui/AvatarBase.h"
#include "features/home/model/avatarPosition.h"
#include "features/social/model/Message.h"

namespace {

constexpr const char* kStreakPanel = "ConKillPanel";
constexpr int kWinsPerCrown = 5;
constexpr int kSpokenCharacters = 8;
constexpr float kSpeechSeconds = 2;

Skeleton* playing(const std::string& name) {
    auto* skeleton = Skeleton::create(name);
    skeleton->play();
    return skeleton;
}

template <class T>
T* addAt(Node* parent, T* child, Vec2 position, Vec2 anchor = anchors::Center) {
    child->setAnchor(anchor);
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

}  // namespace

void AvatarBase::hideName() {
    m_namePlate->setVisible(false);
}

void AvatarBase::addHilight() {
    m_highlight = playing("TheSolesOfTheFeetAperture_Texiao");
    m_highlight->setVisible(false);
    addChild(m_highlight);
}

void AvatarBase::showMyselfHilight(bool) {
    // m_highlight is null unless addHilight() ran, which the button's set-up does just for the
    // player's own figure.
    if (m_highlight) m_highlight->setVisible(true);
}

ImageView* AvatarBase::addVip(int level) {
    if (level < 1) return nullptr;
    auto* badge = ImageView::create("common_avtarVipIcon.png");
    addAt(badge, DigitLabel::create("res/CommonUI/Common_avtarVipNum.png", {15, 12}, std::to_string(level)), {10, 0},
          anchors::Left);
    return badge;
}

void AvatarBase::pinVipBadge(ImageView* badge) {
    // The plate's origin is its middle, so a name 80 wide puts the badge at x = 50.
    if (badge) addAt(m_namePlate, badge, {m_namePlate->size().width / 2 + 10, 0});
}

void AvatarBase::beEnemy() {
    // The floor is sent again and again; one mark is enough, and only one can be cleared.
    if (m_revengeMark) return;
    m_revengeMark = playing("BeatingMark_Texiao");
    addChild(m_revengeMark, 100);
}

void AvatarBase::CallbackclearRevenge(const std::string& userId) {
    if (!m_revengeMark || converStringToInt64(userId) != m_userId) return;
    m_revengeMark->removeFromParent();
    m_revengeMark = nullptr;
}

void AvatarBase::showThread() {
    const int ownPower = UserInfo::getInstance()->getTotalFighing();
    // Without own power there is nothing to compare with, and the division below would be by zero.
    if (isMine() || !m_fighting || ownPower == 0) return;

    // Whole percents, rounded down: against 2000, a power of 2019 gives 100 and no colour, 2600
    // gives 130 and yellow, 3000 gives 150 and red.
    const std::int64_t percent = getTotalFight() * 100 / ownPower;
    if (percent > 100)
        m_namePlate->setColor(TextColour::getColour(percent >= 150 ? TextColour::RED : TextColour::YELLOW));
}

void AvatarBase::showTavernPVP() {
    const bool inBrawl = HasState(m_state, 1);
    if (inBrawl && !m_pvpTicker) m_pvpTicker = addAt(m_namePlate, ImageView::create("tavern_pvpTicker.png"), {0, 30});
    if (m_pvpTicker) m_pvpTicker->setVisible(inBrawl);
}

void AvatarBase::addContKillIcon() {
    if (Node* old = childByName(kStreakPanel)) old->removeFromParent();
    if (m_winStreak <= 1) return;

    // Others' long streaks show only in whole crowns.
    const int shown =
        !isMine() && m_winStreak >= kWinsPerCrown ? m_winStreak - m_winStreak % kWinsPerCrown : m_winStreak;
    auto* panel = addAt(this, ImageView::create("Tavern_ConKillBG.png"), {0, 270});
    panel->setName(kStreakPanel);
    auto* number = BitmapLabel::create("res/Module/Tavern/Tarvern_ConKillNum.fnt", std::to_string(shown));
    addAt(panel, number, {-20, 0}, anchors::Right);
    // A rival's 13 wins show as 10 and go on to the crown; the player's own 13 stay 13 and end
    // here.
    if (shown % kWinsPerCrown != 0) return;

    addAt(panel, ImageView::create("Tavern_Crown.png"), {0, 20});
    number->setScale(1.8f);
}

void AvatarBase::showTalkPop() {
    observe(Event::FigureSpeaks, [this](auto* payload) { CallbackshowSpeak(payload); });
}

void AvatarBase::CallbackshowSpeak(engine::Object* payload) {
    const auto* line = payloadAs<Message>(payload);
    if (line && line->senderId == m_userId) speak(line->text);
}

void AvatarBase::speak(const std::string& line) {
    using namespace engine::actions;

    // Counts characters, not bytes, so multi-byte text is cut between characters. Eight fit whole;
    // a ninth brings the cut and the dots.
    const bool cut = GetUtf8StrLen(line) > kSpokenCharacters;
    auto* label = Label::create(cut ? CutUtf8StrByLen(line, kSpokenCharacters) + "..." : line, 18);
    label->setColor(engine::colors::Black);

    auto* bubble = addAt(this, ImageView::create("common_messagepop.png"), {35, 210}, anchors::Left);
    bubble->setCenterRect({43, 0, 1, 0});
    bubble->setNinePatchSize({label->size().width + 32, 64});
    addAt(bubble, label, {15, 8}, anchors::Left);
    // The bubble takes itself away after two seconds, so no pointer to it is kept.
    bubble->runAction(sequence({delay(kSpeechSeconds), removeSelf()}));
}
