/*
 * Plays a person's input into the running game: node paths and points become presses, moves and
 * releases on the director's touch dispatcher, and frames then run so that the game can react.
 * Taps by path all end in the private three-argument tap(), which asks tappable() who would take
 * the touch, presses, and releases only once the press has landed acceptably. Login is put
 * together from the same taps and waits. Taps by path and typed text settle afterwards, while the
 * rawer gestures run single frames and leave settling to the caller.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/login/LoginModule.h"
#include "app/login/selectServerWidget.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetLayer.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

engine::TouchDispatcher& touches() {
    return engine::Director::instance().touches();
}

bool isTouchableWidget(const engine::Node* node) {
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    return widget && widget->isTouchable();
}

// A tap is meant for the node itself or something inside it; on a caption or a picture, for what holds it.
bool reaches(const engine::Node* taker, const engine::Node* target) {
    if (!taker) return false;
    if (taker == target || taker->isDescendantOf(target)) return true;
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(target);
    // A button counts as a control even while it takes no touches. A picture inside a touchable
    // panel is reached when the panel takes the touch; a disabled button in that panel is not.
    const bool isControl = widget && (widget->isTouchable() || widget->typeName() == "button");
    return !isControl && target->isDescendantOf(taker);
}

bool isOpen(const CServerInfo& server) {
    switch (server.getStatus()) {
        case SERVER_STATE_IDLE:
        case SERVER_STATE_NORMAL:
        case SERVER_STATE_BUSY:
        case SERVER_STATE_HOT:
        case SERVER_STATE_NEW: return true;
        default: return false;
    }
}

}  // namespace

void Session::login() {
    constexpr float kStartUpSeconds = 30;
    wait("selectedServer", kStartUpSeconds);
    chooseAnOpenRealm();
    tap("login");
    // An account with a role goes straight to the home page, so either screen ends this wait.
    waitUntil([this] { return canTap("createButton") || module() == ModuleName::MODULE_HOME_PAGE; }, "the login");
    // A name that another role took is refused, and the screen stays: roll the die for another, as a player would.
    constexpr int kTries = 5;
    // Tries 0 to 4 press the button, the first with the name already there; a sixth pass throws.
    // Settling before the condition is read again lets the answer decide whether the screen has
    // stayed.
    for (int tries = 0; module() != ModuleName::MODULE_HOME_PAGE && canTap("createButton"); ++tries) {
        if (tries == kTries) throw Failure("No name is accepted for the new role");
        if (tries > 0) tap("randomName");
        tap("createButton");
        settle();
    }
    waitUntil([this] { return module() == ModuleName::MODULE_HOME_PAGE; }, "the home page");
    settle();
}

// The realm of the last login is chosen again even when it has closed since, and the game refuses it: a player opens
// the list and picks the last realm that is open, the one that a first start chooses.
void Session::chooseAnOpenRealm() {
    const auto* chooser = dynamic_cast<selectServerWidget*>(get(":selectServerWidget"));
    const CServerInfo* chosen = chooser->getSelected();
    if (!chosen || chosen->getStatus() != SERVER_STATE_MAINTAIN) return;
    const auto& servers = LoginModule::getInstance()->getServerList();
    const auto open =
        std::ranges::find_if(servers.rbegin(), servers.rend(), [](const auto& server) { return isOpen(*server); });
    if (open == servers.rend()) throw Failure("Every realm is closed");
    tap("selectedServer");
    tap("selectserver/list/=" + localized("login_showserver", (*open)->getIndex(), (*open)->getName()));
}

// Gives the first match whose centre lies on the screen and whose touch would arrive, so a covered
// match does not hide a free one further on. Null when there is none.
engine::Node* Session::tappable(const std::string& path) const {
    const engine::Rect screen({}, engine::designSize());
    std::optional<TouchLayers> layers;
    for (engine::Node* node : findAll(path)) {
        if (!screen.contains(centerOf(node)) || !(isShown(node) || isTouchableWidget(node))) continue;
        // The layers are gathered at the first candidate and reused for the others, since no frame
        // runs within this call.
        const engine::Node* taker = (layers ? *layers : layers.emplace()).widgetAt(centerOf(node));
        // Menus and carousels take touches themselves, which only a real touch can tell.
        if (taker ? reaches(taker, node) : !dynamic_cast<engine::ui::Widget*>(node)) return node;
    }
    return nullptr;
}

bool Session::canTap(const std::string& path) const {
    return tappable(path) != nullptr;
}

void Session::tap(const std::string& path, float seconds) {
    tap(path, seconds, 1);
}

void Session::tapTwice(const std::string& path) {
    tap(path, kPatience, 2);
}

void Session::tap(const std::string& path, float seconds, int taps) {
    // 15 s at 30 frames a second is 450 frames. Running out does not throw here: the check below
    // does, and can say what is in the way.
    for (long frames = std::lround(seconds / kFrame); frames > 0 && !canTap(path); --frames) frame();

    // When nothing is tappable, get() throws for a missing node, and otherwise supplies the point
    // for the message. The pointer is weak because the press runs the game's own handlers, which
    // may remove the node.
    const engine::WeakPtr<engine::Node> target = canTap(path) ? tappable(path) : get(path);
    const engine::Vec2 point = centerOf(target);
    if (!canTap(path)) {
        throw Failure(
            fmt::format("Cannot tap \"{}\" at ({:.0f}, {:.0f}): {}", path, point.x, point.y,
                        isShown(target) ? "the touch would go to " + nameOf(widgetAt(point)) : "it is hidden"));
    }

    // Taken before the press, which can change what lies at the point. A press that lands on this
    // widget is accepted without asking reaches() again.
    const engine::WeakPtr<engine::Node> expected = widgetAt(point);
    touches().press(point);
    const engine::Node* taker = engine::ui::touchedWidget();
    if (!taker) taker = dynamic_cast<engine::Node*>(touches().swallower());
    if (!taker && dynamic_cast<engine::ui::Widget*>(target.get())) {
        touches().cancel();
        throw Failure(fmt::format("The tap on \"{}\" reached nothing", path));
    }
    if (taker && target && taker != expected && !reaches(taker, target)) {
        const std::string thief = nameOf(taker);
        touches().cancel();
        throw Failure(fmt::format("The tap on \"{}\" went to {}", path, thief));
    }
    touches().release(point);
    // The taps that follow in the same frame go wherever the touch is taken now.
    for (int tap = 1; tap < taps; ++tap) {
        touches().press(point);
        touches().release(point);
    }
    settle();
}

void Session::tapAt(engine::Vec2 point) {
    touches().press(point);
    touches().release(point);
    frame();
}

void Session::drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    // At least one step, so the division below is never by zero. 0.3 s gives 9 steps; the last has
    // the fraction 1 and ends exactly on the target before the release.
    const long steps = std::max(std::lround(seconds / kFrame), 1L);
    touches().press(from);
    for (long step = 1; step <= steps; ++step) {
        frame();
        touches().move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    touches().release(to);
    frame();
}

void Session::typeText(const std::string& text) {
    auto& input = engine::Director::instance().textInput();
    if (!input.focused()) throw Failure("No field has the keyboard");

    // "ab\nc" inserts "ab", presses Enter and inserts "c". With no key left, `key` is the text's
    // size, and the step past it ends the loop. Escape is understood too, and cancels the input.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t key = std::min(text.find_first_of("\n\b\x1b", start), text.size());
        if (key > start) input.insert(text.substr(start, key - start));
        if (key < text.size() && text[key] == '\x1b') {
            input.cancel();
        } else if (key < text.size()) {
            input.pressKey(text[key] == '\n' ? engine::EditKey::Enter : engine::EditKey::Backspace);
        }
        start = key + 1;
    }
    settle();
}

void Session::back() {
    engine::Director::instance().backKey().send();
    frame();
}

void Session::shake() {
    engine::Director::instance().accelerometer().send({3, 3, 3});
    frame();
}

void Session::pause() {
    m_host->pause();
}

void Session::resume() {
    m_host->resume();
    frame();
}

}  // namespace drive
