#pragma once

#include <string>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// What every dress-up part has. The four kinds add the pictures that the figure's skeleton wears.
struct AvatarBaseProp {
    std::string iconImage;
    int buyCostGold = 0;
    int buyCostDiamond = 0;
    std::string nameText;
    std::string suitName;
    std::string description;
    int avatarType = 0;
    int ID = 0;  ///< unique over all sexes and kinds
    int unLockLevel = 0;
};

struct AvatarHead : AvatarBaseProp {
    std::string headBefore, headAfter, headCap;
};

struct AvatarClothes : AvatarBaseProp {
    std::string clothes, gloveLeft, gloveRight, armLeft, armRight, decorationFront, decorationBack;
};

struct AvatarShoes : AvatarBaseProp {
    std::string shoesLeft, shoesRight;
};

struct AvatarPants : AvatarBaseProp {
    std::string pantsLeft, pantsRight;
};

/// The wardrobe of one sex: 1 a boy, 0 a girl.
struct AvatarConfig {
    int sex = 0;
    IdTable<AvatarHead> heads;
    IdTable<AvatarPants> pants;
    IdTable<AvatarClothes> clothes;
    IdTable<AvatarShoes> shoes;
};

class AvatarConfigManager : public ConfigManager<AvatarConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<AvatarHead>& getHeadBySex(int sex) const { return m_bySex.orBlank(sex).heads; }
    const IdTable<AvatarClothes>& getClothesBySex(int sex) const { return m_bySex.orBlank(sex).clothes; }
    const IdTable<AvatarShoes>& getShoesBySex(int sex) const { return m_bySex.orBlank(sex).shoes; }
    const IdTable<AvatarPants>& getPantsBySex(int sex) const { return m_bySex.orBlank(sex).pants; }

    /// A part of any kind and sex.
    const AvatarBaseProp* getAvatarByID(int id) const { return m_parts.find(id); }
    int getAvatarTypeByID(int id) const { return m_parts.orBlank(id).avatarType; }

private:
    IdTable<AvatarConfig> m_bySex;
    IdTable<AvatarBaseProp> m_parts;
};
