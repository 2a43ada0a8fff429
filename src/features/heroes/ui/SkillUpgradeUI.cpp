/*
 * Runs the popup that pours skill potions into one skill. setID loads the skill's experience and
 * the potion pool and has to follow construction, since the widgets show no skill until then. pour
 * plans the spending and sets a target for the bar; update moves the bar frame by frame and has
 * the request sent once it arrives. The answer comes back as an event that calls setID again, so
 * what is shown after an upgrade is read afresh from the modules, not carried over from the plan.
 */
#include "features/heroes/ui/SkillUpgradeUI.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/player/Hero.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillGrowth.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/heroes/ui/SkillBottleUI.h"
#include "features/heroes/ui/SkillShowUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "toolkit/VNLabel.h"

namespace {

// The skillType for which setID hides the play button.
constexpr int kGeniusSkill = 3;
constexpr float kPercentPerSecond = 500;
constexpr float kEffectFontSize = 24;
constexpr float kEffectWidth = 270;
constexpr int kEffectZ = 22;
constexpr Vec2 kEffectCorner{-135, 50};  // from the widget that it stands in for
constexpr const char* kLevelUpEffect = "CUToUSkillsOfGeneralEffects";

using skill_growth::isAtCap;
using skill_growth::rowOf;

// Swaps a layout widget for a label that takes coloured text. The label joins the placeholder's
// parent, not the placeholder, which is hidden and only lends its position.
VNLabel* addEffectText(Widget* placeholder) {
    placeholder->setVisible(false);
    VNLabel* text = VNLabel::create();
    text->setFontSize(kEffectFontSize);
    text->setAnchor({0, 1});
    text->setKeepsWordsWhole(true);
    text->setFitWidth(kEffectWidth);
    text->setPosition(placeholder->position() + kEffectCorner);
    if (placeholder->parent()) placeholder->parent()->addChild(text, kEffectZ);
    return text;
}

// White is the base; the row's own colours are applied once the text is in place.
void showEffect(VNLabel* text, const SkillConfig& row) {
    text->setText(row.description, TextColour::getColour(TextColour::WHITE));
    text->setColorWithJson(row.colorJson);
}

}  // namespace

SkillUpgradeUI* SkillUpgradeUI::create() {
    return engine::make<SkillUpgradeUI>();
}

// The opened event posted here is matched by the closed one in the destructor, so listeners get
// the pair whichever way the popup goes.
SkillUpgradeUI::SkillUpgradeUI() {
    observe(Event::SkillUpgraded, [this](auto* payload) { skillUpgradeCall(payloadInt(payload)); });
    observe(Event::SpecialSkillUpgraded, [this](auto* payload) { specialSkillUpgradeCall(payload); });
    useResource("res/Animation/LevelUpAnimation/CUToUSkillsOfGeneralEffects0.plist");
    useResource("res/Animation/LevelUpAnimation/CUToUSkillsOfGeneralEffects.ExportJson");
    post(Event::SkillUpgradePopupOpened);
    build();
}

SkillUpgradeUI::~SkillUpgradeUI() {
    post(Event::SkillUpgradePopupClosed);
}

void SkillUpgradeUI::build() {
    scheduleUpdate();
    useResource("res/Module/Skill/SkillUpgradeUI0.plist");
    addFixedLayout("res/Module/Skill/SkillUpgradeUI_1.ExportJson");
    onClick("closeBtn", [this] { close(); });
    onTap("touchBg", [this] { close(); });
    onTap("upBtn", [this] { pour(); });

    // The panel and the effect shift by the same half of the extra height, which keeps them
    // aligned: 100 points extra put the panel at y 50 and the effect at 820.
    const float offset = extraDisplayHeight();
    m_levelUpEffect = hero_ui::addEffect(this, kLevelUpEffect, {155, 770 + offset / 2});
    m_levelUpEffect->setScale(0.35F);
    m_levelUpEffect->setVisible(false);
    m_levelUpEffect->setZOrder(30);
    find("fatherPanel")->setPosition({0, offset / 2});

    m_nowEffect = addEffectText(find("nowSkillEffect"));
    m_nextEffect = addEffectText(find("nextSkillEffect"));
    guides().postFinishStepNotification(Event::GuideSkillUpgradeShown);
}

