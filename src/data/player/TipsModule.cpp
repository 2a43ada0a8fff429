/*
 * Keeps the badge values up to date from two sources, the answer to getTodoStatus() and the
 * server's own pushes. Both end in the same handler, which overwrites only the values named in the
 * JSON. Screens fetch the values when they draw, so the handler itself posts no event.
 */
#include "data/player/TipsModule.h"

#include "base/Answer.h"
#include "net/Net.h"

TipsModule::TipsModule() {
    observe(Command::TodoStatus, [this](auto* payload) { CallbackrefreshTips(payload); });
    observe(Command::TodoStatusPush, [this](auto* payload) { CallbackrefreshTips(payload); });
}

// The answer arrives later through the observer set up in the constructor, so the getters still
// give the old values right after this call.
void TipsModule::getTodoStatus() {
    sendRequest(Command::TodoStatus);
}

// Unlike the other clear methods this one posts an event, so that a friend badge already on screen
// can follow.
void TipsModule::clearUnconfirmedBuddies() {
    m_unconfirmBuddies = 0;
    post(Event::FriendBadgeChanged);
}

// A push names only what changed.
void TipsModule::CallbackrefreshTips(engine::Object* payload) {
    const auto status = payloadJson(payload);
    // Without readable JSON every value stays as it is.
    if (!status) return;

    // The current value is the fallback for each key. A push holding only unread_mails = 3 sets
    // the mail count to 3 and leaves the other values untouched.
    m_todoPubTasks = json::getUInt(*status, "todo_pub_tasks", m_todoPubTasks);
    m_todoCampaings = json::getUInt(*status, "todo_campaigns", m_todoCampaings);
    m_unreadMail = json::getUInt(*status, "unread_mails", m_unreadMail);
    m_hasFishingAward = json::getBool(*status, "has_fishing_award", m_hasFishingAward);
    m_unconfirmBuddies = json::getUInt(*status, "unconfirmed_buddies", m_unconfirmBuddies);
    m_areanRankingAward = json::getBool(*status, "arena_ranking_award", m_areanRankingAward);
    m_arenaSkillPotions = json::getUInt(*status, "arena_skill_potions", m_arenaSkillPotions);
    m_welcomeAward = json::getBool(*status, "welcome_award", m_welcomeAward);
    m_levelAward = json::getUInt(*status, "level_award", m_levelAward);
    m_signAward = json::getBool(*status, "checkin_award", m_signAward);
    m_tooManyStars = json::getBool(*status, "too_many_unused_stars", m_tooManyStars);
    m_tooManyFish = json::getBool(*status, "too_many_unused_fishes", m_tooManyFish);
    m_freeCards = json::getBool(*status, "free_call_times", m_freeCards);
    m_validPubAwards = json::getUInt(*status, "valid_pub_awards", m_validPubAwards);
    m_monthCardAward = json::getBool(*status, "month_card_award", m_monthCardAward);
    m_freeStamina = json::getBool(*status, "free_stamina", m_freeStamina);
    m_donatedStaminas = json::getInt(*status, "donated_staminas", m_donatedStaminas);
}

// Puts each value back to its initial one, so that the next role does not start with the badges of
// the last. Needed because a partial push would otherwise leave old values standing. A new field
// must be reset here as well.
void TipsModule::forgetRole() {
    m_todoPubTasks = 0;
    m_todoCampaings = 0;
    m_unreadMail = 0;
    m_hasFishingAward = false;
    m_unconfirmBuddies = 0;
    m_areanRankingAward = false;
    m_arenaSkillPotions = 0;
    m_welcomeAward = false;
    m_levelAward = 0;
    m_signAward = false;
    m_tooManyStars = false;
    m_tooManyFish = false;
    m_freeCards = false;
    m_validPubAwards = 0;
    m_monthCardAward = false;
    m_freeStamina = false;
    m_donatedStaminas = 0;
}
