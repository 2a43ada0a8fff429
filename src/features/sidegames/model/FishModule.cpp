/*
 * Sends the fishing requests and keeps the state that their answers bring: seats, onlookers and
 * rod. Changes are announced through posted events. grabFishingSeat notes the position and its
 * holder, then asks for the seat or for a contest; both answers can end in reloadFishingSeatData,
 * which relies on the noted position, while a contest that needs a fight goes to the battle module
 * with this object as its delegate. UserInfo's fishery index is set when the player gets a seat
 * and cleared when it is given up or found lost.
 */
#include "features/sidegames/model/FishModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/core/Values.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/sidegames/model/SideGameHooks.h"
#include "net/Net.h"
#include "toolkit/Popups.h"

namespace {

std::uint64_t ownId() {
    return static_cast<std::uint64_t>(UserInfo::getInstance()->getUserId());
}

// An empty seat matches nobody, whatever id it still carries.
bool holds(const FishingPosition& seat, std::uint64_t userId) {
    return !seat.m_isEmpty && seat.m_userId == userId;
}

}  // namespace

FishModule::FishModule() {
    observeOwnAnswers(*this, Command::FishingAward, [this](auto* payload) { awardArrived(payload); });
    observe(Command::FishingRod, [this](auto* payload) { rodLoaded(payload); });
    observe(Command::FisheryState, [this](auto* payload) { fisheryLoaded(payload); });
    observeOwnAnswers(*this, Command::UseFishingRod, [this](auto* payload) { rodEquipped(payload); });
    observeOwnAnswers(*this, Command::TakeFishingSeat, [this](auto* payload) { seatTaken(payload); });
    observeOwnAnswers(*this, Command::FishingBattle, [this](auto* payload) { contestAnswered(payload); });
    observeOwnAnswers(*this, Command::FishingBattleResult, [this](auto* payload) { verifyFGBattleResponse(payload); });
    observeOwnAnswers(*this, Command::StopFishing, [this](auto* payload) { stopped(payload); });
    // The list opens its window, so only when the player asked for it.
    observeOwnAnswers(*this, Command::FisheryList, [this](auto* payload) { fisheriesLoaded(payload); });
}

std::string FishModule::getFisheryName(FisheryType fishery) {
    switch (fishery) {
        case FisheryType::Normal: return localized("Fish_fisheryNormal");
        case FisheryType::Vip: return localized("Fish_fisheryVip");
        case FisheryType::Super1: return localized("Fish_fisherySuper1");
        case FisheryType::Super2: return localized("Fish_fisherySuper2");
        case FisheryType::Super3: return localized("Fish_fisherySuper3");
    }
    // Reached by numbers outside the enum, which the overload taking an int lets in.
    return {};
}

int FishModule::rodTimeLeft(const PropMes& rod) {
    const int each = EquipmentsConfigManager::getInstance()->getTimeDurationByID(rod.getId());
    // Three rods with 30 minutes left on the first and 120 for a full one give 30 + 2 * 120 = 270.
    // The sum is made in 64 bits and then clamped, so a large stack does not overflow the int.
    return clampedTo<int>(std::int64_t{rod.duration} + (std::int64_t{rod.getNum()} - 1) * each);
}

FishingPosition* FishModule::seatAt(int pos) const {
    return pos >= 0 && pos < std::ssize(m_seats) ? m_seats[pos].get() : nullptr;
}

int FishModule::seatOf(std::uint64_t userId) const {
    const auto seat = std::ranges::find_if(m_seats, [&](const auto& each) { return holds(*each, userId); });
    return seat == m_seats.end() ? -1 : static_cast<int>(seat - m_seats.begin());
}

// Requests

void FishModule::forgetRole() {
    m_fgIdx = 0;
    m_grabPos = 0;
    m_destUserId = 0;
    m_battleSeat = nullptr;
    m_usingItem = nullptr;
    m_fishingItem = nullptr;
    m_seats.clear();
    m_onlookers.clear();
}

