// The two mailboxes, and the mail that every player finds there.

#include <algorithm>

#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Mailbox.h"

namespace sandbox {
namespace {

using Box = Letter::Box;
using Flag = Mailbox::Flag;

// The values are those of "op" in the request. process() casts whatever number arrives, so one
// without a case here falls out of its switch and is refused.
enum class Operation { Read = 1, Receive = 2, Delete = 3, ClearAll = 4 };

// The result of the search is used without a test, so each Balance passed in needs a row in
// balanceFields.
const char* keyOf(Balance balance) {
    return std::ranges::find(balanceFields, balance, &BalanceField::balance)->key;
}

// As the mail shows them; they have no place in the bag yet.
json::Value attachmentsJson(const GoodsList& list) {
    // Currencies add up under one key, so gold of 100 and 50 shows as 150. Items keep one entry
    // for each Goods, and a count of 3 heroes becomes three hero entries. Other kinds of goods are
    // not shown.
    auto award = json::object();
    for (const Goods& goods : list) {
        const int count = static_cast<int>(goods.count);
        if (goods.kind == Goods::Kind::Balance) {
            const char* key = keyOf(static_cast<Balance>(goods.id));
            award[key] = json::getInt(award, key) + count;
        } else if (goods.kind == Goods::Kind::Item) {
            award[Fragments::isFragment(goods.id) ? "chip" : "item"].append(
                itemJson({.id = goods.id, .count = count}, 0));
        } else if (goods.kind == Goods::Kind::Hero) {
            for (int i = 0; i < count; ++i)
                award["hero"].append(heroJson(OwnedHero::make(goods.id), OwnedHero::nowhere));
        }
    }
    return award;
}

void list(Request& request, Box box, const char* key) {
    // Set to an empty array first, so that a box without mail is answered with an empty list and
    // not with a missing field.
    auto& mails = request.answer[key] = Json::arrayValue;
    for (const auto& mail : request.player().state<Mailbox>().mails) {
        if (mail.letter.box != box) continue;
        mails.append(json::object({
            {"mail_id", json::decimal(mail.id)},
            {"title", mail.letter.title},
            {"content", mail.letter.content},
            {"flag", static_cast<int>(mail.flag)},
            {"sent_time", mail.sentAt},
            {"proc_time", mail.handledAt},
            {"award", attachmentsJson(mail.letter.goods)},
        }));
    }
}

// Finds the mail and also marks it as handled now and names it in the answer, so call it only when
// an operation really acts on that mail. A mail of the other box counts as not found. The
// reference points into the mails vector and is void once mail is added or removed.
Mailbox::Entry& namedMail(Request& request, Box box) {
    auto& mails = request.player().state<Mailbox>().mails;
    const auto mail = std::ranges::find(mails, request.id("mail_id"), &Mailbox::Entry::id);
    require(mail != mails.end() && mail->letter.box == box, RetCode::E_NOTFOUND);
    request.reply({{"mail_id", json::decimal(mail->id)}});
    mail->handledAt = request.now();
    return *mail;
}

// The client adds a mail's currencies to its own, so here they are gains and not totals.
void receive(Request& request, Mailbox::Entry& mail) {
    require(mail.holdsGoods(), RetCode::E_TASK_RECVED);
    // The flag is set before the goods are given, because new mail arriving during give() can move
    // the entries and leave "mail" dangling.
    mail.flag = Flag::Received;
    request.player().give(GoodsList(mail.letter.goods));  // a copy: what is given may bring more mail

    request.replyAward();
    // Runs after replyAward() so that the gains replace any totals under the same keys. Currencies
    // that gained nothing are skipped.
    for (const auto& field : balanceFields) {
        if (const auto gain = request.award().gained(field.balance)) request.answer["award"][field.key] = gain;
    }
}

// One chosen mail that still holds goods refuses the whole operation, so goods have to be received
// before their mail can go.
void removeMails(Request& request, const std::function<bool(const Mailbox::Entry&)>& chosen) {
    std::erase_if(request.player().state<Mailbox>().mails, [&](const Mailbox::Entry& mail) {
        require(!chosen(mail) || !mail.holdsGoods(), RetCode::E_INVALID_OP);
        return chosen(mail);
    });
}

void process(Request& request, Box box) {
    request.reply({{"op", request.number("op")}});
    switch (static_cast<Operation>(request.number("op"))) {
        case Operation::Read:
            // Only unread mail changes its flag. Reading a received mail again must not turn
            // Received back into Read.
            if (auto& mail = namedMail(request, box); mail.flag == Flag::Unread) mail.flag = Flag::Read;
            return;
        case Operation::Receive: return receive(request, namedMail(request, box));
        case Operation::Delete:
            // The id is copied into the lambda because erase_if shifts entries while it runs, and
            // a reference to the named mail would then show another one.
            return removeMails(request, [id = namedMail(request, box).id](const auto& mail) { return mail.id == id; });
        case Operation::ClearAll:
            // Covers the whole box and names no mail, so the answer holds just "op".
            return removeMails(request, [box](const auto& mail) { return mail.letter.box == box; });
    }
    refuse(RetCode::E_INVALID_OP);
}

// From the form of server data and controls: "title", "content", "battle", and goods as goodsFrom() reads them.
Letter letterFrom(const json::Value& description) {
    return {json::getString(description, "title"), json::getString(description, "content"), goodsFrom(description),
            json::getBool(description, "battle") ? Box::Battle : Box::System};
}

// Each is dated "hours_ago", and goes beneath the mail that is there.
void backfill(Player& player, const json::Value& descriptions) {
    auto& mails = player.state<Mailbox>().mails;
    for (const auto& description : descriptions) {
        // Inserting at the front puts each letter beneath the one before it: descriptions A and B
        // end up as B, A, then the mail already there. An "hours_ago" of 5 dates the letter five
        // hours before the world's present time.
        mails.insert(mails.begin(), {.id = player.world().nextId(),
                                     .letter = letterFrom(description),
                                     .flag = json::getBool(description, "read") ? Flag::Read : Flag::Unread,
                                     .sentAt = player.world().now() - json::getInt(description, "hours_ago") * hour});
    }
}

const Registration registration("mail", [](Rules& rules) {
    rules.on(Command::SystemMailList, [](Request& request) { list(request, Box::System, "sys_mail"); });
    rules.on(Command::BattleMailList, [](Request& request) { list(request, Box::Battle, "battle_mail"); });
    rules.on(Command::ProcessSystemMail, [](Request& request) { process(request, Box::System); });
    rules.on(Command::ProcessBattleMail, [](Request& request) { process(request, Box::Battle); });
    rules.control("mail", [](Request& request) { sendMail(request.player(), letterFrom(request.body)); });

    rules.onTodo([](const Player& player, json::Value& todo) {
        // Counts both boxes together.
        todo["unread_mails"] = std::ranges::count(player.state<Mailbox>().mails, Flag::Unread, &Mailbox::Entry::flag);
    });
    rules.onNewPlayer([](Player& player) {
        // Simulated players start without this mail.
        if (!player.simulated) backfill(player, serverData("Mail.json")["new"]);
    });
    rules.onVeteran([](Player& player) { backfill(player, serverData("Mail.json")["veteran"]); });
});

}  // namespace
}  // namespace sandbox
