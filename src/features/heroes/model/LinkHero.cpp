/*
 * Reads and writes one link slot as JSON, pointing at the hero object from the bag and not at the
 * one parsed from the record.
 */
#include "features/heroes/model/LinkHero.h"

#include "base/Json.h"
#include "features/heroes/model/HeroesModule.h"

LinkHero* LinkHero::create(int pos) {
    auto* slot = engine::make<LinkHero>();
    slot->m_pos = pos;
    return slot;
}

void LinkHero::initWithJson(const Json::Value& value) {
    m_pos = json::getInt(value, "pos");
    const Hero* named = Hero::create(json::member(value, "hero"));
    // Hero id 0 marks an empty slot, which clears the link.
    m_hero = named->m_id != 0 ? HeroesModule::getInstance()->getHeroByIndexPos(named->bp_pos) : nullptr;
}

Json::Value LinkHero::convertToJson() const {
    Json::Value value = json::object({{"pos", m_pos}});
    if (m_hero) value["hero"] = m_hero->convertToJson();
    return value;
}
