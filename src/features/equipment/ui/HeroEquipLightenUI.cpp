/*
 * Fills a pop-up with the tier a hero has reached and the one to aim for next. open() makes the
 * pop-up, updateUI() picks one of three views by type, and each view reads the attained value from
 * the bag model, looks up the tiers and writes them into the blocks kNow and kNext. If nothing has
 * been attained, the first block shows the first goal greyed out and the second panel stays
 * hidden. The tier tables are loaded by the constructor and dropped by the destructor, so tier
 * pointers must not be kept beyond the pop-up.
 */
#include "features/equipment/ui/HeroEquipLightenUI.h"

#include <algorithm>

#include "base/Format.h"
#include "features/equipment/model/EquipmentsBagModule.h"

namespace {

constexpr Color3 kNotAttained{100, 100, 100};
constexpr int kGreen = 2, kBlue = 3, kPurple = 4, kOrange = 5;  // qualities

EquipLightenConfigManager& tiers() {
    return *EquipLightenConfigManager::GetInstance();
}

// Anything other than 2, 3 or 4 gets the last picture, so callers choose a sensible quality before
// asking.
const char* gemPicture(int quality) {
    switch (quality) {
        case kGreen: return "LightenStrengthen_lvbaoshi.png";
        case kBlue: return "LightenStrengthen_lanbaoshi.png";
        case kPurple: return "LightenStrengthen_zibaoshi.png";
        default: return "LightenStrengthen_chengbaoshi.png";
    }
}

const EquipLightenConfig* suitTier(int quality) {
    return tiers().getConfig(LightenType::Quality, quality, 0);
}

}  // namespace

// The names of the widgets that show one tier.
struct HeroEquipLightenUI::Block {
    // Both halves of the pop-up have the same five parts, so the show functions take a block and
    // work for either.
    const char* picture;
    const char* title;
    const char* bonus;
    const char* condition;
    const char* level;
};

const HeroEquipLightenUI::Block HeroEquipLightenUI::kNow{"qualityImage", "nowTitleLabel", "nowPropertyArea",
                                                         "nowDescribeArea", "nowLevel"};
const HeroEquipLightenUI::Block HeroEquipLightenUI::kNext{"nextQualityImage", "nextTitleLabel", "nextPropertyArea",
                                                          "nextDescribeArea", "nextLevel"};

void HeroEquipLightenUI::open(LightenType type, int stagePos) {
    playClickSound();
    HeroEquipLightenUI* popup = create();
    // Filled before it is opened, so the layout's placeholder contents aren't shown.
    popup->updateUI(type, stagePos);
    openPopup(popup);
}

HeroEquipLightenUI::HeroEquipLightenUI() {
    // Has to come before updateUI(), which looks tiers up in these tables.
    tiers().loadingConfig();
    useResource("res/Module/HeroEquip/LightenStrengthen0.plist");
    addFixedLayout("res/Module/HeroEquip/LightenStrengthen_1.ExportJson")->setPositionY(extraDisplayHeight() / 2);
    onTap("touchBg", [this] { closeBtn(); });
}

HeroEquipLightenUI::~HeroEquipLightenUI() {
    tiers().removeAllConfig();
}

void HeroEquipLightenUI::updateUI(LightenType type, int stagePos) {
    m_type = type;
    switch (m_type) {
        case LightenType::Quenching: return updateStrengthen(stagePos);
        case LightenType::Gem: return updateGem(stagePos);
        case LightenType::Quality: return updateEquip();
    }
}

void HeroEquipLightenUI::updateStrengthen(int stagePos) {
    // Levels past the last tier are treated as the last one, which keeps the lookup inside the
    // table and hides the next panel.
    const int level = std::min(playerBag().getStrengthenLevel(stagePos), EquipmentsBagModule::kLastPowerUpTier);
    const EquipLightenConfig* attained = tiers().getConfig(LightenType::Quenching, 0, level);
    const EquipLightenConfig* next = tiers().getNextConfig(level);

    // Without an attained tier the goal moves into the first block, so a second panel would only
    // repeat it.
    setVisible("nextPanel", attained && level < EquipmentsBagModule::kLastPowerUpTier);
    if (attained) {
        showLevel(kNow, attained);
        showLevel(kNext, next);
    } else {
        showLevel(kNow, next);
        // Has to follow showLevel(), which sets the tier's own icon on the same widget.
        setImage(kNow.picture, "LightenStrengthen_xingxing.png");
        greyOut({kNow.title, kNow.bonus, kNow.condition, kNow.level});
    }
}

