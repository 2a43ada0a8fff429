// Applying the "award" object of an answer. Its amounts and stacks are what the player holds now, so the gains are
// worked out here, against the client's copy.

#include "base/Json.h"
#include "base/Notifications.h"
#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/DataHooks.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"

namespace {

// Null, an empty array and an empty object all mean "no change".
bool names(const Json::Value& award, std::string_view key) {
    // Numbers and strings are never empty here, so a total of 0 counts as named and is applied,
    // while a missing key leaves the player's copy alone.
    return !json::member(award, key).empty();
}

// Callers must check for null: the level loop stops there, and levelPercent() shows a full bar.
const UserGrowUpStruct* levelRow(int level) {
    return UserGrowUpConfigManager::getInstance()->getConfigByLeveL(level);
}

// Everything in an award apart from experience.
class AwardApplier {
public:
    AwardApplier(UserInfo& user, const Json::Value& award, BonusSource source, userChangedInfo& changes)
        : m_user(user), m_award(award), m_source(source), m_changes(changes) {}

    // Each step below reads the old holding before it overwrites it. Swapping the two would make
    // every gain come out as zero.
    void apply() {
        applyPrestige();
        applyCurrencies();
        applyMeters();
        if (names(m_award, "item")) applyItems();
        if (names(m_award, "hero")) applyHeroes();
        if (names(m_award, "chip")) applyFragments();
        if (names(m_award, "avatar")) applyAvatar();
        applyPotions();
    }

private:
    // No value means the award leaves this holding as it is, which differs from a total of 0.
    std::optional<std::int64_t> total(std::string_view key) const {
        return names(m_award, key) ? std::optional(json::getInt64(m_award, key)) : std::nullopt;
    }

    void report(const std::string& what, std::int64_t amount) const {
        VNAnalyze::bonus(what, clampedTo<int>(amount), 0, m_source);
    }

    // Reports a change that is a gain, and gives it back for the record.
    std::optional<int> gain(const std::string& what, std::int64_t change) const {
        // A fall or an unchanged total yields no value, so the record shows no gain and nothing is
        // reported. The caller still stores the new total.
        if (change <= 0) return std::nullopt;
        report(what, change);
        return clampedTo<int>(change);
    }

    void applyPrestige() {
        const auto prestige = total("prestige");
        if (!prestige) return;
        // Unlike gold, a fall in prestige is recorded too, as a negative change; only the report
        // below is limited to gains.
        m_changes.setPrestigeChanged(saturatingSub(*prestige, m_user.getPrestige()));
        m_user.setPrestige(*prestige);
        gain("exploit", m_changes.getPrestigeChanged());
    }

    void applyCurrencies() {
        if (const auto gold = total("gold")) {
            // With 500 gold held, a total of 650 records and reports 150. A total of 400 records
            // no gain, but the copy still drops to 400 in the next step.
            m_changes.setGold(gain("gold", saturatingSub(*gold, m_user.getUserGold())));
            m_user.setUserGold(*gold);
        }
        if (const auto jade = total("jade")) {
            // Jade gains are counted in 32 bits, so a vast rise wraps to a fall and is no gain.
            m_changes.setJade(gain("jade", static_cast<std::int32_t>(saturatingSub(*jade, m_user.getJade()))));
            m_user.setJade(*jade);
        }
        if (const auto diamonds = total("diamond")) {
            // The difference is taken in 64 bits and clamped afterwards. Without a gain the
            // record's diamonds are not touched at all.
            if (const int gained = clampedTo<int>(saturatingSub<std::int64_t>(*diamonds, m_user.getDiamond()));
                gained > 0) {
                m_changes.setDiamond(gained);
                VNAnalyze::bonus(static_cast<double>(gained), m_source);
            }
            m_user.setDiamond(clampedTo<int>(*diamonds));
        }
        if (const auto swords = total("sword")) {
            m_changes.setSowrd(gain("sword", saturatingSub<std::int64_t>(*swords, m_user.getSword())));
            m_user.setSword(clampedTo<int>(*swords));
        }
    }

    void applyMeters() {
        if (const auto stamina = total("stamina")) {
            // The record keeps the value before and the value after instead of a difference, so
            // this must be read before the setter runs. The later value is read back from the
            // player, not taken from the award.
            m_changes.setStamina(m_user.getCurStamina());
            m_user.setCurStamina(static_cast<int>(*stamina));
            m_changes.setNowStamina(m_user.getCurStamina());
        }
        if (const auto energy = total("energy")) {
            m_changes.setEnergy(m_user.getCurEnergy());
            m_user.setCurEnergy(static_cast<int>(*energy));
            m_changes.setNowEnergy(m_user.getCurEnergy());
        }
    }

    void applyItems() {
        Props gains;
        for (const auto& entry : json::elements(m_award, "item")) {
            PropMes* item = PropMes::create(entry);
            // An entry describes the whole stack at its place, so the gain is what it has beyond
            // the stack held there. If 3 were held and the entry says 5, the gain is 2. An empty
            // place makes the entire stack the gain.
            const PropMes* held = dataHooks().itemAt(item->place);
            gains.push_back(held ? ItemMinus(item, held) : item);
            gain(std::to_string(item->getId()), gains.back()->getNum());
            // Stored last, because the lookup above has to find the old stack. A stack that shrank
            // still enters the list of gains, but gain() does not report it.
            dataHooks().addItem(item);
        }
        m_changes.setPropList(std::move(gains));
        // Both events follow the loop, so listeners are told once for the whole award and find
        // every item already added.
        post(Event::NewItemCount);
        post(Event::BagChanged);
    }

