/*
 * Plays the figures that pop out of the holes and the boss, each view pairing a touch area from a
 * shared layout with skeleton animations. A hole's turn is one timed sequence started by
 * beginPlay; a tap breaks it off and starts a shorter one, and both end in moveOut. The views keep
 * no score and report hits and retreats through the handlers their owner sets.
 */
#include "features/sidegames/ui/MoleUI.h"

#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine::actions;

namespace {

constexpr const char* kLayout = "res/Module/WhacAMole/MoleUI_1.ExportJson";
constexpr const char* kMole = "TheDozenRatsBOSS_Texiao";
constexpr const char* kPolice = "TheDozenRatsPolice_Texiao";

// The movements of a figure's skeleton.
struct Moves {
    int rise, stay, hit, die, escape;
};
constexpr Moves kMoleMoves{.rise = 4, .stay = 1, .hit = 2, .die = 3, .escape = 5};  // the boss's too
constexpr Moves kPoliceMoves{.rise = 0, .stay = 1, .hit = 2, .die = 3, .escape = 4};

const Moves& movesOf(bool police) {
    return police ? kPoliceMoves : kMoleMoves;
}

constexpr float kRiseSeconds = 0.1667f;
constexpr float kEscapeSeconds = 0.166f;
constexpr float kHitSeconds = 0.333f;
constexpr float kDieSeconds = 0.316667f;

Skeleton* addFigure(Node* parent, const char* name, float scale, const char* nodeName) {
    auto* figure = Skeleton::create(name);
    figure->setScale(scale);
    figure->setName(nodeName);
    parent->addChild(figure);
    return figure;
}

// Puts the layout's middle on the view's own origin, so that the owner places a hole by its
// centre; a root of 200 by 150 moves to (-100, -75).
void centre(Widget* root) {
    root->setPosition(Vec2{} - root->size().center());
}

}  // namespace

MoleUI::MoleUI() {
    centre(addFixedLayout(kLayout));
    m_touch = find("touchBg");
    m_touch->setTouchable(false);
    m_touch->onPress([this](Widget*) { beHit(); });
    m_mole = addFigure(this, kMole, 0.333f, "mole");
    m_policeFigure = addFigure(this, kPolice, 0.8f, "police");
    for (Skeleton* figure : {m_mole, m_policeFigure}) {
        figure->setVisible(false);
        figure->play(kMoleMoves.rise);
    }
}

void MoleUI::setIsShow(bool shown) {
    m_mole->setVisible(shown);
    m_policeFigure->setVisible(shown);
    m_touch->setTouchable(shown);
}

// m_stayTime is read while the sequence is being built, so setDelayTime has to come first. With a
// delay of 0.5 and a stay of 1, the figure rises at 0.5, settles at about 0.67, flees at 1.67 and
// is gone at 1.83.
void MoleUI::beginPlay(float delaySeconds, bool police) {
    m_police = police;
    m_killed = false;
    runAction(sequence({delay(delaySeconds), call([this] { comeUp(); }), delay(kRiseSeconds),
                        call([this] { shown()->play(movesOf(m_police).stay); }), delay(m_stayTime),
                        call([this] { escape(); }), delay(kEscapeSeconds), call([this] { moveOut(); })}));
}

void MoleUI::comeUp() {
    m_touch->setTouchable(true);
    m_policeFigure->setVisible(m_police);
    m_mole->setVisible(!m_police);
    shown()->play(movesOf(m_police).rise);
}

void MoleUI::escape() {
    shown()->play(movesOf(m_police).escape);
}

void MoleUI::beHit() {
    // Cuts off the rest of beginPlay's sequence, which would otherwise play the escape over the
    // hit and call moveOut a second time.
    stopAllActions();
    m_touch->setTouchable(false);
    shown()->play(movesOf(m_police).hit);
    m_killed = true;
    playSound(m_police ? "WhacAMole_hitpolice" : "WhacAMole_hitMole");
    if (m_onKill) m_onKill(this);
    runAction(sequence({delay(kHitSeconds), call([this] { shown()->play(movesOf(m_police).die); }), delay(kDieSeconds),
                        call([this] { moveOut(); })}));
}

void MoleUI::moveOut() {
    if (!m_killed && !m_police) playSound("WhacAMole_miss");
    setIsShow(false);
    if (m_onMoveOut) m_onMoveOut(this);
}

MoleBoss::MoleBoss() {
    centre(addFixedLayout(kLayout));
    find("bossTouch")->onPress([this](Widget*) {
        // The boss is no MoleUI, so its handler receives null and must not use the argument.
        if (m_onHit) m_onHit(nullptr);
    });
    find("bossTouch")->setTouchable(true);
    m_figure = addFigure(this, kMole, 0.7f, "boss");
    m_figure->play(kMoleMoves.rise);
}

void MoleBoss::playHit() {
    m_figure->play(kMoleMoves.hit);
    m_figure->runAction(sequence({delay(kHitSeconds), call([this] { m_figure->play(kMoleMoves.stay); })}));
}
