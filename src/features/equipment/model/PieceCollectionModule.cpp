/*
 * Holds the fragment stacks in one map for each kind, filled from the server's list and reduced
 * after an exchange. exchangePiece() remembers the stack and sends it; the answer then updates the
 * balance, shows the awards and takes one set from the remembered stack. Throughout, a stack's key
 * in its map and its own place must agree, because lookups use the key while requests and removals
 * use the place.
 */
#include "features/equipment/model/PieceCollectionModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "net/Net.h"
#include "scene/AwardPopUI.h"

namespace {

const PieceCollectionConfig* configOf(const Piece& stack) {
    return PieceCollectionConfigManager::getInstance()->getPieceConfig(stack.getId());
}

PieceCollectionModule::Stacks readStacks(const Json::Value& answer, const char* key) {
    PieceCollectionModule::Stacks stacks;
    for (const auto& record : json::elements(answer, key)) {
        Piece* stack = Piece::create(record);
        // Keyed by the record's own place, not by its index in the list; if two records name the
        // same place, the later one stays.
        stacks[stack->place] = stack;
    }
    return stacks;
}

void payForExchange(const Json::Value& answer) {
    const auto currency = static_cast<CurrencyType>(json::getInt(answer, "currency"));
    // Only gold and diamonds are taken on here, and only when the new total is present. Otherwise
    // the balance stays as it was.
    if (json::has(answer, "cur_val") && (currency == CURRENCY_TYPE_GOLD || currency == CURRENCY_TYPE_DIAMOND)) {
        UserInfo::getInstance()->setCost(currency, json::getInt64(answer, "cur_val"));
    }
}

// The answer has one object where an award has a list.
void awardIfPresent(const Json::Value& answer, const char* key) {
    if (!json::has(answer, key)) return;
    Json::Value award;
    // Appending to the fresh member makes it an array, so {"hero": {...}} becomes {"hero":
    // [{...}]}.
    award[key].append(answer[key]);
    UserInfo::getInstance()->addAwardInfo(award, Bonus_system);
    AwardPopUI::showLastAward();
}

}  // namespace

PieceCollectionModule::PieceCollectionModule() {
    observe(Command::FragmentList, [this](auto* payload) { onList(payload); });
    observeOwnAnswers(*this, Command::ExchangeFragment, [this](auto* payload) { onExchanged(payload); });
}

PieceCollectionModule::Stacks* PieceCollectionModule::stacksOf(PieceType type) {
    // Neither kind gives null, which callers have to check before using the map.
    return type == PieceType::Hero ? &m_heroPieces : type == PieceType::Item ? &m_itemPieces : nullptr;
}

const PieceCollectionModule::Stacks* PieceCollectionModule::stacksOf(PieceType type) const {
    return type == PieceType::Hero ? &m_heroPieces : type == PieceType::Item ? &m_itemPieces : nullptr;
}

Piece* PieceCollectionModule::getPiece(PieceType type, int pos) const {
    const Stacks* stacks = stacksOf(type);
    return stacks && stacks->contains(pos) ? stacks->at(pos).get() : nullptr;
}

int PieceCollectionModule::hasCompletedPiece(PieceType type) const {
    const Stacks* stacks = stacksOf(type);
    if (!stacks) return 0;
    return static_cast<int>(std::ranges::count_if(*stacks, [](const auto& entry) {
        const auto* config = configOf(*entry.second);
        // Counts stacks, not sets: 25 fragments where 10 are needed count once. A stack without a
        // config is left out.
        return config && entry.second->getNum() >= config->needNum;
    }));
}

void PieceCollectionModule::addPiece(Piece* piece) {
    // A piece of neither kind is dropped, as is one that arrives before the first list.
    if (Stacks* stacks = stacksOf(piece->getPieceType()); stacks && m_loaded) (*stacks)[piece->place] = piece;
}

// False covers two cases: no stack at that place, or a stack with some fragments left.
bool PieceCollectionModule::delPiece(const PropMes* item) {
    const PieceType type = Piece::typeOf(item->getId());
    const int position = item->place;
    Piece* stack = getPiece(type, position);
    if (!stack) return false;

    stack->setNum(saturatingSub(stack->getNum(), item->getNum()));
    if (stack->getNum() > 0) return false;

    // A map's keys cannot be changed in place, so the map is rebuilt. When position 1 of 0 to 3 is
    // used up, 2 becomes 1 and 3 becomes 2, in the key and in the piece's place alike, which keeps
    // positions dense.
    Stacks closedUp;
    for (const auto& [pos, other] : *stacksOf(type)) {
        if (pos == position) continue;
        if (pos > position) other->place = pos - 1;
        closedUp[other->place] = other;
    }
    *stacksOf(type) = std::move(closedUp);
    return true;
}

void PieceCollectionModule::forgetRole() {
    // Without this, an exchange answer that arrives after the change of role would still take a
    // set from the remembered stack's position.
    m_exchanging = nullptr;
    m_loaded = false;
    m_heroPieces.clear();
    m_itemPieces.clear();
}

void PieceCollectionModule::getAllPieces() {
    sendRequest(Command::FragmentList);
}

void PieceCollectionModule::onList(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    m_itemPieces = readStacks(*answer, "item_chip");
    m_heroPieces = readStacks(*answer, "hero_chip");
    // Set before the event, so that listeners find isLoaded() true and both maps filled.
    m_loaded = true;
    post(Event::FragmentsLoaded);
}

void PieceCollectionModule::exchangePiece(Piece* piece) {
    // The reference keeps the stack alive until the answer, when its id and place are needed
    // again.
    m_exchanging = piece;
    sendRequest(Command::ExchangeFragment,
                json::object({{"chip_type", static_cast<int>(piece->getPieceType())}, {"chip", piece->getJsonData()}}));
}

void PieceCollectionModule::onExchanged(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    payForExchange(*answer);
    awardIfPresent(*answer, "item");
    awardIfPresent(*answer, "hero");
    // Nothing is remembered after forgetRole(), and then no stack is touched. The currency event
    // comes last, once balance and stacks are both up to date.
    if (m_exchanging) spendExchangedSet();
    post(Event::BagCurrencyChanged);
}

// The answer does not say how many fragments went: it is always one set.
void PieceCollectionModule::spendExchangedSet() {
    const auto* config = configOf(*m_exchanging);
    const int position = m_exchanging->place;
    // delPiece() finds the kind from the id and the stack from the place. With 10 needed, a stack
    // of 12 keeps 2 and gives false; a stack of 10 is removed and gives true. Without a config the
    // count taken is 0.
    const bool usedUp = delPiece(PropMes::create(json::object(
        {{"id", m_exchanging->getId()}, {"pos", position}, {"overlap_count", config ? config->needNum : 0}})));

    auto* result = engine::Dictionary::create();
    // Tells listeners whether the stack at "pos" is gone, in which case the later ones have each
    // moved down by one.
    result->set("del", engine::Bool::create(usedUp));
    result->set("pos", engine::Integer::create(position));
    post(Event::FragmentExchanged, result);
}
