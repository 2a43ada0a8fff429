// The functions that a journey can call. Keep docs/journeys.md in step.

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

using Arguments = const json::Value&;

// A missing argument reads as null and so fails like one of the wrong type. Indices count from 0,
// the message from 1.
std::string textAt(Arguments arguments, int index) {
    if (!arguments[index].isString()) throw Failure(fmt::format("Argument {} must be a text", index + 1));
    return arguments[index].asString();
}

float numberAt(Arguments arguments, int index) {
    if (!arguments[index].isNumeric()) throw Failure(fmt::format("Argument {} must be a number", index + 1));
    return arguments[index].asFloat();
}

// Cuts a fraction off, 3.9 to 3, and does not check that the number names a value of Id. It passes
// through a float, which holds every whole number exactly only up to 16,777,216.
template <class Id>
Id idAt(Arguments arguments, int index) {
    return static_cast<Id>(static_cast<int>(numberAt(arguments, index)));
}

// Whole seconds, as many as a clock may be moved by.
std::int64_t secondsAt(Arguments arguments, int index) {
    // Read as 64 bits and not through numberAt, whose float would round 100,000,001 to
    // 100,000,000. A negative number is accepted.
    if (!arguments[index].isNumeric()) throw Failure(fmt::format("Argument {} must be a number", index + 1));
    return arguments[index].asInt64();
}

// Takes two arguments, so whatever follows a point starts at index + 2.
engine::Vec2 pointAt(Arguments arguments, int index) {
    return {numberAt(arguments, index), numberAt(arguments, index + 1)};
}

float patienceAt(Arguments arguments, int index) {
    return json::asFloat(arguments[index], Session::kPatience);
}

// Heroes, and items in the bag, counted one by one.
std::pair<int, std::int64_t> countOwned() {
    // Empty places are skipped in both lists. A stack of 20 adds 20 to the items, not 1.
    const auto& heroes = HeroesModule::getInstance()->m_heroList;
    const int heroCount = static_cast<int>(std::ranges::count_if(heroes, [](const auto& hero) { return hero; }));
    std::int64_t items = 0;
    for (const auto& [place, item] : EquipmentsBagModule::getInstance()->getAllProps()) {
        if (item) items += item->getNum();
    }
    return {heroCount, items};
}

json::Value describePlayer() {
    const UserInfo* user = UserInfo::getInstance();
    const auto [heroes, items] = countOwned();
    // The id goes as text because numbers reach Lua as doubles, which hold every whole number
    // exactly only up to 2^53.
    return json::object({
        {"id", std::to_string(user->getUserId())},
        {"name", user->getNickName()},
        {"level", user->getLevel()},
        {"exp", user->getUserExp()},
        {"gold", user->getUserGold()},
        {"diamond", user->getDiamond()},
        {"jade", user->getJade()},
        {"prestige", user->getPrestige()},
        {"sword", user->getSword()},
        {"exp_potion", user->getExpPotion()},
        {"stamina", user->getCurStamina()},
        {"energy", user->getCurEnergy()},
        {"vip", user->getVipLevel()},
        {"stars", user->getTotalStar()},
        {"power", user->getTotalFighing()},
        {"heroes", heroes},
        {"items", items},
    });
}

// A copy of the state at the time of the call: the script must ask again to see a change. The
// colour becomes a list, so red is color[1] in Lua.
json::Value describeNode(const engine::Node* node) {
    const engine::Color3 color = node->color();
    json::Value state = json::object({
        {"x", node->positionX()},
        {"y", node->positionY()},
        {"width", node->size().width},
        {"height", node->size().height},
        {"scale", node->scale()},
        {"rotation", node->rotation()},
        {"opacity", node->opacity()},
        {"color", json::array(std::vector<int>{color.r, color.g, color.b})},
        {"z", node->zOrder()},
        {"tag", node->tag()},
    });
    // Fields that the node's type lacks are left out, so for a plain node the script reads
    // touchable as nil, not false.
    if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(node)) {
        state["bright"] = widget->isBright();
        state["touchable"] = widget->isTouchable();
    }
    if (const auto* bar = dynamic_cast<const engine::ui::LoadingBar*>(node)) state["percent"] = bar->percent();
    return state;
}

