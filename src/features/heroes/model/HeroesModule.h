#pragma once

#include <array>
#include <cstdint>

#include "base/Notifications.h"
#include "data/items/PropMes.h"
#include "data/player/NewMarks.h"
#include "features/heroes/model/LinkHero.h"

// The player's heroes, the line-up and the link slots, and every request that changes them.
//
// Bag positions are dense, so a hero's index in m_heroList is its bp_pos. Position 0 is the hero in the church.
class HeroesModule : public Model<HeroesModule> {
public:
    static constexpr int kChurchPos = 0;

    // Lookups give null when there is no such hero or slot.
    Hero* getHeroByIndexPos(int bagPos) const;
    Hero* getHeroByOnStagePos(int stagePos) const;
    Hero* getHeroOnChurch() const { return getHeroByIndexPos(kChurchPos); }
    // In slot order.
    Heroes getHeroesOnStage() const;
    int numberOfHeroesOnStage() const { return static_cast<int>(getHeroesOnStage().size()); }
    Heroes getAllHeroesByID(int id) const;
    Heroes getAllHeroCanBreak() const;

    bool isLinked(const Hero* hero) const;
    LinkHero* getLinkedHeroByPos(int linkPos) const;
    Heroes getAllLinkedHeroes() const;

    // By bp_pos.
    const NewMarks& getNewHero() const { return m_newHero; }

    // Changes that other features' answers make
    void addNewHeroes(const Json::Value& heroes, bool showPopup);
    // A hero already at that position takes on the new data and stays the same object.
    void addNewHeroesByHero(Hero* hero);
    // Takes an array of objects with a "bp_pos", and closes the gaps.
    void removeHeroes(const Json::Value& heroes);
    // Heroes with one feed id share their love.
    void changeHeroLove(const Hero* hero, int loveLevel, std::int64_t loveExp);
    void changeHeroOnChurch(Hero* newChurchHero, Hero* oldChurchHero);
    void breakAndInverseBreakHero(const Hero* hero);
    // Empties every open skill slot.
    void cleanAllHeroSkills();
    // Empties both link slots of a place in the line-up.
    void clearLinks(int stagePos);

    // Another role signed in: no hero is marked new or handed between screens. The list itself comes with the login.
    void forgetRole() {
        m_newHero.clear();
        m_selectedHero = nullptr;
    }

    // Requests (HeroesModuleRequests.cpp)
    void loadHerolist();
    void getLinkHeroesList();
    // `current` is null when the place is empty.
    void changeHeroOnStage(int stagePos, const Hero* current, const Hero* newHero);
    void selectLinkHero(const LinkHero* slot, int stagePos);
    void convertHeroesToJade(const Heroes& heroes);
    void upgradeHero(const Hero* hero, unsigned consumedExp);
    void evolveHero(const Hero* hero, const Props& items, const Heroes& consumed);
    void unevolveHero(const Hero* hero);
    void researchEXP(int researchId, const Props& items);
    void alchemyConvert(const Hero* hero, const Props& items, const Heroes& consumed);

    Heroes m_heroList;
    std::array<engine::RefPtr<LinkHero>, LinkHero::kSlots> m_linkHeroList;
    // Whether the last alchemy emptied link slots.
    bool m_linkCleared = false;
    // Handed from one growth screen to the next, which takes it out.
    engine::RefPtr<Hero> m_selectedHero;

private:
    friend Singleton;
    HeroesModule();

    void observeAnswers();
    void onHeroList(engine::Object* payload);
    void onLinkList(engine::Object* payload);
    void netChangeHeroFinish(engine::Object* payload);
    void onLinkSelected(engine::Object* payload);
    void onConvertedToJade(engine::Object* payload);
    void onUpgraded(engine::Object* payload);
    void onEvolved(engine::Object* payload);
    void onUnevolved(engine::Object* payload);
    void onResearched(engine::Object* payload);
    void onAlchemy(engine::Object* payload);

    void resetLinks();
    // Null when the record names no slot.
    LinkHero* storeLink(const Json::Value& record);
    void applyEvolution(const Json::Value& answer);
    void unlinkAfterAlchemy(const Hero* hero);
    void replaceHero(Hero* hero);

    void markNewHero(int bagPos);
    void clearNewHeroMark(int bagPos);
    void clearNewHeroMarks();

    NewMarks m_newHero;
};