void FishModule::getFisheryInfos() {
    sendRequest(Command::FisheryList, json::object());
}

void FishModule::getFisheryState() {
    sendRequest(Command::FisheryState, json::object({{"fg_idx", m_fgIdx}}));
}

void FishModule::getFishingItem() {
    // Cleared first because rodLoaded sets a rod only if the answer has one with an id other than
    // 0; otherwise the old rod would stay.
    m_fishingItem = nullptr;
    sendRequest(Command::FishingRod, json::object());
}

void FishModule::useFishingItem(PropMes* rod) {
    if (!rod) return;
    // Held here until the server agrees; fishingItem goes on giving the present rod meanwhile.
    m_usingItem = rod;
    sendRequest(Command::UseFishingRod, json::object({{"consume_item", rod->getJsonData()}}));
}

json::Value FishModule::seatRequest() const {
    // The holder's id goes as a number, all 64 bits of it.
    return json::object({{"fg_idx", m_fgIdx}, {"pos", m_grabPos}, {"dest_user_id", Json::Value::UInt64(m_destUserId)}});
}

void FishModule::grabFishingSeat(int pos) {
    const FishingPosition* seat = seatAt(pos);
    // Position and holder are kept for seatRequest, and the position also for the answer, which is
    // put in the list by it.
    m_grabPos = pos;
    m_destUserId = seat ? seat->m_userId : 0;
    // A position without a known seat is asked for as a free one, with holder id 0.
    const bool free = !seat || seat->m_isEmpty;
    sendRequest(free ? Command::TakeFishingSeat : Command::FishingBattle, seatRequest());
}

void FishModule::stopFishing() {
    sendRequest(Command::StopFishing, json::object());
}

void FishModule::getFishingAward() {
    sendRequest(Command::FishingAward, json::object());
}

// Answers

void FishModule::fisheriesLoaded(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    std::vector<FisheryInfo> fisheries;
    for (const auto& entry : json::elements(*answer, "fg_info")) fisheries.push_back(FisheryInfo::initWithJson(entry));
    sideGameHooks().showFisheries(fisheries);
}

void FishModule::fisheryLoaded(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    for (const auto& seat : m_seats) seat->clearAndRemoveAvatar();
    m_seats.clear();
    bool seatedHere = false;
    for (const auto& record : json::elements(*answer, "fishing_seat")) {
        m_seats.emplace_back(FishingPosition::create(record));
        seatedHere = seatedHere || holds(*m_seats.back(), ownId());
    }

    auto* user = UserInfo::getInstance();
    if (!seatedHere && user->getFgIdx() != 0) {
        // Somebody took the seat while the player was away.
        user->setFgIdx(0);
        showAlert(localized("Fish_beatAlert"));
    }

    m_onlookers.clear();
    for (const auto& record : json::elements(*answer, "onlooker")) m_onlookers.push_back(record);
    // Posted once seats and onlookers are both replaced, so listeners do not see a mixture of old
    // and new.
    post(Event::FisheryLoaded);
}

void FishModule::rodLoaded(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    const auto& rod = json::member(*answer, "consume_item");
    if (json::getInt(rod, "id") != 0) m_fishingItem = PropMes::create(rod);
    post(Event::FishingRodLoaded);
}

void FishModule::rodEquipped(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    if (json::has(*answer, "replaced_item")) {
        EquipmentsBagModule::getInstance()->addNewEquip(PropMes::create(json::member(*answer, "replaced_item")));
    }
    m_fishingItem = std::exchange(m_usingItem, nullptr);
    post(Event::FishingRodEquipped);
}

void FishModule::seatTaken(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;
    // The tip is shown for a seat lost to somebody else too, before its new holder is put in.
    if (!answer->ok()) showErrorTip(answer->ret);
    // A seat that somebody else took meanwhile comes back with its holder.
    if (!answer->ok() && answer->ret != RetCode::E_GRABED_SEAT) return;

    reloadFishingSeatData(FishingPosition::create(json::member(answer->body, "fishing_seat")));
}