void SkillUpgradeUI::setID(int skillId, int heroPos) {
    // Stays null when the hero or the skill isn't found; the experience then counts as 0.
    const SkillMes* record = nullptr;
    if (heroPos == kBackpackSkill) {
        record = SkillModule::getInstance()->getPlayerSkillBySkillID(skillId);
    } else if (const Hero* hero = HeroesModule::getInstance()->getHeroByIndexPos(heroPos)) {
        record = hero->getSkillBySkillID(skillId);
    }
    m_heroPos = heroPos;
    matchSkill(skillId);

    const SkillConfig* row = rowOf(skillId);
    const bool genius = row && row->skillType == kGeniusSkill;
    setShown("playSkillBtn", !genius);
    // The handler reads m_targetId when clicked, so after a pour that crosses a level it shows the
    // skill being reached, not skillId.
    onClick("playSkillBtn", [this] {
        auto* show = SkillShowUI::create();
        show->setSkillID(m_targetId, false);
        openPopup(show);
    });

    m_shownId = m_targetId = skillId;
    m_available = m_loadedPool = SkillModule::getInstance()->getTotalPotionNum();
    // m_exp is a running total, while the bar covers only the present row: 350 with a totalCostExp
    // of 300 leaves 50. A total below the row's cost counts as 0.
    m_expInRow = std::max(0, saturatingSub(record ? record->m_exp : 0, row ? row->totalCostExp : 0));
    m_needExp = row ? row->upNeedExp : 0;
    m_level = row ? row->level : 0;
    m_poured = 0;

    // setID runs again after each upgrade, so the bottle is made once and then refilled.
    if (!m_bottle) {
        m_bottle = SkillBottleUI::create();
        m_bottle->setTouchEnable(false);
        find("skillIcon")->addChild(m_bottle);
    }
    m_bottle->initUI(skillId, m_expInRow, false);

    // A capped row takes 100 outright, which also keeps its upNeedExp out of the division below.
    // The product is 64-bit because 30,000,000 * 100 no longer fits a 32-bit int. With 50 of 200
    // the bar stands at 25.
    const bool atCap = isAtCap(row);
    setText("expLoadingLabel", formatText("%d / %d", m_expInRow, m_needExp));
    setVisible("expLoadingLabel", !atCap);
    // More than the level needs, as a server may say, fills the bar and no more.
    m_percent =
        atCap ? 100 : static_cast<float>(std::min<std::int64_t>(std::int64_t{m_expInRow} * 100 / m_needExp, 100));
    setPercent("expLoadingBar", clampedWhole<int>(m_percent));
    updateSkillAll();
}

// Reads the fields that setID fills and uses the bottle, so setID calls it last. Without a row for
// the target the old texts stay.
void SkillUpgradeUI::updateSkillAll() {
    const SkillConfig* row = rowOf(m_targetId);
    if (!row) return;

    setText("skillNameText", localized("SkillUI_nameLv", row->name, row->level));
    const int missing = saturatingSub(m_needExp, m_expInRow);
    if (!isAtCap(row)) {
        setText("upgradeNeedExp", localized("SkillUI_Describe", row->level + 1, missing));
        setVisible("needExoLabel", true);
    } else {
        setText("upgradeNeedExp", "Max", TextColour::getColour(TextColour::ORANGE));
        setVisible("needExoLabel", false);
    }
    setText("needExoLabel", missing);
    setText("canUseLabel", m_loadedPool);
    setText("skillDelayTime", row->skillDelayTime);
    setText("skilltrigger", row->skillLaunch);
    showEffect(m_nowEffect, *row);

    // At the end of a skill's chain the widgets for the next level are hidden, as they would
    // otherwise keep the texts of an earlier setID.
    const SkillConfig* next = row->nextSkillID != 0 ? rowOf(row->nextSkillID) : nullptr;
    m_nextEffect->setVisible(next != nullptr);
    setVisible("nextSkillDelayTime", next != nullptr);
    setVisible("nextSkilltrigger", next != nullptr);
    if (next) {
        showEffect(m_nextEffect, *next);
        setText("nextSkillDelayTime", next->skillDelayTime);
        setText("nextSkilltrigger", next->skillLaunch);
    }
    m_bottle->setLevel(row->level);
}

// Shows either the series label or the panel with up to three partner skills, never both.
void SkillUpgradeUI::matchSkill(int skillId) {
    const SkillConfig* row = rowOf(skillId);
    setText("skillTypeLabel", row ? row->skillSeriesText : "");
    const bool hasSeries = row && !row->seriesLabel.empty();
    setVisible("matchPanel", !hasSeries);
    setVisible("seriesLabel", hasSeries);
    if (hasSeries) {
        setText("seriesLabel", row->seriesLabel);
        return;
    }

    const std::array partners{row ? row->matchOtherSkill1 : 0, row ? row->matchOtherSkill2 : 0,
                              row ? row->matchOtherSkill3 : 0};
    for (int index = 0; index < 3; ++index) {
        auto* image = find<ImageView>(formatText("skillbg%d", index + 1));
        // Clears the icons of the previous setID, which would otherwise pile up under the new
        // ones.
        image->removeAllChildren();
        const SkillConfig* partner = rowOf(partners[static_cast<std::size_t>(index)]);
        if (!partner) continue;
        addImage(image, partner->iconImage)->setName("matchIcon");
        addLabel(image, partner->name, {0, -60}, {.fontSize = 20, .anchor = anchors::Center});
    }
}

