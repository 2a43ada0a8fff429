/*
 * Runs a strip that slides in at the top of the window, lets one queued text at a time cross it,
 * and puts a random help tip into the chat at a fixed interval. startWork builds the strip and
 * starts a timer, and everything else hangs on that timer: addInfoText only queues, and the next
 * tick picks the text up. m_showing keeps a second text from starting until showEnd clears it.
 */
#include "features/social/ui/HelperBanner.h"

#include "data/tables/LocalizedStrings.h"
#include "data/tables/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "features/social/model/ChatModule.h"

using namespace engine::actions;

namespace {

constexpr std::uint8_t kStripShade = 128;
constexpr float kFontSize = 26;
constexpr int kShowingTag = 0x6e1b;

}  // namespace

TextAndColor* TextAndColor::create(const std::string* text, Color3 colour) {
    if (!text) return nullptr;
    auto* entry = engine::make<TextAndColor>();
    entry->text = *text;
    entry->colour = colour;
    return entry;
}

HelperBanner::HelperBanner() {
    setName("helperBanner");
}

HelperBanner::~HelperBanner() {
    unscheduleUpdate();
}

void HelperBanner::startWork() {
    const Size window = engine::designSize();
    setTouchEnabled(false);

    m_strip = Layout::create();
    m_strip->setName("helperStrip");
    m_strip->setBackgroundColor({0, 0, 0, kStripShade});
    m_strip->setOpacity(0);
    m_strip->setSize({window.width, m_stripHeight});
    // Parked just above the window; checkNewInfo moves it down by its own height.
    m_strip->setPosition({0, window.height});
    addChild(m_strip.get());

    m_label = Label::create({}, kFontSize);
    m_label->setName("helperLabel");
    m_label->setAnchor({0, 0.5f});
    m_strip->addChild(m_label.get());

    m_tips.clear();
    for (const auto* record : HelpInfoConfigManager::getInstance()->getAllConfigs()) {
        if (!record->infoText.empty()) m_tips.push_back(record->infoText);
    }
    // Starts with the interval already used up, so the first tick posts a tip if there is one.
    m_elapsed = m_interval;
    schedule("helperBanner", 0, [this](float seconds) { startTimer(seconds); });
}

void HelperBanner::addInfoText(const std::string& text, Color3 colour) {
    if (auto* entry = TextAndColor::create(&text, colour)) m_queue.emplace_back(entry);
}

void HelperBanner::startTimer(float seconds) {
    checkNewInfo();
    m_elapsed += seconds;
    // With no tips the time keeps adding up, so tips set later lead to a post on the next tick.
    if (m_elapsed < m_interval || m_tips.empty()) return;

    const auto& tip = m_tips[static_cast<std::size_t>(engine::random::below(static_cast<int>(m_tips.size())))];
    ChatModule::getInstance()->addMessage(
        Message::create(MsgChanel::HelpTip, tip, 0, localized("chat_helperName"), 0, {}, 0, 0));
    m_elapsed = 0;
}

void HelperBanner::checkNewInfo() {
    if (m_showing || m_queue.empty()) return;
    // Holds its own reference, since pop_front drops the queue's.
    const RefPtr<TextAndColor> entry = m_queue.front();
    m_queue.pop_front();
    m_showing = true;

    const float width = m_strip->size().width;
    m_label->setText(entry->text);
    m_label->setColor(entry->colour);
    m_label->setPosition({width, m_stripHeight / 2});
    m_strip->setOpacity(255);
    // Stops a slide upwards that may still be running from the text before.
    m_strip->stopAllActions();
    m_strip->runAction(moveTo(m_slideTime, {0, engine::designSize().height - m_stripHeight}));

    // Measured after setText, because the width depends on the text. On a strip 1000 wide a label
    // of 200 travels 1200 points, which takes 24 seconds at speed 50; showEnd follows after 24.5,
    // the slide included.
    const float labelWidth = m_label->size().width;
    const float pass = (width + labelWidth) / m_scrollSpeed;
    m_label->stopAllActions();
    m_label->runAction(sequence({delay(m_slideTime), moveTo(pass, {-labelWidth, m_stripHeight / 2})}));
    stopActionByTag(kShowingTag);
    runAction(tagged(sequence({delay(m_slideTime + pass), call([this] { showEnd(); })}), kShowingTag));
}

void HelperBanner::showEnd() {
    m_showing = false;
    // With more texts waiting the strip stays down, and the next tick starts the following one.
    if (m_queue.empty()) m_strip->runAction(moveTo(m_slideTime, {0, engine::designSize().height}));
}
