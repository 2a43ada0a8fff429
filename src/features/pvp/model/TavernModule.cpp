/*
 * Holds the tavern's state on the client in a single instance made on first use. Requests return
 * at once; the answers come later to the observers set up in the constructor, which store the
 * parsed result and then post an event, so a listener finds the new state in place. A push about
 * the current floor goes another way: its figures travel with the event and the stored avatar
 * records stay as they were. The floor number links these paths, as entering sets it, the answer
 * replaces it and pushes are matched against it.
 */
#include "features/pvp/model/TavernModule.h"

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/core/Values.h"
#include "engine/ui/Widget.h"
#include "net/Net.h"
#include "scene/SceneHooks.h"

namespace {

TavernModule* s_instance = nullptr;

}  // namespace

// The braces fill the members by position, so their order must follow the declaration: floor,
// capacity, cur.
PubFloor PubFloor::fromJson(const json::Value& record) {
    return {static_cast<int>(json::getUInt(record, "floor")), static_cast<int>(json::getUInt(record, "capacity")),
            static_cast<int>(json::getUInt(record, "cur"))};
}

TavernModule* TavernModule::getInstance() {
    if (!s_instance) s_instance = new TavernModule;
    return s_instance;
}

bool TavernModule::exists() {
    return s_instance != nullptr;
}

// Does nothing when no instance exists. Afterwards the next getInstance() builds a new module with
// no floor, rankings or attack mark.
void TavernModule::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

TavernModule::TavernModule() {
    observeOwnAnswers(*this, Command::EnterTavern, [this](auto* payload) { onFloorEntered(payload); });
    observe(Command::TavernFloors, [this](auto* payload) { onFloorList(payload); });
    observe(Command::TavernTaskRanking, [this](auto* payload) { onTaskRanking(payload); });
    observe(Command::TavernStreakRanking, [this](auto* payload) { onStreakRanking(payload); });
    observe(Command::TavernFloorPush, [this](auto* payload) { onFloorPush(payload); });
    observe(Event::BeingBattled, [this] { setNewBattle(true); });
    observe(Event::ClearRevengeMark, [this] { setNewBattle(false); });
}

TavernModule::~TavernModule() {
    LeavePub();
    // The handlers capture `this`, so they have to be gone before the object is.
    stopObservingAll();
}

void TavernModule::enterTaven(int floor, bool) {
    // On a new module -1 goes out as it is; if the answer enters floor 2, m_nowFloor becomes 2 and
    // a later call with -1 asks for floor 2 again.
    if (floor != -1) m_nowFloor = floor;
    sendRequest(Command::EnterTavern, json::object({{"spec_floor", m_nowFloor}}));
}

void TavernModule::LeavePub() {
    sendRequest(Command::LeaveTavern, {}, Cover::Hidden);
}

void TavernModule::getFloorInfo() {
    sendRequest(Command::TavernFloors);
}

void TavernModule::getTaskRankingRequest() {
    sendRequest(Command::TavernTaskRanking);
}

void TavernModule::getPubConWinRankingRequest() {
    sendRequest(Command::TavernStreakRanking);
}

void TavernModule::onFloorEntered(engine::Object* payload) {
    // A refusal is silent: the screen keeps the floor that it shows.
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer || !answer->ok()) return;

    m_nowFloor = json::getInt(answer->body, "entered_floor");
    std::vector<json::Value> records;
    for (const auto& record : json::elements(answer->body, "avatar")) records.push_back(record);
    setavatarArray(std::move(records));
    post(Event::TavernFloorEntered);
}

void TavernModule::onFloorList(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer || !answer->ok()) return;

    std::vector<PubFloor> floors;
    for (const auto& record : json::elements(answer->body, "pub_floor")) floors.push_back(PubFloor::fromJson(record));
    setfloorArray(std::move(floors));
    post(Event::ShowTavernFloors);
}

void TavernModule::onTaskRanking(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;
    setTaskUserRank(TaskUserRank::create(*answer));
    post(Event::TavernTaskRankingLoaded);
}

void TavernModule::onStreakRanking(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;
    setPubUserRank(PubUserRank::create(*answer));
    post(Event::TavernStreakRankingLoaded);
}

// With m_nowFloor at 2, only a push that names floor 3 reaches the figures. One without avatars
// posts nothing, so it never clears the screen.
void TavernModule::onFloorPush(engine::Object* payload) {
    const auto push = payloadJson(payload);
    if (!push) return;

    // Stored before the floor is compared, so a push about another floor still updates the phase.
    m_brawlState = json::getInt(*push, "brawl_state");
    // The push names the floor as it is shown, from 1.
    if (json::getInt(*push, "floor") != saturatingAdd(m_nowFloor, 1) || json::size(json::member(*push, "avatar")) == 0)
        return;

    // The whole floor: the screen brings its figures into line with it. A later record of one player wins.
    auto* figures = engine::Dictionary::create();
    for (const auto& record : json::elements(*push, "avatar")) {
        if (auto* figure = sceneHooks().makeFigure(record)) {
            figures->set(covertInt64ToString(json::getUInt64(record, "user_id")), figure);
        }
    }
    post(Event::TavernFloorUpdated, figures);
}

void TavernModule::setNewBattle(bool attacked) {
    // Set before the post, because the event carries no value and a listener has to ask
    // getNewBattle().
    m_newBattle = attacked;
    post(Event::HideBeingBattledNotice);
}
