/*
 * Keeps the price and countdown of the card altars and sends the draw requests. The altar list
 * fills m_costDict from scratch, each successful draw then patches the entries of two altars in
 * it, and the getters read it through termsOf. The map also works as a gate: a draw at an altar
 * other than the sword altar goes out only if the map has an entry for it. Screens learn of
 * changes through the events posted at the end of each handler.
 */
#include "features/heroes/model/ExtractCardModule.h"

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "net/Net.h"

namespace {

constexpr int kCardsInTenDraw = 10;

// What a draw's answer calls the new terms of an altar.
struct TermKeys {
    Altar altar;
    const char* countdown;
    const char* cost;
    const char* remaining;
};

// The sword altar has no row, so a draw's answer leaves its terms as the altar list gave them.
constexpr TermKeys kTermKeys[] = {
    {Altar::Equipment, "call_hero_cd1", "real_call_cost1", "equip_spec_remain_times"},
    {Altar::Legendary, "call_hero_cd2", "real_call_cost2", "spec_remain_times"},
};

// Ten cards are reported at ten times the single price: a singleCost of 30 gives 300.
void reportPurchase(Altar altar, bool tenCall, int singleCost) {
    const std::string item = altar == Altar::Equipment ? "equip_call_" : "hero_call_";
    VNAnalyze::buy(item + (tenCall ? "ten" : "once"), 1,
                   tenCall ? saturatingMul(kCardsInTenDraw, singleCost) : singleCost);
}

}  // namespace

ExtractCardModule::ExtractCardModule() {
    observeOwnAnswers(*this, Command::DrawCards, [this](auto* payload) { onDrawn(payload); });
    observe(Command::AltarList, [this](auto* payload) { onAltarList(payload); });
}

// Looks up with find, since operator[] would insert an entry, and an entry here means that the
// server has listed the altar.
ExtractCardCost ExtractCardModule::termsOf(Altar altar) const {
    const auto terms = m_costDict.find(altar);
    return terms == m_costDict.end() ? ExtractCardCost{} : terms->second;
}

void ExtractCardModule::getAllMes() {
    sendRequest(Command::AltarList);
}

void ExtractCardModule::onAltarList(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // Cleared only once the answer is accepted, so a refusal keeps the old terms, while an altar
    // absent from the new list loses its entry.
    m_costDict.clear();
    for (const auto& entry : json::elements(*answer, "altar_info")) {
        const int id = json::getInt(entry, "altar_id");
        m_costDict[static_cast<Altar>(id)] = {
            .m_altarId = id,
            .m_callCost = json::getInt(entry, "call_cost"),
            .m_cdTime = json::getInt(entry, "cd_time"),
            .m_tenCallCost = json::getInt(entry, "ten_call_cost"),
            .m_specRemainTimes = json::getInt(entry, "spec_remain_times"),
        };
    }
    post(Event::AltarsLoaded);
}

void ExtractCardModule::sendMesExchangeCard(int swords, Altar callType, bool tenCall) {
    const auto* user = UserInfo::getInstance();
    VNAnalyze::event("callHero",
                     {{"num", std::to_string(swords)},
                      {"vip", std::to_string(user->getVipLevel())},
                      {"level", std::to_string(user->getLevel())}},
                     0);

    // The sword altar is paid in swords and needs no terms. For the others a purchase is reported
    // only while the countdown is above 0, because at 0 the draw is free.
    if (callType == Altar::Sword) {
        VNAnalyze::use("sword", swords, 0);
    } else if (!m_costDict.contains(callType)) {
        return;
    } else if (const ExtractCardCost terms = termsOf(callType); terms.m_cdTime > 0) {
        reportPurchase(callType, tenCall, terms.m_callCost);
    }
    sendRequest(Command::DrawCards,
                json::object({{"swords", swords}, {"call_type", static_cast<int>(callType)}, {"ten_call", tenCall}}));
}

void ExtractCardModule::onDrawn(engine::Object* payload) {
    // Reads the answer without the usual handling of a refusal, because the screen needs the code
    // along with the event.
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;
    if (!answer->ok()) {
        showErrorTip(answer->ret);
        post(Event::CardDrawRefused, answer->ret);
        return;
    }

    auto* user = UserInfo::getInstance();
    user->setSword(json::getInt(answer->body, "swords"));
    user->addAwardInfo(json::member(answer->body, "award"));
    // This balance is absolute, so it is written after the award and stands as the last word on
    // diamonds.
    user->setDiamond(json::getInt(answer->body, "cur_diamond"));
    updateTerms(answer->body);
    post(Event::CardsDrawn);
}

void ExtractCardModule::updateTerms(const json::Value& answer) {
    // Taken before the loop, because operator[] below adds entries and the map would no longer
    // look empty on the second pass. With an empty map both altars get an entry, but without the
    // remaining draws.
    const bool listed = !m_costDict.empty();
    for (const TermKeys& keys : kTermKeys) {
        if (listed && !m_costDict.contains(keys.altar)) continue;

        ExtractCardCost& terms = m_costDict[keys.altar];
        terms.m_cdTime = json::getInt(answer, keys.countdown);
        terms.m_callCost = json::getInt(answer, keys.cost);
        if (listed) terms.m_specRemainTimes = json::getInt(answer, keys.remaining);
    }
}
