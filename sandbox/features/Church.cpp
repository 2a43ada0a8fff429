// The church: books of knowledge bought with campaign stars, and the breakthrough of epic heroes.

#include <algorithm>

#include "data/tables/ChurchTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/rules/HeroAttributes.h"

namespace sandbox {
namespace {

constexpr int veteranBooks = 11;
// With stars for this many books the player is reminded of them.
constexpr int booksWorthAReminder = 3;

struct Church {
    int knowledge = 0;
    int breakthroughs = 0;
    STORED_AS("church", knowledge, breakthroughs)
};

const ChurchItemStruct* nextBook(const Player& player) {
    return ChurchConfigManager::getInstance()->getConfigByIndex(player.state<Church>().knowledge + 1);
}

// The client is told one price for every hero, so the first row sets it. Each breakthrough makes the next dearer.
int breakthroughPrice(const Player& player) {
    const auto& rows = ChurchBreakConfigManager::getInstance()->getConfig();
    if (rows.empty()) return 0;
    const ChurchBreakItem& row = *rows.begin();
    return std::min(row.getCostNum() + row.getIncNum() * player.state<Church>().breakthroughs, row.getMaxNum());
}

void learn(Request& request) {
    auto& player = request.player();
    const auto& book = found(nextBook(player), RetCode::E_TOP_LEVEL);
    require(player.stars >= book.getCostStar(), RetCode::E_NOT_ENOUGH_STAR);

    player.stars -= book.getCostStar();
    player.spend(currency(book.getCostType()), book.getCostValue());
    request.reply({{"cur_star", player.stars}, {"knowledge", ++player.state<Church>().knowledge}});
    request.replyCurrency(currency(book.getCostType()));
}

void breakThrough(Request& request) {
    auto& player = request.player();
    auto& church = player.state<Church>();
    auto& hero = player.roster.named(request["hero"]);
    const auto& row = found(ChurchBreakConfigManager::getInstance()->getItemByID(hero.id), RetCode::E_INVALID_OP);
    require(row.getNewID() != hero.id, RetCode::E_TOP_LEVEL);
    require(church.knowledge >= row.getBreakLevel(), RetCode::E_COND_NOT_REACHED);

    player.spend(currency(row.getCostType()), breakthroughPrice(player));
    ++church.breakthroughs;
    hero.id = row.getNewID();
    player.roster.clearLinksOf(hero);
    request.reply({{"hero", heroJson(player, hero)},
                   {"next_bt_times", church.breakthroughs},
                   {"next_bt_price", breakthroughPrice(player)}});
    request.replyCurrency(currency(row.getCostType()));
}

void replyPurse(Request& request) {
    const auto& player = request.player();
    request.reply({{"cur_gold", json::decimal(player.balance(Balance::Gold))},
                   {"cur_diamond", static_cast<int>(player.balance(Balance::Diamond))}});
}

void undoBreakthrough(Request& request) {
    auto& player = request.player();
    auto& hero = player.roster.named(request["hero"]);
    const auto& row = found(ChurchBreakConfigManager::getInstance()->getItemByNewID(hero.id), RetCode::E_INVALID_OP);

    player.spend(currency(row.getReverseCostType()), row.getReverseCostNum());
    hero.id = row.getID();
    request.reply({{"new_hero", heroJson(player, hero)}});
    replyPurse(request);
}

// The hero in the church is the first of the roster, so the two change places. A link slot stays with the bag
// position, as it does in the client, which reads no links in this answer.
void changeChurchHero(Request& request) {
    auto& player = request.player();
    auto& chosen = player.roster.named(request["hero"]);
    auto& first = player.roster.heroes.front();
    require(&chosen != &first, RetCode::E_ON_LEARN);

    std::swap(chosen, first);
    std::swap(chosen.linkSlot, first.linkSlot);
    request.reply({{"hero", heroJson(player, first)}, {"old_hero", heroJson(player, chosen)}});
    replyPurse(request);
}

const AttributeBonus knowledgeBonus("church", [](const Player& player, const OwnedHero&) {
    Attributes sum;
    for (const auto& book : ChurchConfigManager::getInstance()->getConfig()) {
        if (book.getIndex() <= player.state<Church>().knowledge) sum += Attributes::ofSet(book.getAttrId());
    }
    return sum;
});

const Registration church("church", [](Rules& rules) {
    rules.on(Command::LearnKnowledge, learn);
    rules.on(Command::BreakThrough, breakThrough);
    rules.on(Command::InverseBreakThrough, undoBreakthrough);
    rules.on(Command::ChangeChurchHero, changeChurchHero);
    rules.onUserInfo([](const Player& player, json::Value& info) {
        info["knowledge"] = player.state<Church>().knowledge;
        info["bt_times"] = player.state<Church>().breakthroughs;
        info["bt_price"] = breakthroughPrice(player);
    });
    rules.onTodo([](const Player& player, json::Value& todo) {
        const ChurchItemStruct* book = nextBook(player);
        todo["too_many_unused_stars"] = book && player.stars >= booksWorthAReminder * book->getCostStar();
    });
    rules.onVeteran([](Player& player) { player.state<Church>().knowledge = veteranBooks; });
});

}  // namespace
}  // namespace sandbox
