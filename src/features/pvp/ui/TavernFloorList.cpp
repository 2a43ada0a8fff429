/*
 * Builds the popup that lists the tavern's floors, and the one-time introduction. A row carries
 * its floor's index as the tag of its button, and a press hands that button to the tavern screen,
 * which reads the tag and enters the floor. The guide is hidden when the list is built and shown
 * again when it is destroyed, so the two notifications must stay paired.
 */
#include "features/pvp/ui/TavernFloorList.h"

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/tables/LocalizedStrings.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/pvp/model/TavernModule.h"
#include "toolkit/VNTableView.h"

namespace {

// At 72 units a row, a height of 360 shows about five floors; the rest are reached by scrolling.
constexpr Size kListSize{330, 360};
constexpr Vec2 kListPlace{160, 279};
constexpr float kListStartGap = 4;

}  // namespace

TavernFloorList::TavernFloorList() {
    // An action bubble still open over a figure is closed before the list covers the map.
    post(Event::CloseActionBubble);
    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideHide);

    addFixedLayout("res/Module/Tavern/TavernFloorPop_1.ExportJson");
    std::vector<Widget*> rows;
    const int floors = static_cast<int>(TavernModule::getInstance()->getfloorArray().size());
    for (int index = 0; index < floors; ++index) rows.push_back(makeRow(index));
    auto* list = VNTableView::create(rows, kListSize, kRowHeight, 0, VNScrollDirection::Vertical, kListStartGap);
    list->setPosition(kListPlace);
    list->setName("floorList");
    root()->addChild(list);

    onClick("PopClose", [this] { closeRlease(); });
}

void TavernFloorList::closeRlease() {
    closePopup(this);
}

TavernFloorList::~TavernFloorList() {
    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideShow);
}

Widget* TavernFloorList::makeRow(int index) {
    const PubFloor& floor = TavernModule::getInstance()->getfloorArray()[index];
    Widget* row = engine::ui::loadLayout("res/Module/Tavern/TaverFloorListItem_1.ExportJson");
    // Players see floors counted from 1, while the tag below keeps the index from 0: the row at
    // index 2 reads as floor 3 and is entered as 2.
    setText({row, "Floor"}, localized("tavern_floor", index + 1), TextColour::getColour(TextColour::ORANGE));
    setText({row, "SpecialTxt"}, "", TextColour::getColour(TextColour::ORANGE));
    setText({row, "Number"}, formatText("%d/%d", floor.getCur(), floor.getCapacity()),
            TextColour::getColour(TextColour::BLUE));
    Widget* button = row->find("SelectFloor");
    button->setTag(index);
    onClick(button, [this](Widget* chosen) { selectFloor(chosen); });
    return row;
}

void TavernFloorList::selectFloor(Widget* button) {
    // Closing the list can release its rows, so this reference keeps the button alive until the
    // second event has been handled.
    const RefPtr<Widget> chosen = button;
    post(Event::CloseTavernFloors);
    post(Event::EnterTavernFloor, chosen.get());
}

TavernFirstIntroUI::TavernFirstIntroUI() {
    onTap(addLayout("res/Module/BeginnerGuide_TavernIntroUI/BeginnerGuide_TavernIntroUI.ExportJson"),
          [this] { close(); });
}

void TavernFirstIntroUI::close() {
    // The bounty panel listens for this event and goes on with the guide that follows the
    // introduction.
    post(Event::TavernIntroClosed);
    closePopup(this);
}