// What is drawn over the node's box, as a digest of its pixels and the number of colours among them.
json::Value describePicture(const engine::Node* node) {
    auto& director = engine::Director::instance();
    const engine::Rect bounds = node->localBounds();
    const engine::Vec2 low = node->toWorld(bounds.origin);
    const engine::Vec2 high = node->toWorld({bounds.maxX(), bounds.maxY()});
    const engine::Rect view = director.viewport();
    // Pixels per design unit, taken from the width and used on both axes. With a viewport 1280
    // wide for a design 640 wide it is 2, and a box 100 wide covers 200 pixels, so digests compare
    // only between windows of one size.
    const float scale = view.size.width / director.designSize().width;
    // Draws first, so that the pixels read back show the script's latest changes and not an
    // earlier frame.
    director.draw();
    const engine::Image image = director.renderer().readScreen(
        {view.origin + low * scale, {(high.x - low.x) * scale, (high.y - low.y) * scale}});

    std::uint64_t digest = 14'695'981'039'346'656'037u;  // FNV-1a
    std::set<std::uint32_t> colours;
    for (const engine::Color4 pixel : image.pixels()) {
        // Alpha is left out: (255, 128, 0) gives 0xff8000. The digest takes these 24 bits in one
        // step and not byte by byte, so other FNV-1a tools give other sums for the same picture.
        const std::uint32_t packed = pixel.r << 16 | pixel.g << 8 | pixel.b;
        colours.insert(packed);
        digest = (digest ^ packed) * 1'099'511'628'211u;
    }
    // The digest is hexadecimal text, since a Lua number cannot hold all 64-bit values exactly. A
    // colour count of 1 means that the box is one flat colour.
    return json::object({{"digest", fmt::format("{:016x}", digest)}, {"colours", static_cast<int>(colours.size())}});
}

channel::PayResult payResultNamed(const std::string& name) {
    if (name == "pay") return channel::PayResult::Paid;
    if (name == "quit") return channel::PayResult::Abandoned;
    if (name == "fail") return channel::PayResult::Failed;
    throw Failure("A payment can only \"pay\", \"quit\" or \"fail\"");
}

}  // namespace

void Journey::defineTime() {
    defineAction("advance", [this](Arguments a) { m_session.advance(numberAt(a, 0)); });
    defineAction("settle", [this](Arguments) { m_session.settle(); });
    defineAction("wait", [this](Arguments a) { m_session.wait(textAt(a, 0), patienceAt(a, 1)); });
    defineAction("yield_real_time", [](Arguments) { Session::yieldRealTime(); });
    define("skip_time", [this](Arguments a) { return json::Value(m_session.skipTime(secondsAt(a, 0))); });
    defineAction("move_game_clock", [this](Arguments a) { m_session.moveGameClock(secondsAt(a, 0)); });
    define("clock", [](Arguments) { return json::Value(static_cast<Json::Int64>(engine::clock::seconds())); });
    defineAction("await_answers", [this](Arguments a) { m_session.setAwaitsAnswers(json::asBool(a[0])); });
}

void Journey::defineInput() {
    defineAction("login", [this](Arguments) { m_session.login(); });
    defineAction("tap", [this](Arguments a) { m_session.tap(textAt(a, 0), patienceAt(a, 1)); });
    defineAction("tap_twice", [this](Arguments a) { m_session.tapTwice(textAt(a, 0)); });
    defineAction("tap_at", [this](Arguments a) { m_session.tapAt(pointAt(a, 0)); });
    // The points take arguments 0 to 3 and the seconds are argument 4. The prelude's drag_onto
    // passes its seconds on even when they are nil, so the default here serves it too.
    defineAction("drag",
                 [this](Arguments a) { m_session.drag(pointAt(a, 0), pointAt(a, 2), json::asFloat(a[4], 0.3f)); });
    defineAction("type_text", [this](Arguments a) { m_session.typeText(textAt(a, 0)); });
    defineAction("back", [this](Arguments) { m_session.back(); });
    defineAction("shake", [this](Arguments) { m_session.shake(); });
    defineAction("pause", [this](Arguments) { m_session.pause(); });
    defineAction("resume", [this](Arguments) { m_session.resume(); });
    defineAction("open", [this](Arguments a) { m_session.open(idAt<ModuleName>(a, 0)); });
}

void Journey::defineLooking() {
    define("text", [this](Arguments a) { return m_session.text(textAt(a, 0)); });
    define("visible", [this](Arguments a) { return m_session.visible(textAt(a, 0)); });
    define("can_tap", [this](Arguments a) { return m_session.canTap(textAt(a, 0)); });
    // Counts only the matches that are shown, so 0 does not prove that no such node exists.
    define("count", [](Arguments a) { return std::ranges::count_if(findAll(textAt(a, 0)), isShown); });
    define("state", [this](Arguments a) { return describeNode(m_session.get(textAt(a, 0))); });
    define("picture", [this](Arguments a) { return describePicture(m_session.get(textAt(a, 0))); });
    define("position", [this](Arguments a) {
        const engine::Vec2 center = centerOf(m_session.get(textAt(a, 0)));
        return json::object({{"x", center.x}, {"y", center.y}});
    });
    define("screen", [](Arguments) {
        return json::object({{"width", engine::designSize().width}, {"height", engine::designSize().height}});
    });
    define("module", [this](Arguments) { return static_cast<int>(m_session.module()); });
    define("player", [](Arguments) { return describePlayer(); });
    define("tree", [](Arguments) { return describeScene(); });
    define("localized", [](Arguments a) { return LocalizedStringByKey(textAt(a, 0)); });
    defineAction("shot", [this](Arguments a) {
        const std::string name = textAt(a, 0);
        // A name that ends in .png is a path used as it stands. Otherwise "login" with the
        // shotsDir "out" becomes out/login.png.
        if (name.ends_with(".png")) return m_session.shot(name);
        m_session.shot(m_options.shotsDir.empty() ? "" : m_options.shotsDir + "/" + name + ".png");
    });
}

