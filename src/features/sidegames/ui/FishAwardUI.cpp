/*
 * Shows the bill of a finished fishing and books the catch. showWithJson() does all the work in
 * one pass: it fills the labels, marks the player as no longer fishing where the bill says so,
 * lays the catch out in two columns, adds it to the bag unless it was mailed, and opens the
 * window. Calling it twice with the same bill would book the catch twice.
 */
#include "features/sidegames/ui/FishAwardUI.h"

#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/sidegames/model/FishModule.h"

using namespace engine::actions;

namespace {

constexpr float kRowHeight = 50;
constexpr float kColumnWidth = 230;
constexpr float kIconScale = 0.5f;

Color3 qualityColour(int itemId) {
    // Quality 1 maps to colour index 0.
    return TextColour::getColour(EquipmentsConfigManager::getInstance()->getQualityByID(itemId) - 1);
}

// What the bag holds at that place now.
int countAt(int place) {
    // An absent place, a null item and an item with id 0 all count as an empty place.
    const auto& bag = EquipmentsBagModule::getInstance()->getAllProps();
    const auto item = bag.find(place);
    return item == bag.end() || !item->second || item->second->getId() == 0 ? 0 : item->second->getNum();
}

}  // namespace

FishAwardUI::FishAwardUI() {
    useResource("res/Module/FishAwardUI/FishAwardUI0.plist");
    addLayout("res/Module/FishAwardUI/FishAwardUI.ExportJson");
    onClick("okButton", [this] { closePopup(this); });
}

void FishAwardUI::showWithJson(const std::string& text) {
    const auto parsed = json::parse(text);
    // Text that does not parse leaves the window unopened and the bag untouched.
    if (!parsed) return;
    const json::Value& bill = *parsed;
    const int minutes = json::getInt(bill, "consume_time");
    const bool kicked = json::has(bill, "kick_nick_name");
    const bool grabbed = json::getBool(bill, "grabed");

    if (kicked) {
        setImage("titleImage", "FishAward_title2.png");
        setText("timeLabel",
                formatText("%d%s %s", minutes, localized("timer_minute"),
                           localized("Fish_grabed", json::getString(bill, "kick_nick_name"))),
                TextColour::getColour(TextColour::RED));
    } else {
        setText("timeLabel", formatText("%d%s", minutes, localized("timer_minute")),
                TextColour::getColour(TextColour::GREEN));
    }

    const int fishery = json::getInt(bill, "bill_fg_idx");
    setText("fisheryLabel", FishModule::getFisheryName(fishery));
    if (fishery == static_cast<int>(FisheryType::Vip))
        setTint("fisheryLabel", TextColour::getColour(TextColour::ORANGE));
    if (isSuperFishery(fishery)) setTint("fisheryLabel", TextColour::getColour(TextColour::PURPLE));

    // The smart pointer holds the freshly created rod for as long as its id and time are read
    // below.
    const engine::RefPtr<PropMes> rod = PropMes::create(json::member(bill, "fish_pole"));
    setText("fishItemLabel", EquipmentsConfigManager::getInstance()->getNameByID(rod->getId()),
            qualityColour(rod->getId()));
    const int left = FishModule::rodTimeLeft(*rod);
    if (left > 0) {
        setText("useLabel", localized("Fish_itemTime", left), TextColour::getColour(TextColour::BLUE));
    } else {
        setText("useLabel", localized("Fish_itemTimeNone"), TextColour::getColour(TextColour::RED));
    }
    // A used-up rod or a seat taken by somebody else ends the fishing, and index 0 is what
    // ChooseFisheryUI and FishUI read as not fishing.
    if (left < 1 || grabbed) UserInfo::getInstance()->setFgIdx(0);

    const auto& mails = json::member(bill, "mail_id");
    // An absent or empty list means that the catch did not come by mail and has to be booked here.
    const bool mailed = mails.isArray() && !mails.empty();
    setVisible("mailLabel", mailed);

    const auto& caught = json::elements(json::member(bill, "award"), "item");
    if (caught.isArray()) {
        auto* panel = find("awardPanel");
        auto* view = find<ScrollView>("awardScrollView");
        const int count = static_cast<int>(caught.size());
        // Two items share a row and one row is added: 5 items give (5 + 1) / 2 + 1 = 4 rows, a
        // height of 200.
        const float height = static_cast<float>((count + 1) / 2 + 1) * kRowHeight;
        panel->setSize({panel->size().width, height});
        view->setInnerSize(panel->size());
        // A panel shorter than the view is lifted so that its top meets the view's top.
        if (height < view->size().height) panel->setPosition({0, view->size().height - height});

        auto* items = EquipmentsConfigManager::getInstance();
        for (int i = 0; i < count; ++i) {
            const json::Value& record = json::at(caught, i);
            const int id = json::getInt(record, "id");
            // Rows count down from the top. With a height of 200, items 0 and 1 stand at x 30 and
            // 260 and y 150, and item 4 at x 30 and y 50.
            const Vec2 place{kColumnWidth * static_cast<float>(i % 2) + 30,
                             height - static_cast<float>(i / 2 + 1) * kRowHeight};
            auto* icon = ImageView::create(items->getIconNameByID(id));
            icon->setScale(kIconScale);
            icon->setPosition(place);
            panel->addChild(icon);

            // The record carries the new total for its bag place, so a total of 12 over 9 already
            // held shows 3. This must come before addNewEquip(), which would make the bag hold the
            // new total and the difference 0.
            const int gained =
                saturatingSub(json::getInt(record, "overlap_count"), countAt(json::getInt(record, "pos")));
            auto* label = Label::create(formatText("%s *%d", items->getNameByID(id), gained), 20);
            label->setAnchor({0, 0.5f});
            label->setPosition(place + Vec2{30, 0});
            label->setColor(qualityColour(id));
            panel->addChild(label);
            if (!mailed) EquipmentsBagModule::getInstance()->addNewEquip(record);
        }
    }

    Widget* background = find("backgroundImage");
    // Shrunk before the window opens, so that it does not appear at full size for a moment before
    // the animation starts.
    background->setScale(0.1f);
    openPopup(this);
    // The fade to 0 in no time makes the background transparent at once, and it then fades in
    // while it springs to full size.
    background->runAction(spawn({easeElasticOut(scaleTo(0.8f, 1), 0.5f), sequence({fadeTo(0, 0), fadeIn(0.1f)})}));
}