// The answer comes in two kinds: with a random_factor there is a battle to play; without one the
// seat record is put in the list at once. E_GRABED_SEAT and E_IMMUNE_STATE show a tip yet go on to
// the same choice, while other errors stop there.
void FishModule::contestAnswered(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;
    if (!answer->ok()) showErrorTip(answer->ret);
    if (!answer->ok() && answer->ret != RetCode::E_GRABED_SEAT && answer->ret != RetCode::E_IMMUNE_STATE) return;

    if (!json::has(answer->body, "random_factor")) {
        reloadFishingSeatData(FishingPosition::create(json::member(answer->body, "fishing_seat")));
        return;
    }
    auto* battle = BattleModule::getInstance();
    // The battle module must accept the data before this object signs up for the result; a refusal
    // leaves only a tip.
    if (const RetCode refused = battle->setBattleFieldMessage(answer->body, true); refused != RetCode::OK) {
        return showErrorTip(refused);
    }
    battle->setBattleOverDelegate(this);
    battle->setShowBattleOverCall([this] { showBattleOverCall(); });
    // Posted last, when the delegate and the callback are already in place.
    post(Event::BattleDataReady);
}

void FishModule::reloadFishingSeatData(FishingPosition* newSeat) {
    const engine::RefPtr<FishingPosition> seat(newSeat);
    // The list may have been emptied or reloaded since the request, so the noted position can be
    // out of range.
    if (m_grabPos < 0 || m_grabPos >= std::ssize(m_seats)) return;

    m_seats[m_grabPos]->clearAndRemoveAvatar();
    if (!seat->m_isEmpty) {
        // A holder keeps no other seat, and stands nowhere else.
        std::erase_if(m_onlookers,
                      [&](const auto& record) { return json::getUInt64(record, "user_id") == seat->m_userId; });
        // If the holder of seat 2 has just got seat 5, this empties seat 2; seat 5 itself gets the
        // new record below.
        for (const auto& other : m_seats) {
            if (holds(*other, seat->m_userId)) other->clearAndRemoveAvatar();
        }
    }
    m_seats[m_grabPos] = seat;

    auto* change = engine::Dictionary::create();
    change->set("pos", engine::Integer::create(m_grabPos));
    change->set("newFishingPosition", seat.get());
    post(Event::FishingSeatChanged, change);

    // For somebody else's seat the event is all; the rest concerns the player's own.
    if (!holds(*seat, ownId())) return;
    UserInfo::getInstance()->setFgIdx(m_fgIdx);
    auto& guide = guides();
    // Getting a seat ends the fishing guide, if the contest guide is the one running and the
    // fishing guide is still unfinished.
    if (guide.getOnGuidingID() == Guide::FishingContest && guide.isUnfinishedById(Guide::Fishing)) {
        guide.setGuideOver(Guide::Fishing);
    }
    showAlert(localized("Fish_seatSuccess"));
}

void FishModule::stopped(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    UserInfo::getInstance()->setFgIdx(0);
    // This is -1 when the player's seat is not in the list shown, and the event still goes out
    // with it.
    const int pos = seatOf(ownId());
    if (pos >= 0) {
        // The figure gets up and stays on the floor.
        m_onlookers.push_back(m_seats[pos]->m_avatar);
        // Done only after the figure has been copied to the onlookers, since clearing takes it off
        // the seat.
        m_seats[pos]->clearAndRemoveAvatar();
    }
    post(Event::FishingStopped, pos);
}

void FishModule::awardArrived(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    const auto& award = json::member(*answer, "award");
    const auto& mails = json::member(*answer, "mail_id");
    // With neither an award nor a mail there is nothing to announce.
    if (award.empty() && mails.empty()) return;
    post(Event::FishingAwardArrived, payloadText(payload));
}
