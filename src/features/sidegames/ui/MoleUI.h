#pragma once

#include <functional>

#include "toolkit/Screen.h"

/// One hole of whack-a-mole: a mole or the police comes up, stays, and escapes unless it is hit first.
class MoleUI : public View<Widget> {
public:
    using Report = std::function<void(MoleUI*)>;

    static MoleUI* create() { return engine::make<MoleUI>(); }
    MoleUI();

    /// Run once the figure is back in its hole, hit or not.
    virtual void addMoveOut(Report handler) { m_onMoveOut = std::move(handler); }
    /// Run the moment the figure is hit.
    virtual void addBeKillEvent(Report handler) { m_onKill = std::move(handler); }

    void setIndex(int hole) { m_hole = hole; }
    void setDelayTime(float seconds) { m_stayTime = seconds; }
    void beginPlay(float delaySeconds, bool police);
    void setIsShow(bool shown);

    int getPlace() const { return m_hole; }
    bool isKill() const { return m_killed; }
    bool isPolice() const { return m_police; }

private:
    Skeleton* shown() const { return m_police ? m_policeFigure : m_mole; }
    void comeUp();
    void escape();
    void beHit();
    void moveOut();

    int m_hole = -1;
    bool m_police = false;
    bool m_killed = false;
    float m_stayTime = 1;
    Report m_onMoveOut;
    Report m_onKill;
    Widget* m_touch;
    Skeleton* m_mole;
    Skeleton* m_policeFigure;
};

/// The boss, who stands in the middle and takes tap after tap.
class MoleBoss : public View<Widget> {
public:
    using Report = MoleUI::Report;

    static MoleBoss* create() { return engine::make<MoleBoss>(); }
    MoleBoss();

    virtual void addMoveOut(Report) {}
    virtual void addBeKillEvent(Report handler) { m_onHit = std::move(handler); }

    /// The flinch of a tap.
    void playHit();

private:
    Report m_onHit;
    Skeleton* m_figure;
};
