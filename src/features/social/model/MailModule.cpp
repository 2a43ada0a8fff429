/*
 * Loads the player's two mailboxes and carries out operations on single mails or a whole box. Each
 * box has its own commands, and the observers set up in the constructor pass on which box an
 * answer belongs to. A list answer replaces the box, while an operation's answer is handled by the
 * op it carries: it may remove mails, add an award to the player, or only post an event. Awards
 * are split in two, since a mail's currencies must be added here while its goods go through
 * UserInfo.
 */
#include "features/social/model/MailModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "features/heroes/model/SkillModule.h"
#include "net/Net.h"

namespace {

const char* listKey(MailType box) {
    return box == MailType::System ? "sys_mail" : "battle_mail";
}

// Unlike every other award, a mail's currencies are amounts to add, not new totals.
void addCurrencies(const json::Value& award) {
    auto& user = *UserInfo::getInstance();
    auto& skills = *SkillModule::getInstance();
    // An absent key is skipped entirely, so it is neither reported nor added. A negative amount
    // becomes 0 and cannot lower a balance. The key is looked up in the award, while reportedAs is
    // the name given to VNAnalyze; null picks the overload without a name, as for diamonds.
    const auto receive = [&](const char* key, const char* reportedAs, auto add) {
        if (!json::has(award, key)) return;
        const int amount = std::max(0, json::getInt(award, key));
        if (reportedAs) {
            VNAnalyze::bonus(reportedAs, amount, 0, Bonus_system);
        } else {
            VNAnalyze::bonus(amount, Bonus_system);
        }
        add(amount);
    };
    // The explicit 64-bit type widens the int amount to match the balance before the two are
    // added.
    receive("gold", "gold",
            [&](int amount) { user.setUserGold(saturatingAdd<std::int64_t>(user.getUserGold(), amount)); });
    receive("diamond", nullptr, [&](int amount) { user.setDiamond(saturatingAdd(user.getDiamond(), amount)); });
    receive("prestige", "exploit",
            [&](int amount) { user.setPrestige(saturatingAdd<std::int64_t>(user.getPrestige(), amount)); });
    receive("sword", "sword", [&](int amount) { user.setSword(saturatingAdd(user.getSword(), amount)); });
    receive("jade", "jade", [&](int amount) { user.setJade(saturatingAdd<std::int64_t>(user.getJade(), amount)); });
    receive("exp_potion", "hero_exp_point",
            [&](int amount) { user.setExpPotion(saturatingAdd<std::int64_t>(user.getExpPotion(), amount)); });
    receive("skill_potion", "skill_potion",
            [&](int amount) { skills.addTotalPotionNum(saturatingAdd(skills.getTotalPotionNum(), amount)); });
}

// Only goods are copied over, because addAwardInfo takes currencies as new totals. Given the whole
// award, a player with 1000 gold who receives 50 would end up with 50.
void addGoods(const json::Value& award) {
    json::Value goods;
    for (const char* key : {"item", "hero", "chip"}) {
        if (json::has(award, key)) goods[key] = json::member(award, key);
    }
    // goods stays null until a key is set, so a mail with currencies alone makes no call.
    if (!goods.isNull()) UserInfo::getInstance()->addAwardInfo(goods, Bonus_system);
}

}  // namespace

MailModule::MailModule() {
    observe(Command::SystemMailList, [this](auto* payload) { processListLoad(MailType::System, payload); });
    observe(Command::BattleMailList, [this](auto* payload) { processListLoad(MailType::Battle, payload); });
    observeOwnAnswers(*this, Command::ProcessSystemMail,
                      [this](auto* payload) { processMailOperation(MailType::System, payload); });
    observeOwnAnswers(*this, Command::ProcessBattleMail,
                      [this](auto* payload) { processMailOperation(MailType::Battle, payload); });
}

void MailModule::getMailList(MailType box) {
    sendRequest(box == MailType::System ? Command::SystemMailList : Command::BattleMailList);
}

void MailModule::procSysMail(MailType box, std::uint64_t mailId, MailOp op) {
    auto body = json::object({{"op", static_cast<int>(op)}});
    // Clearing concerns the whole box, so no id is sent, and whatever the caller passed as mailId
    // is ignored.
    if (op != MailOp::ClearAll) body["mail_id"] = json::decimal(mailId);
    sendRequest(box == MailType::System ? Command::ProcessSystemMail : Command::ProcessBattleMail, body,
                op == MailOp::Read ? Cover::Hidden : Cover::Shown);
}

void MailModule::processListLoad(MailType box, engine::Object* payload) {
    // A refused answer returns before the box is cleared, so the last good list stays.
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    auto& mails = mailsIn(box);
    mails.clear();
    for (const auto& entry : json::elements(*answer, listKey(box))) mails.emplace_back(Mail::create(entry));
    post(Event::MailListLoaded);
}

void MailModule::processMailOperation(MailType box, engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    const auto mailId = json::getUInt64(*answer, "mail_id");
    // The op is taken from the answer, not from a remembered request. A value outside the enum
    // matches no case and does nothing.
    switch (static_cast<MailOp>(json::getInt(*answer, "op"))) {
        case MailOp::Read:
            // Reading has no cover, so the player may be looking at another mail by now.
            post(Event::MailRead, covertInt64ToString(mailId));
            break;
        case MailOp::Receive:
            // The mail stays in its box, and its flag is not changed here.
            post(Event::MailAttachmentsReceived);
            addCurrencies(json::member(*answer, "award"));
            addGoods(json::member(*answer, "award"));
            break;
        case MailOp::Delete:
            removeMail(box, mailId);
            post(Event::MailDeleted);
            break;
        case MailOp::ClearAll:
            mailsIn(box).clear();
            post(Event::MailBoxCleared);
            break;
    }
}

// An id that is not in the box changes nothing, and the caller posts MailDeleted either way.
void MailModule::removeMail(MailType box, std::uint64_t mailId) {
    auto& mails = mailsIn(box);
    const auto mail = std::ranges::find_if(mails, [&](const auto& each) { return each->id == mailId; });
    if (mail != mails.end()) mails.erase(mail);
}
