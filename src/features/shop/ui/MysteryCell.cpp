/*
 * Draws one store offer: its price, the purchases left and a picture chosen by the offer's type.
 * Items, heroes and pieces have their own methods, which draw into m_frame, so the constructor
 * sets that member before calling them. showPurchasesLeft() can be called again later to update
 * the count without rebuilding the cell.
 */
#include "features/shop/ui/MysteryCell.h"

#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "features/shop/model/ShopItem.h"
#include "features/shop/ui/PromisedReward.h"

namespace {

constexpr float kHeroFrameScale = 0.85f;
constexpr float kBadgeOverhang = 5;
constexpr float kCountInset = 3;

}  // namespace

MysteryCell* MysteryCell::create(ShopItem* offer, int index, Callback<> onExchange) {
    return engine::make<MysteryCell>(offer, index, std::move(onExchange));
}

MysteryCell::MysteryCell(ShopItem* offer, int index, Callback<> onExchange) : m_offer(offer) {
    addFixedLayout("res/Module/ShopCell_Mystery/ShopCell_Mystery.ExportJson");
    m_frame = onTap("iconBackFrame", [this] { showMysteryItemInfo(); });
    m_frame->setTag(index);
    onClick("exchangeButton", [onExchange = std::move(onExchange)] { onExchange(); })->setTag(index);
    setText("jadeLabel", offer->cost);
    showPurchasesLeft();

    if (offer->itemType == STORE_ITEM_TYPE_ITEM) {
        showItem(offer->itemId);
        // Set here and not in showItem(), because pieces use that method too and bring a name of
        // their own.
        setText("nameLabel", offer->item->getName());
    }
    if (offer->itemType == STORE_ITEM_TYPE_HERO) showHero();
    if (offer->itemType == STORE_ITEM_TYPE_CHIP) showPiece();
    if (offer->item->getNum() > 1) addCornerCount(m_frame, offer->item->getNum(), kCountInset);
}

// The header only declares ShopItem; defining the destructor here lets the RefPtr member be
// destroyed where the type is complete.
MysteryCell::~MysteryCell() = default;

void MysteryCell::showPurchasesLeft() {
    setVisible("numLabel", !m_offer->isUnlimited());
    if (m_offer->isUnlimited()) return;

    setText("numLabel", formatText("%s%d", localized("shopMysteryCell_ExchangeNum"), m_offer->purchasesLeft));
    if (m_offer->isSoldOut()) setUsable("exchangeButton", false);
}

void MysteryCell::showItem(int itemId) {
    const PromisedReward item{itemId};
    m_frame->addChild(item.makePicture());
    m_frame->addChild(ImageView::create(item.qualityEdge()));
}

void MysteryCell::showHero() {
    const auto& heroes = *HeroConfigManager::getInstance();
    setImage(m_frame, "common_heroCardFrame.png")->setScale(kHeroFrameScale);
    m_frame->addChild(heroes.getHeroIconByID(m_offer->itemId));
    setText("nameLabel", heroes.getNameByID(m_offer->itemId));
}

// The picture comes from what the piece is gathered for, under gainID, the name from the piece
// itself. An unknown piece leaves both unset.
void MysteryCell::showPiece() {
    const auto* piece = PieceCollectionConfigManager::getInstance()->getPieceConfig(m_offer->itemId);
    if (!piece) return;

    const bool ofHero = piece->pieceType == PieceType::Hero;
    if (ofHero) {
        m_frame->addChild(PromisedReward{.id = piece->gainID, .isHero = true}.makeIcon());
    } else {
        showItem(piece->gainID);
    }
    const Size frame = m_frame->size();
    // The badge's upper left corner hangs 5 units outside the frame's. Places count from the
    // frame's centre, so a frame of 90 by 90 puts it at (-50, 50).
    addAt(m_frame, ImageView::create(ofHero ? "common_pieceHero.png" : "common_pieceItem.png"),
          {-frame.width / 2 - kBadgeOverhang, frame.height / 2 + kBadgeOverhang}, {0, 1});
    setText("nameLabel", piece->name);
}

void MysteryCell::showMysteryItemInfo() const {
    playSound("sound_open");
    // For a piece this passes the piece's own id with isHero false, even if it belongs to a hero.
    PromisedReward{.id = m_offer->itemId, .isHero = m_offer->itemType == STORE_ITEM_TYPE_HERO}.showInfo();
}