    void applyHeroes() {
        Heroes gains;
        for (const auto& entry : json::elements(m_award, "hero")) {
            Hero* hero = Hero::create(entry);
            // Heroes are not compared with what is held: each entry counts as one hero gained.
            dataHooks().addHero(hero);
            gains.push_back(hero);
            report(std::to_string(hero->m_id), 1);
        }
        m_changes.setMonsterList(std::move(gains));
    }

    void applyFragments() {
        std::vector<engine::RefPtr<Piece>> gains;
        for (const auto& entry : json::elements(m_award, "chip")) {
            Piece* stack = Piece::create(entry);
            // Fragments are looked up by piece type as well as place, so the same place number
            // under another type is a different stack.
            const Piece* held = dataHooks().fragmentsAt(stack->getPieceType(), stack->place);
            gains.push_back(held ? ItemMinus(stack, held) : stack);
            gain(std::to_string(stack->getId()), gains.back()->getNum());
            dataHooks().addFragments(stack);
        }
        m_changes.setPieceList(std::move(gains));
    }

    void applyAvatar() {
        const auto& avatar = json::member(m_award, "avatar");
        for (const char* part : {"head_decoration", "clothes", "trousers", "weapon", "shoes"}) {
            // The parts are independent of each other; those the award leaves out or empty are
            // skipped.
            if (names(avatar, part)) dataHooks().addAvatarPart(json::getInt(avatar, part));
        }
        // There are figures for two sexes only.
        if (const int sex = json::getInt(avatar, "sex"); sex == 0 || sex == 1) m_changes.setAvatarList({avatar});
    }

    void applyPotions() {
        if (const auto potions = total("skill_potion")) {
            // The subtraction uses the full 64-bit total, and only the results are clamped to int.
            // It has to come before the store is overwritten.
            const auto change = saturatingSub<std::int64_t>(*potions, dataHooks().skillPotions());
            gain("skill_potion", change);
            dataHooks().setSkillPotions(clampedTo<int>(*potions));
            m_changes.setSkillPotion(clampedTo<int>(change));
        }
        if (const auto points = total("exp_potion")) {
            const auto change = saturatingSub(*points, m_user.getExpPotion());
            // This goes through report() and not gain(), so a fall is reported as well, with a
            // negative amount.
            if (change != 0) report("hero_exp_point", change);
            m_user.setExpPotion(*points);
            m_changes.setExpPotion(clampedTo<int>(change));
        }
    }

    UserInfo& m_user;
    const Json::Value& m_award;
    BonusSource m_source;
    userChangedInfo& m_changes;
};

}  // namespace

// Experience goes first, then the rest, and only then does the finished record replace the earlier
// one. Until that last step the getters still give the previous award's record. An unexpected
// award has its own slot and leaves the ordinary one untouched.
void UserInfo::addAwardInfo(const Json::Value& award, BonusSource source, bool unexpected) {
    userChangedInfo* changes = userChangedInfo::create();
    applyExperience(award, *changes);
    AwardApplier(*this, award, source, *changes).apply();
    (unexpected ? m_unexpectedChangedInfo : m_changedInfo) = changes;
}

void UserInfo::addAwardInfoLua(const std::string& text, BonusSource source, bool unexpected) {
    // Text that does not parse changes nothing, and the last record stays in place.
    if (const auto award = json::parse(text)) addAwardInfo(*award, source, unexpected);
}

void UserInfo::applyExperience(const Json::Value& award, userChangedInfo& changes) {
    // Level and percentage are taken before the experience changes, so the record holds both ends
    // of the climb.
    changes.setPreLevel(m_level);
    changes.setPreExp(levelPercent());
    if (names(award, "exp")) {
        const std::int64_t exp = json::getInt64(award, "exp");
        changes.setExp(clampedTo<int>(saturatingSub(exp, m_userExp)));
        setUserExp(exp);
    }

    // One award may raise several levels. If a level starts at 1000 and needs 500, it is passed at
    // 1500, and the next row is then tested against the same total. The climb ends at the top
    // level or where the table lacks a row. The check runs even for an award without experience.
    for (; m_level < kMaxLevel; ++m_level) {
        const auto* row = levelRow(m_level);
        const auto* next = levelRow(m_level + 1);
        if (!row || !next || m_userExp < saturatingAdd(row->getTotalExp(), row->getNeedExp())) break;
        // The span shown for the current level becomes that of the level being entered, before the
        // loop steps up to it.
        m_totalExp = next->getNeedExp();
    }
    changes.setNowLevel(m_level);
    changes.setNowExp(levelPercent());
}

int UserInfo::levelPercent() const {
    const auto* row = levelRow(m_level);
    // A missing row, or a level that needs no experience, counts as full; this also keeps the
    // division below away from zero.
    if (!row || row->getNeedExp() == 0) return 100;
    // At 1200 experience, in a level that starts at 1000 and needs 500, this is 200 of 500, or 40
    // percent. The subtraction is done in 128 bits so that it cannot overflow.
    return wholePercent<int>(static_cast<__int128>(m_userExp) - row->getTotalExp(), row->getNeedExp());
}