// Nothing is sent from here; update does that when the bar has arrived. The tip for an empty pool
// comes before the other checks, so it also appears for a capped skill or while the bar moves.
void SkillUpgradeUI::pour() {
    if (m_available < 1) {
        post(Event::TextTip, localized("SKILLUI_noEnough"));
        return;
    }
    if (m_animating || isAtCap(rowOf(m_shownId))) return;

    const skill_growth::Pour pour = skill_growth::planPour(m_shownId, m_expInRow, m_available);
    m_poured = pour.poured;
    // Kept apart from m_loadedPool, which still holds the count that setID read and canUseLabel
    // shows.
    m_available -= pour.poured;
    m_targetId = pour.targetId;
    // An unchanged target means that the pour stays within the level: 50 in the row plus 30
    // poured, of 200, moves the bar to 40. Otherwise the bar runs full, however many levels are
    // crossed.
    if (m_targetId == m_shownId) {
        setText("expLoadingLabel", formatText("%d / %d", m_poured, m_needExp));
        m_targetPercent =
            static_cast<int>(std::min<std::int64_t>((std::int64_t{m_expInRow} + m_poured) * 100 / m_needExp, 100));
    } else {
        setText("expLoadingLabel", formatText("0 / %d", m_needExp));
        if (isAtCap(rowOf(m_targetId))) {
            setText("upgradeNeedExp", "Max", TextColour::getColour(TextColour::ORANGE));
            setVisible("needExoLabel", false);
        }
        m_targetPercent = 100;
    }
    m_animating = true;
}

void SkillUpgradeUI::update(float seconds) {
    Screen::update(seconds);
    if (!m_animating) return;

    // The bar moves in whole percents: a frame of 1/60 s gives 8, so 40 to 100 takes eight frames,
    // the last one cut short by the target.
    m_percent = std::min(m_percent + std::floor(kPercentPerSecond * seconds), static_cast<float>(m_targetPercent));
    setPercent("expLoadingBar", clampedWhole<int>(m_percent));
    if (m_percent < static_cast<float>(m_targetPercent)) return;

    // Cleared before sending, so that one pour sends one request.
    m_animating = false;
    setPercent("expLoadingBar", 100);
    sendMesUpgradeOver();
}

// A backpack skill is sent with its old and new ids, a hero's special skill with the hero's
// position and no target id.
void SkillUpgradeUI::sendMesUpgradeOver() {
    auto* skills = SkillModule::getInstance();
    if (m_heroPos == kBackpackSkill) {
        skills->sendMesSkillUpgrade(m_shownId, m_targetId, m_poured);
    } else {
        skills->sendMesSpecialSkillUpgrade(m_poured, m_heroPos);
    }
}

// The skill id is taken from the record at that position, because an upgrade can replace it with
// the id of a higher level.
void SkillUpgradeUI::skillUpgradeCall(int bagPos) {
    const SkillMes* record = SkillModule::getInstance()->getPlayerSkillByPos(bagPos);
    if (!record) return;
    setID(record->m_skillId, kBackpackSkill);
    celebrate();
    playSound("sound_hero_upgradeDone");
}

void SkillUpgradeUI::specialSkillUpgradeCall(engine::Object* payload) {
    // The skill screen posts the event bare as it closes.
    const auto* call = dynamic_cast<const SkillSpecialUpgradeCall*>(payload);
    // The cast also gives null for a payload of another type; the popup is then left as it is.
    if (!call) return;
    setID(call->m_skillId, call->m_heroPos);
    celebrate();
}

// Both callers run setID first, which resets m_poured to 0. Stopping the bar here keeps update
// from sending a request for that emptied pour.
void SkillUpgradeUI::celebrate() {
    m_animating = false;
    m_levelUpEffect->setVisible(true);
    m_levelUpEffect->play();
}

void SkillUpgradeUI::close() {
    guides().postFinishStepNotification(Event::GuideNextStep);
    playClickSound();
    closePopup(this);
}
