#pragma once

#include <array>

#include "base/Notifications.h"
#include "toolkit/Ui.h"
#include "toolkit/VNOvalBy.h"
#include "toolkit/VNOvalScroll.h"

/// The heroes of the carousel.
inline constexpr std::array<int, 3> hero_init_create_id{9900001, 9901001, 9902001};

/// The last step of role creation. Everyone starts with the same hero, so it shows nothing and sends the request at
/// once. Given a layer of hero widgets, it is a carousel from which the player picks one.
class HeroCreateModule : public Observing<vorn::VNOvalScroll> {
public:
    static HeroCreateModule* create();

    HeroCreateModule();
    ~HeroCreateModule() override;

    /// The layer holds "Hero1" to "Hero3" and "downBackground". Without one, the carousel does nothing.
    void setCarousel(WidgetLayer* layer, const vorn::VNOvalConfig& ellipse);
    void initRotate();
    void rotateHeros();
    void rotateHerosReverse();
    int frontHero() const;

    void CallbackDrag(Widget* sender);
    void leftButtonRelease();
    void rightButtonRelease();
    void enterGame();
    static void scaleByTwo(Widget* sender);

    /// A phase moved on by `step`, kept within one turn.
    static float get_next(float phase, float step);
    static float get_pre(float phase, float step);

private:
    void removeSelf();
    void moveHeroes(float turns);
    void showHeroDescrip();

    vorn::VNOvalConfig m_ellipse;
    float m_phase = 0;  // in turns, between -1 and 1
    WidgetLayer* m_heroLayer = nullptr;
};
