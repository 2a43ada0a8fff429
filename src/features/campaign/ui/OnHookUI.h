#pragma once

#include "toolkit/Screen.h"

namespace engine {
class Array;
}

/// Covers the screen while a mission is repeated automatically, and answers whatever would wait for a tap. A tap on
/// it stops the repetition. During a battle there are two: the mission screen's, and the battle scene's own.
class OnHookUI : public Screen {
public:
    /// Where the overlay that the player sees lives.
    enum Step : int { Off = 0, InCampaign = 1, InBattle = 2 };

    static inline bool isOnHook = false;
    static inline int onHookStep = Off;
    static inline bool isPickUp = false;  ///< set by the battle scene as it leaves

    /// The repetition ends with the session that ran it, and its overlays with their scenes: the next login's battles
    /// are the player's own again.
    static void endWithTheSession() {
        isOnHook = false;
        onHookStep = Off;
        isPickUp = false;
    }

    static OnHookUI* create() { return engine::make<OnHookUI>(); }
    OnHookUI();
    ~OnHookUI() override;

    void startOnHook();

protected:
    void update(float seconds) override;

private:
    void observeRelays();
    void postAfter(float seconds, Event event);
    void handOutNextCard();
    void forgetCards();
    void stop();

    RefPtr<engine::Array> m_cards;
    std::size_t m_nextCard = 0;
};
