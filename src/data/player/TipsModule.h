/*
 * Stores one count or flag for each badge, with a getter for drawing and a clear method for the
 * visit. Values come in through CallbackrefreshTips(), which merges them into the fields. Clearing
 * is local: it sends nothing to the server, so a later status that names the value can raise the
 * badge again.
 */
#pragma once

#include "base/Notifications.h"

// The counts and flags behind the red badges. The server sets them, screens read them when they draw, and each
// feature clears its own when the player visits it.
class TipsModule : public Model<TipsModule> {
public:
    // Asks the server for the status and returns at once, before any value has changed.
    void getTodoStatus();

    unsigned getTodoPubTasks() const { return m_todoPubTasks; }
    void clearTodoPubTasks() { m_todoPubTasks = 0; }
    unsigned getTodoCampaings() const { return m_todoCampaings; }
    void clearTodoCampations() { m_todoCampaings = 0; }
    unsigned getUnreadMail() const { return m_unreadMail; }
    void clearUnreadMail() { m_unreadMail = 0; }
    bool getHasFishingAward() const { return m_hasFishingAward; }
    void clearHasFishingAward() { m_hasFishingAward = false; }
    unsigned getUnconfirmBuddies() const { return m_unconfirmBuddies; }
    // Defined in the source file because it also posts FriendBadgeChanged, which the inline clear
    // methods have no counterpart for.
    void clearUnconfirmedBuddies();
    bool getAreanRankingAward() const { return m_areanRankingAward; }
    void clearAreanRankingAward() { m_areanRankingAward = false; }
    unsigned getArenaSkillPotions() const { return m_arenaSkillPotions; }
    void clearArenaSkillPotions() { m_arenaSkillPotions = 0; }
    bool getWelcomeAward() const { return m_welcomeAward; }
    void clearWelcomeAward() { m_welcomeAward = false; }
    unsigned getLevelAward() const { return m_levelAward; }
    void clearLevelAward() { m_levelAward = 0; }
    bool getSignAward() const { return m_signAward; }
    void clearSignAward() { m_signAward = false; }
    bool getTooManyStars() const { return m_tooManyStars; }
    void clearTooManyStars() { m_tooManyStars = false; }
    bool getTooManyFish() const { return m_tooManyFish; }
    void clearTooManyFish() { m_tooManyFish = false; }
    bool getFreeCards() const { return m_freeCards; }
    void clearFreeCards() { m_freeCards = false; }
    unsigned getValidPubAwards() const { return m_validPubAwards; }
    // Lets a caller set the exact number left, where clearValidPubAwards() can only drop it to 0.
    void setValidPubAwards(unsigned count) { m_validPubAwards = count; }
    void clearValidPubAwards() { m_validPubAwards = 0; }
    bool getMonthCardAward() const { return m_monthCardAward; }
    void clearMonthCardAward() { m_monthCardAward = false; }
    bool getFreeStamina() const { return m_freeStamina; }
    void clearFreeStamina() { m_freeStamina = false; }
    int getDonatedStaminas() const { return m_donatedStaminas; }
    void clearDonatedStaminas() { m_donatedStaminas = 0; }
    // Resets all values at once, for a change of role. It posts no event, so a badge already drawn
    // changes only when its screen draws again.
    void forgetRole();

private:
    // The constructor is private, and this lets the singleton base call it to create the one
    // instance.
    friend Singleton;
    TipsModule();

    // Handles both the requested status and the pushed one, and keeps the value of each key that
    // is missing.
    void CallbackrefreshTips(engine::Object* payload);

    // These defaults mean no badge. They are repeated in forgetRole(), and each field has its key
    // in CallbackrefreshTips(), so the three places must be changed together.
    unsigned m_todoPubTasks = 0;
    unsigned m_todoCampaings = 0;
    unsigned m_unreadMail = 0;
    bool m_hasFishingAward = false;
    unsigned m_unconfirmBuddies = 0;
    bool m_areanRankingAward = false;
    unsigned m_arenaSkillPotions = 0;
    bool m_welcomeAward = false;
    unsigned m_levelAward = 0;
    bool m_signAward = false;
    bool m_tooManyStars = false;
    bool m_tooManyFish = false;
    bool m_freeCards = false;
    unsigned m_validPubAwards = 0;
    bool m_monthCardAward = false;
    bool m_freeStamina = false;
    int m_donatedStaminas = 0;
};
