/*
 * Sends the gem requests and turns their answers into changes of the bag, the balance and the
 * screens. The constructor ties each command to its handler. A handler stores the item records it
 * was sent, books the payment where there is one, and posts an event for the screens. Punching and
 * combining read the return code themselves, because a refusal there can still cost something.
 */
#include "features/equipment/model/DiamondWorkshopModule.h"

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/ItemRequests.h"
#include "net/Net.h"

namespace {

constexpr int kAnyGem = 0;

// Analytics gets the change of the balance, so a payment is reported as a negative amount.
void pay(const json::Value& answer, const char* label) {
    const auto* user = UserInfo::getInstance();
    const int currency = json::getInt(answer, "currency");
    const std::int64_t total = json::getInt64(answer, "cur_val");
    // The change is the new total less the balance still held, so it must be worked out before
    // storeNewBalance(). With 100 held and a cur_val of 80, -20 is reported.
    if (currency == CURRENCY_TYPE_DIAMOND) VNAnalyze::buy(label, 1, static_cast<double>(total) - user->getDiamond());
    if (currency == CURRENCY_TYPE_GOLD)
        VNAnalyze::use("gold", clampedTo<int>(saturatingSub(total, user->getUserGold())), 0);
    storeNewBalance(answer);
}

void consumeGems(const json::Value& answer) {
    for (const auto& record : json::elements(answer, "del_item")) storeRemainder(record);
}

bool fits(const PropMes& gem, const PropMes& equipment, int hole) {
    const auto& items = EquipmentsConfigManager::getInstance()->all();
    // A hole of kind 0 takes any gem; any other kind must equal the gem's diamondtype. The hole
    // has to be a valid index into the list.
    const int kind = items.orBlank(equipment.getId()).getDiamondTypeList().at(hole);
    return kind == kAnyGem || kind == items.orBlank(gem.getId()).diamondtype;
}

// Counting stops at the first hole without a gem record or with slot 0. If holes 0 and 1 are open
// and 2 is not, the result is 2, whatever follows.
int leadingOpenHoles(const PropMes& equipment) {
    int count = 0;
    while (equipment.getGem(count) && equipment.getGem(count)->slot != 0) ++count;
    return count;
}

}  // namespace

DiamondWorkshopModule::DiamondWorkshopModule() {
    observeOwnAnswers(*this, Command::CombineGems, [this](auto* payload) { CallbackCombine(payload); });
    observeOwnAnswers(*this, Command::PunchHole, [this](auto* payload) { CallbackAddHole(payload); });
    observeOwnAnswers(*this, Command::RemoveGem, [this](auto* payload) { CallbackRemoveDiamond(payload); });
    observeOwnAnswers(*this, Command::SetGem, [this](auto* payload) { CallbackSetDiamond(payload); });
}

void DiamondWorkshopModule::addHoleRequest(const PropMes* equipment) {
    // With all holes punched the player gets a tip and no request is sent.
    if (equipment->countPunchedHoles() == PropMes::kGemHoles)
        return post(Event::TextTip, localized("diamond_fullhole"));
    requestHole(equipment);
}

void DiamondWorkshopModule::CallbackAddHole(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    if (answer->ok()) {
        storeItem(answer->body, "punched_item");
        pay(answer->body, "diamond_addhole");
        // The count is taken from the record in the answer, not from the bag.
        return post(Event::HolePunched, leadingOpenHoles(*PropMes::create(json::member(answer->body, "punched_item"))));
    }
    // These two outcomes are failures that still cost the fee, so the balance is booked before the
    // tip below is shown.
    if (answer->ret == RetCode::E_BAD_LUCK || answer->ret == RetCode::E_DEGRADE) {
        pay(answer->body, "diamond_addhole");
        post(Event::RefreshGemWorkshop);
    }
    showErrorTip(answer->ret);
}

bool DiamondWorkshopModule::setDiamondRequest(const PropMes* equipment, int hole, const PropMes* gem) {
    // The check runs here so that a misfit costs no round trip; the caller learns of it from the
    // result.
    if (!fits(*gem, *equipment, hole)) {
        post(Event::TextTip, localized("diamond_settypeerror"));
        return false;
    }
    requestGemSetting(equipment, hole, gem);
    return true;
}

void DiamondWorkshopModule::CallbackSetDiamond(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Here del_item is a single record, while the answer to a combination carries a list of them.
    storeRemainder(json::member(*answer, "del_item"));
    storeItem(*answer, "setted_item");
    post(Event::RefreshGemWorkshop);
}

void DiamondWorkshopModule::removeDiamondRequest(const PropMes* equipment, int hole) {
    requestGemRemoval(equipment, hole);
}

void DiamondWorkshopModule::CallbackRemoveDiamond(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Removal changes two items, the freed gem and the equipment that it came out of, and both are
    // stored before the screens redraw.
    storeItem(*answer, "diamond");
    storeItem(*answer, "extracted_item");
    pay(*answer, "remove_diamond");
    post(Event::RefreshGemWorkshop);
}

void DiamondWorkshopModule::combineRequest(const PropMes* first, const PropMes* second, const PropMes* third) {
    sendRequest(Command::CombineGems,
                json::object({{"src_item", first->getJsonData()}, {"item_chip", recordsOf({second, third})}}));
}

void DiamondWorkshopModule::CallbackCombine(engine::Object* payload) {
    // The body of a refusal is needed further down, so the return code is judged here.
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;
    const json::Value& body = answer->body;

    if (answer->ok()) {
        // The screen hears first, while the bag still holds the gems that its animation shows.
        post(Event::GemCombined, PropMes::create(json::member(body, "new_item")));
        // The used gems are settled first, so that a new gem given the cell of a used one is not
        // overwritten by that cell's remainder.
        consumeGems(body);
        storeItem(body, "new_item");
        return pay(body, "diamond_combine");
    }

    showErrorTip(answer->ret);
    storeItem(body, "new_item");
    // Without del_item no gem was used up, so there is neither a payment to book nor a redraw to
    // ask for.
    if (!json::has(body, "del_item")) return;
    consumeGems(body);
    pay(body, "diamond_combine");
    post(Event::RefreshGemWorkshop);
}
