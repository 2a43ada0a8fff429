/*
 * Asks for a role with the starting hero as soon as it is built, and can also run a carousel of
 * three heroes. Each turn animates the widgets from m_phase and only then advances it, because
 * moveHeroes() needs the old phase as its starting point. The hero in front is not stored but
 * derived from m_phase, both for the description and for enterGame().
 */
#include "app/rolecreate/HeroCreateModule.h"

#include <cmath>

#include "app/rolecreate/CreatePlayerModule.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/action/Actions.h"
#include "features/heroes/ui/HeroHexPanel.h"
#include "resources/ResourceManager.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr int kStartingHero = 9300040;

constexpr float kThird = 1.0f / 3;
constexpr float kTurnSeconds = 0.6f;
constexpr float kShortestDrag = 44;
constexpr double kTolerance = 1e-9;

constexpr const char* kChartName = "attributeChart";
constexpr Vec2 kChartPlace{-180, -50};

void createRoleWith(int heroId) {
    CreatePlayerModule::getInstance()->setPlayerHero(heroId);
    CreatePlayerModule::getInstance()->createRole();
}

}  // namespace

HeroCreateModule* HeroCreateModule::create() {
    return engine::make<HeroCreateModule>();
}

HeroCreateModule::HeroCreateModule() {
    observe(Event::RoleCreationFailed, [this] { removeSelf(); });
    createRoleWith(kStartingHero);
}

HeroCreateModule::~HeroCreateModule() {
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

void HeroCreateModule::removeSelf() {
    removeFromParent();
}

void HeroCreateModule::setCarousel(WidgetLayer* layer, const vorn::VNOvalConfig& ellipse) {
    m_heroLayer = layer;
    m_ellipse = ellipse;
    addChild(layer);
}

float HeroCreateModule::get_next(float phase, float step) {
    // A turn is taken off only above 1, so 0.9 and a step of 0.3 give 0.2, while exactly 1 stays
    // 1. rotateHeros() folds that last case to 0.
    const auto wrapped = [](float value) { return value > 1 + kTolerance ? value - 1 : value; };
    return wrapped(wrapped(phase) + step);
}

float HeroCreateModule::get_pre(float phase, float step) {
    // Mirrors get_next() on the negative side: from 0, a step of a third gives -1/3, and from 1/3
    // it gives 0.
    return -get_next(-phase, step);
}

void HeroCreateModule::moveHeroes(float turns) {
    float phase = m_phase;
    for (const char* name : {"Hero1", "Hero2", "Hero3"}) {
        // Brings the start into one turn, for negative phases too. With m_phase at -1/3 the three
        // heroes start at about 2/3, 0 and 1/3.
        const float from = phase - std::floor(phase);
        Widget* hero = m_heroLayer->find(name);
        // Ends a turn that is still running, so that two actions never move the same hero.
        hero->stopAllActions();
        hero->runAction(engine::actions::easeExponentialOut(
            vorn::VNOvalBy::actionWithDuration(kTurnSeconds, m_ellipse, turns >= 0, from, from + turns)));
        phase += kThird;
    }
}

void HeroCreateModule::initRotate() {
    // A turn of length zero puts the heroes in their places on the ellipse and leaves m_phase as
    // it is.
    if (m_heroLayer) moveHeroes(0);
}

void HeroCreateModule::rotateHeros() {
    if (!m_heroLayer) return;
    moveHeroes(kThird);
    m_phase = get_next(m_phase, kThird);
    if (m_phase >= 1) m_phase -= 1;
    showHeroDescrip();
}

void HeroCreateModule::rotateHerosReverse() {
    if (!m_heroLayer) return;
    moveHeroes(-kThird);
    m_phase = get_pre(m_phase, kThird);
    if (m_phase < -1) m_phase += 1;
    showHeroDescrip();
}

int HeroCreateModule::frontHero() const {
    // A negative phase is moved up by one turn, so -1/3 and 2/3 name the same hero. After one
    // forward turn the phase is 1/3 and the third hero has come round to the front. The limits lie
    // well between the thirds, so rounding errors in m_phase do not change the choice.
    const float turned = std::abs(m_phase < 0 ? m_phase + 1 : m_phase);
    if (turned < 0.1f) return hero_init_create_id[0];
    if (turned < 0.4f) return hero_init_create_id[2];
    if (turned < 0.7f) return hero_init_create_id[1];
    return hero_init_create_id[0];
}

void HeroCreateModule::showHeroDescrip() {
    const int heroId = frontHero();
    Widget* panel = m_heroLayer->find("downBackground");

    // Each call adds a new chart, so the last one has to be found by its name and removed first.
    if (Widget* previous = panel->tryFind(kChartName)) previous->removeFromParent();
    auto* chart = HeroHexPanel::create();
    chart->setName(kChartName);
    chart->setPosition(kChartPlace);
    chart->setHeroAttributes(heroId);
    panel->addChild(chart);

    const auto* heroes = HeroConfigManager::getInstance();
    setWidgetText(panel->find("TextArea"), heroes->getDescriptionByID(heroId));
    setWidgetText(panel->find("name"), heroes->getNameByID(heroId));
    panel->find("des")->setVisible(false);
}

void HeroCreateModule::CallbackDrag(Widget* sender) {
    const float travel = sender->touch().location.x - sender->touch().start.x;
    // Movement of up to 44 units either way counts as no drag. Beyond that, a drag to the right
    // turns forward and one to the left turns back.
    if (travel > kShortestDrag) leftButtonRelease();
    if (travel < -kShortestDrag) rightButtonRelease();
}

void HeroCreateModule::leftButtonRelease() {
    playClickSound();
    rotateHeros();
}

void HeroCreateModule::rightButtonRelease() {
    playClickSound();
    rotateHerosReverse();
}

void HeroCreateModule::enterGame() {
    playClickSound();
    createRoleWith(frontHero());
}

void HeroCreateModule::scaleByTwo(Widget* sender) {
    sender->setScale(sender->scale() * 2);
}
