#pragma once

#include "base/Notifications.h"

class Hero;

// The church, where stars buy knowledge that strengthens every hero, and where epic heroes break through to legends.
class ChurchModule : public Model<ChurchModule> {
public:
    // Posts Event::ShowChurchHero at once.
    void getBreakHero();
    void changeBreakHero(const Hero* hero);
    // The prices are only reported to analytics: the server knows its own.
    void learnKnowledgeRequest(const Hero* hero, int gold, int stars);
    void breakRequest(const Hero* hero);
    void inverseBreakRequest(const Hero* hero);

    // What the last breakthrough did to the links: the hero lost its own, or left the slot that it was linked in.
    bool stageLinksCleared() const { return m_stageLinksCleared; }
    bool linkRemoved() const { return m_linkRemoved; }
    void forgetRole() { m_stageLinksCleared = m_linkRemoved = false; }

private:
    friend Singleton;
    ChurchModule();

    void CallbackchangeBreakHero(engine::Object* payload);
    void CallbackLearnKnowledge(engine::Object* payload);
    void CallbackBreak(engine::Object* payload);
    void CallbackInverseBreak(engine::Object* payload);
    void unlink(const Hero& hero);

    bool m_stageLinksCleared = false;
    bool m_linkRemoved = false;
};
