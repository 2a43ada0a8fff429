/*
 * Lists the five fisheries and takes the player to the one tapped. A tap passes through
 * chooseAFishery(), which checks the VIP level and asks before giving up fishing elsewhere, and
 * then open() sets the fishery and changes module. Row i stands for fishery i + 1 throughout.
 */
#include "features/sidegames/ui/ChooseFisheryUI.h"

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/SideGameTables.h"
#include "features/sidegames/model/FishModule.h"
#include "scene/SceneController.h"
#include "toolkit/VNTableView.h"

namespace {

constexpr int kFisheries = 5;
constexpr float kRowHeight = 70;
constexpr float kFontSize = 24;

Label* addCentred(Widget* row, const std::string& text, Vec2 place, std::optional<Color3> colour = {}) {
    auto* label = Label::create(text, kFontSize);
    label->setPosition(place);
    if (colour) label->setColor(*colour);
    row->addChild(label);
    return label;
}

void addLine(Widget* row, float y) {
    auto* line = ImageView::create("fishSelect_splitLine.png");
    line->setPosition({row->size().width / 2, y});
    row->addChild(line);
}

}  // namespace

ChooseFisheryUI::ChooseFisheryUI(std::vector<FisheryInfo> fisheries) : m_fisheries(std::move(fisheries)) {
    useResource("res/Module/FisherySelect/FisherySelect0.plist");
    // The layout itself is tappable too, so a tap on it closes the window like the close button.
    onTap(addFixedLayout("res/Module/FisherySelect/FisherySelect.ExportJson"), [this] { back(); });
    onClick("closeBtn", [this] { back(); });

    Widget* list = find("listPanel");
    std::vector<Widget*> rows;
    for (int i = 0; i < kFisheries; ++i) {
        auto* row = Layout::create({list->size().width, kRowHeight});
        row->setTag(i);
        row->setName(formatText("fishery%d", i + 1));
        onTap(row, [this, i] { chooseAFishery(i); });
        const float middle = row->size().width / 2;
        addCentred(row, formatText("NO.%d", i + 1), {100, 35}, TextColour::getColour(TextColour::ORANGE));
        addCentred(row, FishModule::getFisheryName(i + 1), {middle, 35});
        // The list has the great fisheries only, from the third on.
        if (const int entry = i - 2; entry >= 0 && entry < std::ssize(m_fisheries)) {
            // Row 2 is fishery 3 and shows entry 0, row 4 is fishery 5 and shows entry 2. A
            // shorter list leaves the remaining rows without a count.
            addCentred(row, formatText("%d/%d", m_fisheries[entry].cur, m_fisheries[entry].capacity), {340, 35},
                       TextColour::getColour(TextColour::BLUE));
        }
        addLine(row, kRowHeight);
        // Each row draws the line at its top edge, so the last one has to add the bottom line.
        if (i == kFisheries - 1) addLine(row, 0);
        rows.push_back(row);
    }
    list->addChild(VNTableView::create(rows, list->size(), kRowHeight, 0, VNScrollDirection::Vertical, 60));
}

void ChooseFisheryUI::back() {
    closePopup(this);
}

void ChooseFisheryUI::chooseAFishery(int row) {
    playSound("sound_button");
    const int fishery = row + 1;
    auto* user = UserInfo::getInstance();
    const auto* vip = FishConfigManager::getInstance()->getConfigByID(static_cast<int>(FisheryType::Vip));
    // Without a config row for the VIP fishery the level check is skipped.
    if (fishery == static_cast<int>(FisheryType::Vip) && vip && user->getVipLevel() < vip->vipLevel) {
        alert(localized("Fish_vipAlert", vip->vipLevel));
        return;
    }
    const int fishingAt = user->getFgIdx();
    // An index of 0 means that the player is not fishing. Choosing the fishery where they already
    // fish opens it without a question and without stopping.
    if (fishingAt != 0 && fishingAt != fishery) {
        confirm(
            localized("Fish_changeAlert", FishModule::getFisheryName(fishingAt)),
            [this, fishery] {
                // Runs only once the player agrees; until then this window stays open and the
                // fishing goes on.
                FishModule::getInstance()->stopFishing();
                open(fishery);
            },
            VNAlertButtonType::Ok);
        return;
    }
    open(fishery);
}

void ChooseFisheryUI::open(int fishery) {
    // Has to be set before the module changes, because the FishUI constructor picks its title and
    // its guide by m_fgIdx.
    FishModule::getInstance()->m_fgIdx = fishery;
    goToModule(ModuleName::MODULE_FISH);
    back();
}
