/*
 * Opens the three skill popups on real table data: the description, the demonstration and the
 * notice of new skills. The first two walk the whole skill table, so a text that is too long or an
 * animation that stays loaded fails with the skill's name. The popups are held by weak pointers,
 * which turn empty once a popup is really gone.
 */
#include "base/Json.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "data/tables/TableList.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonCache.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/SkillDescribeUI.h"
#include "features/heroes/ui/SkillShowUI.h"
#include "features/heroes/ui/UnLockSkillUI.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/VNLabel.h"

namespace {

using testing::ElementsAre;

constexpr int kIcePrison = 120201, kOpenWounds = 121301, kKindle = 123501;

class SkillPopups : public ScreenTest {
protected:
    SkillPopups() {
        window();
        loadAllTables();
    }

    static const SkillConfigManager& skills() { return *SkillConfigManager::GetInstance(); }

    // The weak pointer does not keep the popup alive, so a test can check that closing it
    // destroyed it.
    template <class Popup>
    static WeakPtr<Popup> open() {
        auto* popup = Popup::create();
        openPopup(popup);
        return popup;
    }

    static void answerSkillList(SkillStatus status) {
        json::Value list;
        for (const int id : {kIcePrison, kKindle}) {
            // The id doubles as the backpack place, which keeps the two skills apart and Ice
            // Prison before Kindle.
            list.append(json::object({{"skill_id", id}, {"bp_pos", id}, {"status", static_cast<int>(status)}}));
        }
        post(Command::SkillList, json::write(json::object({{"ret", 0}, {"skill", list}})));
    }
};

TEST_F(SkillPopups, EveryDescriptionFitsItsWell) {
    for (const SkillConfig* skill : skills().getSkillArray()) {
        // Rows with a next level are passed over, which leaves one row for a skill, its last.
        if (skill->nextSkillID != 0) continue;
        const auto popup = open<SkillDescribeUI>();
        popup->initUI(skill->ID, false, false);
        EXPECT_EQ(popup->find("skillNameText")->text(), formatText("%sLV%d", skill->name, skill->level));

        const Widget* well = popup->find("skillEffect")->parentWidget();
        // The description is expected as the last widget in the well. The assertion on its text
        // makes sure that the right label is measured.
        const auto* text = dynamic_cast<VNLabel*>(well->widgets().back());
        ASSERT_EQ(text->text(), skill->description);
        // The last character is the first to leave the well when a text is too long, so its corner
        // stands for the whole text.
        EXPECT_TRUE(well->containsWorldPoint(text->glyph(text->getLength() - 1)->worldBounds().origin)) << skill->name;

        tap({5, 5});
        step();
        EXPECT_FALSE(popup);
    }
}

TEST_F(SkillPopups, EverySkillIsDemonstratedAndUnloadedAgain) {
    for (const SkillConfig* skill : skills().getSkillArray()) {
        if (skill->level != 1) continue;
        SCOPED_TRACE(skill->name);
        const auto popup = open<SkillShowUI>();
        popup->setSkillID(skill->ID, false);
        EXPECT_FALSE(popup->find("newSkillPanel")->isVisible());
        // Long enough for the demonstration to repeat, so a loop that added a new skeleton instead
        // of replaying the old one would raise the count.
        advance(12);

        // The names are copied because the nodes die with the popup, and they are needed
        // afterwards as keys into the cache.
        std::vector<std::string> shown;
        for (const auto& child : popup->find("skillBg")->children()) {
            if (dynamic_cast<Skeleton*>(child.get())) shown.push_back(child->name());
        }
        EXPECT_EQ(shown.size(), skill->ID == kOpenWounds ? 2u : 1u) << "each loop replays the same animation";

        tap(popup->find("closeBtn"));
        advance(2);
        EXPECT_FALSE(popup);
        for (const std::string& name : shown) EXPECT_EQ(engine::SkeletonCache::instance().find(name), nullptr);
    }
}

TEST_F(SkillPopups, NewSkillsComeOneAfterTheOther) {
    SkillModule::getInstance();
    answerSkillList(SkillStatus::Locked);
    // The request stands between the two lists, so the change from locked to open is noticed and
    // both skills become new. All of it has to happen before the popup opens and reads them.
    SkillModule::getInstance()->upgradeGetAllSkill();
    answerSkillList(SkillStatus::Open);
    // Watching starts before the popup opens, or the first "shown" would be missed.
    watch(Event::HookNewSkillShown, "shown");
    watch(Event::HookNewSkillsClosed, "closed");

    const auto popup = open<UnLockSkillUI>();
    popup->setIsSelfRemove(false);
    EXPECT_EQ(popup->find<ImageView>("skillImage")->pictureName(), skills().getIconName(kIcePrison));
    // Dismissing the first skill moves on to the second in the same popup. With none left, the
    // button closes it, hence two "shown" and one "closed".
    post(Event::HookDismissNewSkill);
    EXPECT_EQ(popup->find<ImageView>("skillImage")->pictureName(), skills().getIconName(kKindle));

    advance(1);
    tap(popup->find("okBtn"));
    step();
    EXPECT_FALSE(popup);
    EXPECT_THAT(happened, ElementsAre("shown", "shown", "closed"));
}

}  // namespace
