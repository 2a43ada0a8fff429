/*
 * Builds a mail from its JSON entry, flattening the nested award into plain fields and lists, and
 * tells whether anything is attached.
 */
#include "features/social/model/Mail.h"

// Returns a raw pointer, which MailModule puts straight into a RefPtr.
Mail* Mail::create(const json::Value& entry) {
    auto* mail = engine::make<Mail>();
    mail->id = json::getUInt64(entry, "mail_id");
    mail->title = json::getString(entry, "title");
    mail->content = json::getString(entry, "content");
    mail->flag = static_cast<MailFlag>(json::getInt(entry, "flag"));
    mail->sentTime = json::getInt64(entry, "sent_time");
    mail->processedTime = json::getInt64(entry, "proc_time");

    const auto& award = json::member(entry, "award");
    mail->gold = json::getInt(award, "gold");
    mail->diamond = json::getInt(award, "diamond");
    mail->prestige = json::getInt(award, "prestige");
    mail->sword = json::getInt(award, "sword");
    mail->jade = json::getInt(award, "jade");
    mail->expPotion = json::getInt(award, "exp_potion");
    mail->skillPotion = json::getInt(award, "skill_potion");
    // Both kinds share one list, and the order of the keys puts chips last: two items and one chip
    // give the chip index 2.
    for (const char* key : {"item", "chip"}) {
        for (const auto& item : json::elements(award, key)) mail->items.emplace_back(PropMes::create(item));
    }
    for (const auto& hero : json::elements(award, "hero")) mail->heroes.emplace_back(Hero::create(hero));
    return mail;
}

// Any amount other than zero counts, as does a single item or hero. This tells what the mail
// carries, not whether it was received; hasUnreceivedItems adds the flag to it.
bool Mail::haveAwardItems() const {
    return gold || diamond || prestige || sword || jade || expPotion || skillPotion || !items.empty() ||
           !heroes.empty();
}