void Journey::defineTraffic() {
    // The whole list each time: the prelude's sent_by takes the entries past the length that it
    // noted before, so the session's list must keep its order and not shrink in between.
    define("sent", [this](Arguments) {
        json::Value numbers(Json::arrayValue);
        for (const Command command : m_session.sent()) numbers.append(static_cast<int>(command));
        return numbers;
    });
    define("request", [this](Arguments a) { return m_session.request(idAt<Command>(a, 0)); });
    define("answer", [this](Arguments a) { return m_session.answer(idAt<Command>(a, 0)); });
    // A count, not a flag: the prelude's push notes it under the command's number and waits for it
    // to rise.
    define("posted", [this](Arguments a) { return m_session.posted(idAt<NotificationId>(a, 0)); });
    define("payload", [this](Arguments a) { return m_session.lastPayload(idAt<NotificationId>(a, 0)); });
    defineAction("post", [](Arguments a) {
        const auto id = idAt<NotificationId>(a, 0);
        // The Lua type picks the payload's type. A number is cut to an int, 2.7 to 2, and a table
        // or nil posts no payload.
        if (a[1].isBool()) return post(id, a[1].asBool());
        if (a[1].isNumeric()) return post(id, a[1].asInt());
        if (a[1].isString()) return post(id, a[1].asString());
        post(id);
    });
}

void Journey::defineWorld() {
    // A call without a body passes an empty object, not null.
    define("server",
           [this](Arguments a) { return m_session.control(textAt(a, 0), a[1].isNull() ? json::object() : a[1]); });
    defineAction("stop_server", [this](Arguments) { m_session.server().kill(); });
    defineAction("start_server", [this](Arguments) { m_session.server().start(); });
    defineAction("restart", [this](Arguments) { m_options.restart(); });
    define("run", [this](Arguments) { return m_options.run; });
    defineAction("pay_result",
                 [this](Arguments a) { m_session.host().channel().setPayResult(payResultNamed(textAt(a, 0))); });
    defineAction("lose_context", [this](Arguments) { m_session.loseContext(); });
    defineAction("allow_warning", [this](Arguments a) { m_session.allowWarning(textAt(a, 0)); });
    defineAction("allow_differ", [this](Arguments a) {
        // A new allowance starts at 0 blocks and ends at the first comparison that agrees. The
        // prelude's form with a function passes true, which makes 1 block, or 2 when nested for
        // the same total, and calls end_allowance afterwards. No name means "", which covers all
        // totals.
        Allowance& allowance = m_mayDiffer[a[0].isNull() ? "" : textAt(a, 0)];
        if (a[1].isBool() && a[1].asBool()) ++allowance.blocks;
    });
    defineAction("end_allowance", [this](Arguments a) {
        const auto allowed = m_mayDiffer.find(a[0].isNull() ? "" : textAt(a, 0));
        // For nested blocks the count goes from 2 to 1 and the allowance stays; from 1 to 0 it is
        // erased. A total without an allowance is passed over.
        if (allowed != m_mayDiffer.end() && --allowed->second.blocks <= 0) m_mayDiffer.erase(allowed);
    });
    define("setting", [](Arguments a) {
        const auto& settings = engine::Settings::instance();
        // Nil tells a setting that is not stored from one stored as empty text.
        return settings.has(textAt(a, 0)) ? json::Value(settings.getString(textAt(a, 0))) : json::Value();
    });
    define("analytics", [](Arguments) {
        return engine::files::read(engine::files::writablePath() + desktop::Host::kAnalyticsFile).value_or("");
    });
    define("sounds", [this](Arguments) {
        json::Value keys(Json::arrayValue);
        for (const std::string& key : m_session.sounds()) keys.append(key);
        return keys;
    });
    define("config", [](Arguments a) {
        // Text that does not parse gives the script nil rather than an error.
        return json::parse(engine::files::read("res/Config/" + textAt(a, 0) + ".json").value_or(""))
            .value_or(json::Value());
    });
    // What one run keeps for the next, beside the stored settings and the server's world.
    const auto notes = [this] { return m_session.options().dataDir + "/journey-notes.json"; };
    const auto readNotes = [notes] {
        if (!std::filesystem::exists(notes())) return json::object();
        return json::parse(engine::files::read(notes()).value_or("")).value_or(json::object());
    };
    define("recall", [readNotes](Arguments a) {
        const json::Value kept = readNotes();
        // Copied into a value of its own, because kept ends with this call.
        return json::Value(json::member(kept, textAt(a, 0)));
    });
    defineAction("remember", [notes, readNotes](Arguments a) {
        // Reads all the notes, changes one and writes them all back, so the others survive. The
        // atomic write leaves the old notes or the new ones, not half a file, if the run is cut
        // short.
        json::Value kept = readNotes();
        kept[textAt(a, 0)] = a[1];
        if (!engine::files::writeAtomically(notes(), json::write(kept))) throw Failure("Cannot write " + notes());
    });
}

}  // namespace drive
