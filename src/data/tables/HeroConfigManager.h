#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"
#include "engine/render/Geometry.h"

namespace engine::ui {
class ImageView;
}

struct HeroConfig {
    /// What stands in defaultSkillsId for a slot without a skill.
    static constexpr int kOpenSkillSlot = 0;
    static constexpr int kLockedSkillSlot = 999999;

    int id = 0;
    int career = 0;
    std::string name;
    std::string halfImage;  ///< the head, under "res/BossHead/"
    std::string iconImage;  ///< the card, under "res/CardImage/Card/"
    std::string description;
    int quality = 0;
    std::vector<int> defaultSkillsId;
    int propertyId = 0;                      ///< attribute set at level 1
    std::array<float, 6> attributeRatios{};  ///< attack, hit, speed, constitution, dodge, critical
    int lvUpPropertyId = 0;                  ///< attribute set that each level adds
    float lvUpNeedRatio = 0;
    float expOfferRatio = 0;
    int jadeOffer = 0;
    int expOfferBase = 0;
    std::string viewDescription;
    int feedID = 0;
    std::array<std::string, 3> sounds;
    engine::Vec2 headPoint;
    std::string rating;
    int collectionMissionID = 0;
};

struct AttributeConversion {
    int from = 0;
    int to = 0;
    int rate = 0;
};

/// Every hero of the game by id, and the views of their pictures.
class HeroConfigManager : public ConfigManager<HeroConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<HeroConfig>& all() const { return m_heroes; }
    const HeroConfig* getConfigByHeroID(int id) const { return m_heroes.find(id); }

    int getCareerByID(int id) const { return m_heroes.orBlank(id).career; }
    const std::string& getNameByID(int id) const { return m_heroes.orBlank(id).name; }
    const std::string& getHalfImageByID(int id) const { return m_heroes.orBlank(id).halfImage; }
    const std::string& getIconImageByID(int id) const { return m_heroes.orBlank(id).iconImage; }
    const std::string& getDescriptionByID(int id) const { return m_heroes.orBlank(id).description; }
    int getQualityByID(int id) const { return m_heroes.orBlank(id).quality; }
    const std::vector<int>& getDefaultSkillsByID(int id) const { return m_heroes.orBlank(id).defaultSkillsId; }
    int getPropertyIdByID(int id) const { return m_heroes.orBlank(id).propertyId; }
    const std::array<float, 6>& getAttributeRatioByID(int id) const { return m_heroes.orBlank(id).attributeRatios; }
    int getLvUpPropertyId(int id) const { return m_heroes.orBlank(id).lvUpPropertyId; }
    float getLvUpNeedRatio(int id) const { return m_heroes.orBlank(id).lvUpNeedRatio; }
    float getExpOfferRatio(int id) const { return m_heroes.orBlank(id).expOfferRatio; }
    int getJadeOffer(int id) const { return m_heroes.orBlank(id).jadeOffer; }
    int getExpOfferBase(int id) const { return m_heroes.orBlank(id).expOfferBase; }
    int getFeedIDByHeroID(int id) const { return m_heroes.orBlank(id).feedID; }
    const std::string& getSound0(int id) const { return getAllSounds(id)[0]; }
    const std::string& getSound1(int id) const { return getAllSounds(id)[1]; }
    const std::string& getSound2(int id) const { return getAllSounds(id)[2]; }
    const std::array<std::string, 3>& getAllSounds(int id) const { return m_heroes.orBlank(id).sounds; }
    engine::Vec2 getHeadPoint(int id) const { return m_heroes.orBlank(id).headPoint; }
    const std::string& getRating(int id) const { return m_heroes.orBlank(id).rating; }
    int getCollectionMissionID(int id) const { return m_heroes.orBlank(id).collectionMissionID; }

    /// The base value, plus the growth of the levels and the evolution steps taken. See kAttributeKeys.
    int getAttributeValue(int heroId, std::string_view attributeName, int level, int evolutionCount) const;

    /// The head in the frame of its quality.
    engine::ui::ImageView* getHeroIconByID(int heroId) const;
    void setHeroIconForImageViewWithFrame(engine::ui::ImageView* view, int heroId, bool withFrame) const;
    /// The card.
    engine::ui::ImageView* getHeroImageByID(int heroId) const;
    void setHeroImageForImageView(engine::ui::ImageView* view, int heroId) const;

private:
    IdTable<HeroConfig> m_heroes;
};

/// The frame name of the badge that the top rating of a quality wears; empty for every other pair.
std::string heroBadgeName(int quality, std::string_view rating);