void HeroEquipLightenUI::updateGem(int stagePos) {
    const int quality = playerBag().getEquipGemLevel(stagePos);
    // A quality counts only if the number of gems at that level fills all of the hero's holes; one
    // empty hole is enough to fail.
    const bool allSet = playerBag().getEquipGemLevelNum(quality, stagePos) == EquipmentsBagModule::kHolesPerHero;

    setImage("nowTitleImage", "LightenStrengthen_baoshi.png");
    setVisible(kNow.level, false);
    setVisible("nextPanel", false);
    // Orange is left out because it has no successor. Quality 3 shows blue now and purple next;
    // quality 4 shows purple now and orange next.
    if (allSet && quality >= kGreen && quality < kOrange) {
        setImage(kNow.picture, gemPicture(quality));
        showTier(kNow, tiers().getGemConfig(quality));
        setVisible("nextPanel", true);
        showNextTier(tiers().getGemConfig(quality + 1), "LightenStrengthen_xiayibaoshi.png", gemPicture(quality + 1));
    } else if (allSet && quality == kOrange) {
        showTier(kNow, tiers().getGemConfig(quality));
        greyOut({kNow.bonus, kNow.condition});
    } else {
        // Reached with a hole unfilled or a quality outside 2 to 5: green is shown as the first
        // goal.
        setImage(kNow.picture, gemPicture(kGreen));
        showTier(kNow, tiers().getGemConfig(kGreen));
        greyOut({kNow.title, kNow.bonus, kNow.condition});
    }
}

void HeroEquipLightenUI::updateEquip() {
    const int attained = playerBag().getSuitQuality();
    // The suit view knows two tiers, blue and purple. Quality 4 shows purple with nothing after
    // it, 3 shows blue with purple next, and 2 shows blue greyed out as the goal.
    const int shown = attained == kPurple ? kPurple : kBlue;

    setImage("nowTitleImage", "LightenStrengthen_taozhuangcuilian.png");
    setVisible(kNow.level, false);
    setImage(kNow.picture, gemPicture(shown));
    showTier(kNow, suitTier(shown));
    if (attained != shown) greyOut({kNow.title, kNow.bonus, kNow.condition});

    if (attained == kBlue) {
        showNextTier(suitTier(kPurple), "LightenStrengthen_nexttaozhuang.png", gemPicture(kPurple));
    } else {
        setVisible("nextPanel", false);
    }
}

// The tier must not be null here; showTier() and showLevel() check it first.
void HeroEquipLightenUI::showBonus(const Block& block, const EquipLightenConfig* tier) {
    setText(block.bonus, tier->property);
    setText(block.condition, tier->specialDescribe);
}

void HeroEquipLightenUI::showTier(const Block& block, const EquipLightenConfig* tier) {
    // A missing tier leaves the texts as they are. The picture is set separately by the callers.
    if (!tier) return;
    setText(block.title, tier->describe);
    showBonus(block, tier);
}

void HeroEquipLightenUI::showLevel(const Block& block, const EquipLightenConfig* tier) {
    // There is no tier after the last one, so null is an expected argument here.
    if (!tier) return;
    setImage(block.picture, tier->iconName);
    setText(block.level, formatText("+%d", tier->quenchingLevel));
    showBonus(block, tier);
}

void HeroEquipLightenUI::showNextTier(const EquipLightenConfig* tier, const char* heading, const char* picture) {
    setImage("nextTitleImage", heading);
    setImage(kNext.picture, picture);
    showTier(kNext, tier);
    // The next tier is by definition not reached, so its texts are greyed whatever the view.
    greyOut({kNext.title, kNext.bonus, kNext.condition});
    setVisible(kNext.level, false);
}

void HeroEquipLightenUI::greyOut(std::initializer_list<const char*> labels) {
    // Nothing here restores a tint. That works because open() makes a fresh pop-up each time;
    // filling the same one twice would keep the grey.
    for (const char* label : labels) setTint(label, kNotAttained);
}
