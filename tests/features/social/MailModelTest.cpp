/*
 * Plays server answers to the MailModule and checks its mailboxes, the balances that attachments
 * change and the events posted. A list answer fills one box, and a process answer then receives or
 * deletes mail by id. The system and battle boxes have commands of their own, and the tests make
 * sure that neither reaches into the other.
 */
#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "features/heroes/model/SkillModule.h"
#include "features/social/model/MailModule.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class MailModel : public PlayerTest {
protected:
    // Called only to bring the module into being before the first answer arrives.
    MailModel() { mailbox(); }

    static MailModule& mailbox() { return *MailModule::getInstance(); }

    // Builds one mail, with the id as text. Without a second argument the award is an empty
    // object, so the mail has nothing to collect.
    json::Value mail(int id, std::initializer_list<json::Field> award = {}) {
        return json::object(
            {{"mail_id", std::to_string(id)}, {"title", "t"}, {"flag", 1}, {"award", json::object(award)}});
    }
};

TEST_F(MailModel, AListMakesTheBoxAfreshAndFragmentsComeLast) {
    answer(Command::SystemMailList, {{"sys_mail", list({mail(1, {{"item", list({item(Potion, 0, 2), item(Sword, 0)})},
                                                                 {"chip", list({item(SwordShard, 0, 3)})}}),
                                                        mail(2)})}});
    const Mails& box = mailbox().getMails(MailType::System);
    ASSERT_EQ(box.size(), 2u);
    // Two entries under "item" and one under "chip" make three, and the fragment has to be the
    // last, at index 2.
    ASSERT_EQ(box[0]->items.size(), 3u);
    EXPECT_EQ(box[0]->items[2]->getId(), SwordShard);
    EXPECT_TRUE(box[0]->haveAwardItems());
    EXPECT_FALSE(box[1]->haveAwardItems());

    // An answer without any list still counts as a list and empties the box, so no old mail
    // survives it.
    answer(Command::SystemMailList, {});
    EXPECT_TRUE(mailbox().getMails(MailType::System).empty());
    EXPECT_THAT(posted(), Contains(Event::MailListLoaded));
}

// Every other award sends new totals; a mail's currencies are amounts to add.
TEST_F(MailModel, ReceivedCurrenciesAreAddedToTheBalances) {
    const int gold = user().getUserGold();
    const int potions = SkillModule::getInstance()->getTotalPotionNum();
    // Operation 2 collects the attachments. The 50 is a gain, so storing it like a total would
    // wipe out the player's gold.
    answer(Command::ProcessSystemMail,
           {{"op", 2}, {"mail_id", "1"}, {"award", json::object({{"gold", 50}, {"skill_potion", 7}})}});
    EXPECT_EQ(user().getUserGold(), gold + 50);
    EXPECT_EQ(SkillModule::getInstance()->getTotalPotionNum(), potions + 7);
    EXPECT_THAT(posted(), Contains(Event::MailAttachmentsReceived));

    // The same operation without an award adds nothing, so the balance stays at the 50 gained
    // before.
    answer(Command::ProcessSystemMail, {{"op", 2}, {"mail_id", "1"}});
    EXPECT_EQ(user().getUserGold(), gold + 50);
}

TEST_F(MailModel, ADeleteTouchesOnlyItsOwnBox) {
    // Mail 5 is in both boxes, so a deletion by id alone would hit the wrong one as well.
    answer(Command::SystemMailList, {{"sys_mail", list({mail(5)})}});
    answer(Command::BattleMailList, {{"battle_mail", list({mail(5), mail(6)})}});

    answer(Command::ProcessBattleMail, {{"op", 3}, {"mail_id", "5"}});
    // The battle box has no mail 99. The deletion is announced all the same, and mail 6 stays.
    answer(Command::ProcessBattleMail, {{"op", 3}, {"mail_id", "99"}});
    EXPECT_THAT(posted(), ElementsAre(Event::MailDeleted));
    ASSERT_EQ(mailbox().getMails(MailType::Battle).size(), 1u);
    EXPECT_EQ(mailbox().getMails(MailType::Battle)[0]->id, 6u);
    EXPECT_EQ(mailbox().getMails(MailType::System).size(), 1u);
}

TEST_F(MailModel, ARefusalChangesNoBox) {
    answer(Command::BattleMailList, {{"battle_mail", list({mail(5)})}});
    // The code has to be looked at before the operation, or the refused request would still change
    // the box.
    answer(Command::ProcessBattleMail, {{"ret", 266}, {"op", 4}});
    EXPECT_EQ(mailbox().getMails(MailType::Battle).size(), 1u);
    EXPECT_EQ(payloadInt(payloadOf(Event::ErrorTip)), 266);
}

}  // namespace
