/*
 * Opens the information pop-up by id and checks what it settles on for an item, its shard, an
 * unknown id and a hero's shard.
 */
#include <gmock/gmock.h>

#include "data/tables/HeroConfigManager.h"
#include "features/common/ui/InfoPopups.h"
#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "tools/drive/Session.h"

namespace {

TEST(InfoPopups, AShardShowsWhatItMakes) {
    drive::Session game({.veteran = true});
    game.login();
    // Closes the pop-up once read, so that the next check cannot find an old one; 0 means that
    // none came up.
    const auto shownItem = [&] {
        if (!game.visible(":EquipDetailPopUpUI")) return 0;
        auto* popup = dynamic_cast<EquipDetailPopUpUI*>(game.get(":EquipDetailPopUpUI"));
        const int id = popup->getSource()->getId();
        popup->removeFromParent();
        return id;
    };

    showItemInfoPopView(100501);  // a sword
    EXPECT_EQ(shownItem(), 100501);
    showItemInfoPopView(500501);  // a shard of it
    EXPECT_EQ(shownItem(), 100501);
    showItemInfoPopView(1);  // nothing
    EXPECT_EQ(shownItem(), 0);

    showItemInfoPopView(603000);  // a hero's shard
    // A hero's shard opens another pop-up, which names the hero.
    EXPECT_EQ(shownItem(), 0);
    EXPECT_THAT(game.text(":AwardNewHeroUI"),
                testing::HasSubstr(HeroConfigManager::getInstance()->getNameByID(9300001)));
}

}  // namespace
