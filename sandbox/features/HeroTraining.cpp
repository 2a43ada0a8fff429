// How heroes grow and change: research, levels, evolution, alchemy, and retiring into jade.

#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "features/heroes/model/HeroGrowth.h"
#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

using growth::Cost;
using growth::CostKind;

// An index into roster.heroes. The hero there can't be given up, and dismiss() enforces this for
// payments and for jade alike.
constexpr int churchPosition = 0;
constexpr int veteranResearchOptions = 4;

// The highest option ID that the player may research. It starts at 1 and is moved up by
// research().
struct Research {
    int openOptions = 1;
    STORED_AS("research", openOptions)
};

json::Value totalText(const Player& player, Balance which) {
    return json::decimal(player.balance(which));
}

int total(const Player& player, Balance which) {
    return static_cast<int>(player.balance(which));
}

// Takes the named heroes out of the roster, and lists them as "del_hero". References to heroes are void afterwards.
void dismiss(Request& request, const std::vector<int>& positions) {
    auto& player = request.player();
    // Each entry is written while the roster is still whole, since the positions count from its
    // present order. The removal is then a single call for the whole list, so no hero moves while
    // a position is still to be used.
    for (const int position : positions) {
        require(position != churchPosition, RetCode::E_ON_LEARN);
        request.answer["del_hero"].append(heroJson(player.roster.heroes[position], position));
    }
    player.roster.remove(positions);
}

// Pays costs out of the player's goods. The amounts are the table's; the request only says which heroes to give up.
class Payment {
public:
    // Turns the offered heroes into positions right away, so the roster must keep its order until
    // settle(). The grower is recognised by address and must therefore be a reference into this
    // same roster; it can't be offered for its own growth. A null grower rules nobody out.
    Payment(Request& request, const OwnedHero* grower, bool takesStandIns)
        : m_request(request), m_player(request.player()), m_takesStandIns(takesStandIns) {
        for (const auto& record : json::elements(request["consume_hero"])) {
            const OwnedHero& hero = m_player.roster.named(record);
            require(&hero != grower, RetCode::E_INVALID_OP);
            m_offered.push_back(m_player.roster.positionOf(hero));
        }
    }

    // Adds "del_item" and "del_hero" to the answer.
    void settle(const std::vector<Cost>& costs) {
        // Bag items leave at once, but heroes and the player's own fragments are only set aside
        // here. Their positions thus stay valid until all costs have been looked at.
        for (const Cost& cost : costs) {
            switch (cost.kind) {
                case CostKind::BagItem: m_player.bag.takeById(cost.id, cost.count); break;
                case CostKind::Hero: setHeroesAside(cost); break;
                case CostKind::HeroFragment: setFragmentsAside(cost); break;
            }
        }
        // This assigns the list rather than adding to it, so it has to come before the fragments
        // are appended below.
        m_request.answer["del_item"] = m_request.award().spentItems();
        // From the last stack to the first, since those behind a used-up stack move down.
        for (const auto& [position, spent] : m_fragments) {
            m_player.fragments.take(spent.id, spent.count);
            m_request.answer["del_item"].append(itemJson(spent, position));
        }
        // Comes last because it voids references to heroes, the grower's included. Callers must
        // copy what they still need from the hero before they call settle().
        dismiss(m_request, m_heroes);
    }

private:
    // Moves up to "wanted" offered heroes of this id over to m_heroes and returns how many it
    // found. An entry moved out of m_offered is gone for the costs that follow. With three matches
    // and 2 wanted, the first two move and the third stays.
    int takeOffered(int heroId, int wanted) {
        int taken = 0;
        std::erase_if(m_offered, [&](int position) {
            if (taken == wanted || m_player.roster.heroes[position].id != heroId) return false;
            m_heroes.push_back(position);
            ++taken;
            return true;
        });
        return taken;
    }

    void setHeroesAside(const Cost& cost) {
        int missing = cost.count - takeOffered(cost.id, cost.count);
        if (m_takesStandIns) missing -= takeOffered(growth::kUniversalHero, missing);
        require(missing == 0, RetCode::E_COND_NOT_REACHED);
    }

