/*
 * Builds one place of the board from a rival whose user ID is also the key of a monster's config.
 * The config gives the name and the card picture, the rival gives level, power and beaten state.
 * Only an unbeaten rival gets a tap handler, which checks the attempts left and sends the place's
 * tag. Every frame the cell also hides or shows itself by its position in the scroll view.
 */
#include "features/pvp/ui/SinglePVPMatchCell.h"

#include "base/Format.h"
#include "base/Look.h"
#include "base/TextColour.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/MonsterConfigManager.h"
#include "engine/scene/RenderTexture.h"
#include "features/pvp/model/MSBattleModule.h"
#include "resources/ResourceManager.h"
#include "toolkit/ShapedPanel.h"

namespace {

constexpr const char* kLayout = "res/Module/SinglePVPModule/SinglePVP_2.ExportJson";
constexpr Vec2 kClipAt{10, 10};
constexpr Size kClipSize{195, 254};
constexpr Vec2 kTopCentre{120, 264};
constexpr Vec2 kHeadAt{120, 170};
constexpr Size kSnapshotSize{200, 260};
constexpr Color3 kPowerColour{75, 159, 64};

}  // namespace

CMatchCell* CMatchCell::create(const PVPUser* opponent) {
    auto* cell = engine::make<CMatchCell>();
    cell->fill(opponent);
    return cell;
}

CMatchCell::CMatchCell() {
    addFixedLayout(kLayout);
    scheduleUpdate();
}

void CMatchCell::fill(const PVPUser* opponent) {
    const auto monsterId = static_cast<int>(opponent ? opponent->getUserId() : 0);
    const MonsterConfig* monster = MonsterConfigManager::getInstance()->getConfigByID(monsterId);
    // An unknown monster is treated like an empty place. The early return leaves the slab without
    // a handler.
    if (monsterId == 0 || !monster) {
        find("Panel_189")->setTouchable(false);
        setImage("glass", "aren_athletStone.png");
        return;
    }

    setImage("glass", "aren_athletGlass.png");
    setText("name", monster->name);
    setText("level/value", formatText("%d", opponent->getLevel()));
    setText("capability/value", formatText("%d", opponent->totalFighting()), kPowerColour);

    const bool beaten = opponent->getBeatFlag() == BeatFlag::Beaten;
    showCard(monster->cardImage, monster->headPoint, beaten);
    setVisible("killed", beaten);
    if (beaten) {
        setTint("name", TextColour::getColour(TextColour::WHITE));
        find("Panel_189")->setTouchable(false);
    } else {
        onTap("Panel_189", [this] { challenge(); });
    }
    setTag(opponent->getPos().value_or(0));
}

void CMatchCell::showCard(const std::string& cardImage, Vec2 headPoint, bool beaten) {
    const std::string path = formatText("res/CardImage/Card/%s", cardImage);
    ResourceManager::getInstance()->addSpriteSyncForLonelyPNG(path);
    auto* card = ImageView::create(cardImage);
    const Size size = card->size();
    // Without a head point, or with an empty picture that would mean dividing by zero, the card
    // hangs from its top centre. Otherwise the head becomes the anchor: point (100, 300) in a 200
    // by 400 picture gives (0.5, 0.75), and that spot lands on kHeadAt.
    if (headPoint == Vec2{} || size.isEmpty()) {
        card->setAnchor({0.5f, 1});
        card->setPosition(kTopCentre);
    } else {
        card->setAnchor({headPoint.x / size.width, headPoint.y / size.height});
        card->setPosition(kHeadAt);
    }

    auto* container = find<Layout>("container");
    container->setClipping(false);
    auto* clip = vorn::VNPanelPolygon::create();
    clip->setSize(kClipSize);
    clip->setPosition(kClipAt);
    // A slanted window: the lower edge runs from 0 to 165, the upper from 30 to 195.
    clip->setPointClip({{0, 0}, {165, 0}, {195, 254}, {30, 254}});
    clip->setClippingEnabled(true);
    clip->addChild(card);
    container->addChild(clip);
    if (!beaten) return;

    // A beaten rival's card is a grey picture of the card as it stands.
    auto* snapshot = engine::RenderTexture::create(kSnapshotSize);
    // Must come before the children are removed, or the picture would be empty.
    snapshot->render({clip}, {255, 255, 255, 255});
    clip->removeAllChildren();
    setNormalToGray(snapshot);
    snapshot->setPosition({kSnapshotSize.width / 2, kSnapshotSize.height / 2});
    clip->addChild(snapshot);
}

void CMatchCell::challenge() {
    auto& board = *MSBattleModule::getInstance();
    if (board.getValidBeatTime() < 1) return post(Event::TextTip, localized("singlepvp_todayMatchOut"));
    board.getMSMBattleDataRequest(tag());
}

// In a scroll view, a place out of sight is not drawn.
void CMatchCell::update(float) {
    // Works only two levels below a scroll view; elsewhere visibility is left alone.
    const auto* list = parent() ? dynamic_cast<ScrollView*>(parent()->parent()) : nullptr;
    if (!list) return;
    const float viewHeight = list->size().height;
    const float contentHeight = std::max(list->innerSize().height, viewHeight);
    const auto places = static_cast<int>(list->children().size());
    // Whole-number division by the list's direct children: 700 with 2 children gives a row of 350,
    // so a cell stays visible up to 175 beyond either edge.
    const int row = places > 0 ? static_cast<int>(contentHeight) / places : static_cast<int>(contentHeight);
    const float y = positionY() + list->innerPosition().y;
    setVisible(y <= viewHeight + static_cast<float>(row / 2) && y >= -static_cast<float>(row / 2));
}
