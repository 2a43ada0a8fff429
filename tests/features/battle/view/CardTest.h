/*
 * Puts two cards on a stage without a battle scene and feeds them hand-made harm records, so that
 * a test can check what a single step shows. A test builds records with harm or buff, plays them
 * with cast or land, and then reads the stage through numbers, animations, pictures and health.
 * Those readers, health apart, search everything visible under one root node, which holds the
 * field with its cards and effects as well as the bars. The place number ties a card to its bar
 * and its label.
 */
#pragma once

#include "data/tables/HeroConfigManager.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/TableList.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/sim/rules/BattleSkillConfig.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/SkillPlay.h"
#include "features/battle/view/SkillStage.h"
#include "resources/ResourceManager.h"
#include "tests/support/ScreenTest.h"

/// Two cards with 1000 health each on a bare battlefield, with the game's own tables.
class CardTest : public ScreenTest {
protected:
    static constexpr int kOwn = 0, kEnemy = 3;
    static constexpr int kHp = 1000;
    static constexpr int kPlainBlow = StepID::FirstNormalAttack;

    CardTest() {
        window();
        loadAllTables();
        above = onStage(Node::create());
        above->addChild(field = Node::create());
        for (const int place : {kOwn, kEnemy}) {
            // The bars belong to the stage as children, so plain pointers do. The labels join no
            // node here, so their map holds them by RefPtr.
            above->addChild(bars[place] = LoadingBar::create());
            labels[place] = Label::create();
            // Gives the two cards different heroes: place 0 takes the first in the table and place
            // 3 the sixteenth, so the table needs at least 16 entries.
            const int hero = std::next(HeroConfigManager::GetInstance()->all().begin(), place * 5)->id;
            BattleCard* card =
                BattleCard::create(place, hero, LoadingBar::create(), bars[place], true, labels[place], kHp);
            card->setPosition(standOf(place));
            field->addChild(card, 1);
            cards[place] = card;
        }
    }

    ~CardTest() override { ResourceManager::GetInstance()->rmAllLonelyPNG(); }

    /// Its first level.
    static int skillOf(SpecType type) { return (1200 + static_cast<int>(type)) * 100 + 1; }

    static BattleHarmValue harm(int place, int value, int hp, int status = 0, int attachSkillID = 0) {
        return BattleHarmValue::create(place, value, hp, status, attachSkillID, 0);
    }

    // The record carries no harm and states full health, 1000, whatever the card has lost before.
    static BattleHarmValue buff(int place, SpecType type, int status = 0, int seconds = -1) {
        const BattleBuffEffect effect{.buffID = skillOf(type), .buffStatus = status, .haveTime = seconds};
        return BattleHarmValue::create(place, 0, kHp, HarmStatus::Buff, 0, 0, {effect});
    }

    /// Starts a step as the battle screen does.
    void cast(int skillID, int attacker, const std::vector<BattleHarmValue>& harms) {
        int ownHarm = 0;
        for (const BattleHarmValue& each : harms) {
            // The cards that are hit learn of the harm before the attacker starts, and the effect
            // joins the field in between.
            cards[each.place]->beAttacked(skillID, each, attacker, cards);
            // Harm that the attacker does to itself is also passed to its own attack. With several
            // such records the last one counts.
            if (each.place == attacker) ownHarm = each.harmValue;
        }
        field->addChild(SkillPlay::create(skillID, cards[attacker], cards, harms), SkillPlay::kZOrder);
        cards[attacker]->startAttack(0, ownHarm, skillID, {}, nullptr);
    }

    /// The same, after whatever was playing has ended, and on to just after the hit.
    void land(int skillID, int attacker, const std::vector<BattleHarmValue>& harms) {
        advance(5);
        cast(skillID, attacker, harms);
        // Three frames past the hit, so that what the hit sets off is already on stage when the
        // test looks.
        advance(SkillConfigManager::GetInstance()->getAttackTime(skillID) + 3 * Frame);
    }

    // Collects nodes of type T depth first, a parent before its children, in the order of the
    // children.
    template <class T>
    static std::vector<T*> shownIn(Node* node) {
        std::vector<T*> found;
        // A hidden node hides its whole branch, so visible children of a hidden parent are not
        // reported either.
        if (!node->isVisible()) return found;
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        for (const auto& child : node->children()) std::ranges::copy(shownIn<T>(child), std::back_inserter(found));
        return found;
    }

    std::vector<std::string> numbers() const {
        std::vector<std::string> texts;
        for (const DigitLabel* label : shownIn<DigitLabel>(above)) texts.push_back(label->text());
        return texts;
    }

    std::vector<std::string> animations() const {
        std::vector<std::string> names;
        for (const Skeleton* skeleton : shownIn<Skeleton>(above)) names.push_back(skeleton->name());
        return names;
    }

    std::vector<ImageView*> pictures(const std::string& name) const {
        auto found = shownIn<ImageView>(above);
        std::erase_if(found, [&](const ImageView* view) { return view->pictureName() != name; });
        return found;
    }

    // Only kOwn and kEnemy have a label; another place would add an empty entry to the map and
    // read through it.
    std::string health(int place) { return labels[place]->text(); }

    Node* above;
    Node* field;
    BattleCards cards;
    std::map<int, LoadingBar*> bars;
    std::map<int, RefPtr<Label>> labels;
};