    // The player's own fragments are used before universal ones. A cost of 30 with 20 owned sets
    // 20 aside and takes the other 10 from the bag at once.
    void setFragmentsAside(const Cost& cost) {
        const int own = std::min(cost.count, m_player.fragments.count(cost.id));
        if (own > 0) {
            Item& spent = m_fragments[m_player.fragments.positionOf(cost.id)];
            spent.id = cost.id;
            spent.count += own;
        }
        if (own < cost.count) m_player.bag.takeById(offeredUniversalFragment(), cost.count - own);
    }

    int offeredUniversalFragment() const {
        for (const auto& record : json::elements(m_request["consume_item"])) {
            const int id = json::getInt(record, "id");
            const AbilityType ability = EquipmentsConfigManager::getInstance()->getAbilityType(id);
            if (m_takesStandIns && ability == AbilityType::Evolution) return id;
        }
        refuse(RetCode::E_COND_NOT_REACHED);
    }

    Request& m_request;
    Player& m_player;
    bool m_takesStandIns;
    std::vector<int> m_offered;  // positions of heroes
    // Positions already chosen as payment, which settle() hands to dismiss().
    std::vector<int> m_heroes;
    std::map<int, Item, std::greater<>> m_fragments;  // by position
};

void research(Request& request) {
    auto& player = request.player();
    const auto* options = HeroResearchExpConfigManager::getInstance();
    const auto& option = found(options->getConfigByID(request.number("seq_id")));
    int& open = player.state<Research>().openOptions;
    // IDs up to and including the open one are allowed, so earlier options can be repeated.
    require(option.ID <= open, RetCode::E_COND_NOT_REACHED);

    player.spend(Balance::Gold, option.costGold);
    Payment(request, nullptr, false).settle(growth::researchCosts(option));
    player.give(Balance::ExpPotion, option.gainEXP);
    // Only the newest option opens the next. With 2 open, researching 2 opens 3, while researching
    // 1 changes nothing. At the highest ID it stays where it is.
    if (option.ID == open) open = std::min(open + 1, options->getMaxID());
    request.reply(
        {{"cur_exp_potion", totalText(player, Balance::ExpPotion)}, {"cur_gold", totalText(player, Balance::Gold)}});
}

void levelUp(Request& request) {
    auto& player = request.player();
    auto& hero = player.roster.named(request["target_hero"]);
    const int evolutionNeeded = growth::evolutionNeededFor(hero.id, hero.level + 1);
    // Must be tested before the comparison with hero.evolution, because kNeverReached is a marker
    // and not an evolution to strive for.
    require(evolutionNeeded != growth::kNeverReached, RetCode::E_TOP_LEVEL);
    require(hero.level < HeroLevelConfigManager::getInstance()->getMaxLevel(), RetCode::E_TOP_LEVEL);
    require(hero.evolution >= evolutionNeeded, RetCode::E_LEVEL_LIMIT);

    // The cost is worked out from the present level and exp, so it has to be paid before
    // setLevel() changes the hero.
    player.spend(Balance::ExpPotion, static_cast<std::int64_t>(growth::levelUpCost(hero.id, hero.level, hero.exp)));
    hero.setLevel(hero.level + 1);
    request.reply({{"upgraded_hero", heroJson(player, hero)}, {"remain_exp", totalText(player, Balance::ExpPotion)}});
    player.announce(Deed::HeroUpgraded, hero.id);
}

void replyPurse(Request& request) {
    const auto& player = request.player();
    request.reply({{"cur_gold", totalText(player, Balance::Gold)}, {"cur_diamond", total(player, Balance::Diamond)}});
}

void evolve(Request& request) {
    auto& player = request.player();
    auto& hero = player.roster.named(request["ev_hero"]);
    // Copied because settle() below may remove heroes, after which "hero" can't be used. The reply
    // with "new_hero" is written before settle() for the same reason.
    const int heroId = hero.id;
    const auto& step = found(growth::evolutionStep(heroId, hero.evolution), RetCode::E_TOP_LEVEL);
    require(hero.level >= step.needLevel, RetCode::E_LOW_LEVEL);

    player.spend(currency(step.currencyType), step.cost);
    hero.setEvolution(hero.evolution + 1);
    request.reply({{"new_hero", heroJson(player, hero)}});
    Payment(request, &hero, true).settle(growth::evolutionCosts(step, heroId));
    replyPurse(request);
    player.announce(Deed::HeroEvolved, heroId);
}

