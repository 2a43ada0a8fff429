#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

class TableRow;

/// The bonus for wearing a number of pieces of a suit.
class SuitCellType {
public:
    explicit SuitCellType(TableRow row);

    /// The number of pieces worn.
    int getIndex() const { return m_index; }
    /// 0 when there is no bonus at this count.
    int getCellType() const { return m_cellType; }
    int getParam() const { return m_param; }
    const std::string& getDescrip() const { return m_description; }

private:
    int m_index;
    int m_cellType;
    int m_param = 0;
    std::string m_description;
};

class SuitStruct {
public:
    explicit SuitStruct(TableRow row);

    int getID() const { return m_id; }
    const std::string& getDescrip() const { return m_description; }
    /// By the number of pieces worn.
    const IdTable<SuitCellType>& getFuncList() const { return m_bonuses; }
    /// The text of the bonus that starts at this many pieces, if there is one.
    std::optional<std::string> getSuitAbilityByNum(int piecesWorn) const;

private:
    int m_id;
    std::string m_description;
    IdTable<SuitCellType> m_bonuses;
};

class SuitConfigManager : public ConfigManager<SuitConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_suits.clear(); }

    const IdTable<SuitStruct>& getConfig() const { return m_suits; }
    const SuitStruct* getSuitById(int id) const { return m_suits.find(id); }

private:
    IdTable<SuitStruct> m_suits;
};

enum class LightenType { Quality = 1, Quenching = 2, Gem = 3 };

/// A grade that a hero earns by what all of its equipment has in common.
struct EquipLightenConfig {
    LightenType type{};
    std::string iconName;
    int quality = 0;
    int quenchingLevel = 0;
    std::string describe;
    std::string property;
    std::string specialDescribe;
};

class EquipLightenConfigManager : public ConfigManager<EquipLightenConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_grades.clear(); }

    /// The quality grade or the quenching grade, by type; null for gems and below the first quenching grade.
    const EquipLightenConfig* getConfig(LightenType type, int quality, int quenchingLevel) const;
    const EquipLightenConfig* getNextConfig(int quenchingLevel) const;
    const EquipLightenConfig* getGemConfig(int quality) const { return ofQuality(LightenType::Gem, quality); }

private:
    const EquipLightenConfig* ofQuality(LightenType type, int quality) const;
    const EquipLightenConfig* ofQuenchingLevel(int level) const;

    std::vector<EquipLightenConfig> m_grades;
};