// The items, fragments and heroes of the last step come back; its money does not.
void unevolve(Request& request) {
    auto& player = request.player();
    auto& hero = player.roster.named(request["target_hero"]);
    // A step is filed under the evolution it starts from, so undoing one looks a number lower: a
    // hero at 3 evolves by step 3 and goes back by step 2.
    const auto& step = found(growth::evolutionStep(hero.id, hero.evolution - 1), RetCode::E_INVALID_OP);

    player.spend(currency(step.unevoCurrencyType), step.unevoCost);
    hero.setEvolution(hero.evolution - 1);
    request.reply({{"new_hero", heroJson(player, hero)}});
    // The list is built once, before the first gift, so hero.id is not read again while goods are
    // being added. What returns is what the table asks for, even if universal heroes or fragments
    // had paid for it.
    for (const Cost& cost : growth::evolutionCosts(step, hero.id)) {
        player.give(cost.kind == CostKind::Hero ? Goods::hero(cost.id, cost.count) : Goods::item(cost.id, cost.count));
    }

    const auto returned = request.award().json();
    for (const char* kind : {"item", "chip"}) {
        for (const auto& item : json::elements(returned, kind)) request.answer["return_item"].append(item);
    }
    request.reply({{"return_hero", json::elements(returned, "hero")}});
    replyPurse(request);
}

void transmute(Request& request) {
    auto& player = request.player();
    auto& hero = player.roster.named(request["target_hero"]);
    const auto& recipe = found(HeroAlchemyConfigManager::getInstance()->getConfigByHeroID(hero.id));

    player.spend(currency(recipe.costCurrency), recipe.costValue);
    // The hero keeps its place in the roster and its level. Only the id is drawn anew, and the
    // skills are those of a freshly made hero of that id. The recipe was looked up by the old id,
    // so that has to happen first.
    hero.id = request.random().pick(recipe.toHeroes);
    hero.skills = OwnedHero::make(hero.id).skills;
    hero.setEvolution(hero.evolution);
    player.roster.clearLinksOf(hero);
    request.reply({{"new_hero", heroJson(player, hero)}});

    // This is the new id, saved before settle() removes the heroes given as payment.
    const int heroId = hero.id;
    Payment(request, &hero, false).settle(growth::alchemyCosts(recipe));
    request.replyCurrency(currency(recipe.costCurrency), "remain_val");
    player.announce(Deed::HeroGained, heroId);
}

void convertToJade(Request& request) {
    auto& player = request.player();
    std::vector<int> positions;
    for (const auto& record : json::elements(request["hero"])) {
        const auto& hero = player.roster.named(record);
        const auto& config = found(HeroConfigManager::getInstance()->getConfigByHeroID(hero.id));
        require(config.jadeOffer > 0, RetCode::E_INVALID_OP);
        player.give(Balance::Jade, config.jadeOffer);
        // The cast drops the fraction: 1001 exp at a ratio of 0.5 returns 500.
        player.give(Balance::ExpPotion, static_cast<std::int64_t>(static_cast<float>(hero.exp) * config.expOfferRatio));
        // Positions are only collected here. Removing heroes inside the loop would shift those
        // that later records name.
        positions.push_back(player.roster.positionOf(hero));
    }
    require(!positions.empty(), RetCode::E_INVALID_OP);
    dismiss(request, positions);
    request.reply({{"cur_jade", total(player, Balance::Jade)},
                   {"return_exp", static_cast<int>(request.award().gained(Balance::ExpPotion))}});
}

const Registration heroTraining("heroTraining", [](Rules& rules) {
    rules.on(Command::ResearchExp, research);
    rules.on(Command::UpgradeHero, levelUp);
    rules.on(Command::EvolveHero, evolve);
    rules.on(Command::UnevolveHero, unevolve);
    rules.on(Command::AlchemyConvert, transmute);
    rules.on(Command::ConvertHeroToJade, convertToJade);
    rules.onUserInfo([](const Player& player, json::Value& info) {
        info["max_valid_tran_id"] = player.state<Research>().openOptions;
    });
    // Veterans begin with options 1 to 4 open.
    rules.onVeteran([](Player& player) { player.state<Research>().openOptions = veteranResearchOptions; });
});

}  // namespace
}  // namespace sandbox
