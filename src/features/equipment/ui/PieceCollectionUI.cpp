/*
 * Lists the player's fragments in a hero tab and an item tab and carries out exchanges. Rows are
 * made from the module's stacks, at once if it is loaded and otherwise when FragmentsLoaded
 * arrives; a tab change only puts the existing rows into a new list. A tap on a row's button leads
 * through askToExchange, with a confirmation if it costs something, to the module, and
 * FragmentExchanged brings the result back to onExchanged, which updates or removes the remembered
 * row.
 */
#include "features/equipment/ui/PieceCollectionUI.h"

#include <algorithm>
#include <functional>

#include "data/items/CurrencyTexts.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "engine/core/Values.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "toolkit/VNTableView.h"

namespace {

constexpr float kListEndGap = 30;
constexpr float kListStartGap = 4;

PieceCollectionModule& fragments() {
    return *PieceCollectionModule::getInstance();
}

// Pairs compare by their first member, so quality matters only between equal counts. With the
// descending sort, 12 pieces of quality 2 come before 9 of quality 5. The row must already have
// its piece.
std::pair<int, int> countThenQuality(const RefPtr<PieceCell>& row) {
    const Piece* stack = row->getPiece();
    return {stack->getNum(), EquipmentsConfigManager::getInstance()->getQualityByID(stack->getId())};
}

const std::string& nameOfProduct(const PieceCollectionConfig& config) {
    return config.pieceType == PieceType::Hero ? HeroConfigManager::getInstance()->getNameByID(config.gainID)
                                               : EquipmentsConfigManager::getInstance()->getNameByID(config.gainID);
}

}  // namespace

PieceCollectionUI::PieceCollectionUI() {
    post(Event::GuideHide);
    useResource("res/Module/PieceCollection/PieceCollection0.plist");
    observe(Event::FragmentsLoaded, [this] { reloadRows(); });
    observe(Event::FragmentExchanged, [this](auto* payload) { onExchanged(payload); });
    observe(Event::ClosePopups, [this] { close(); });
    // Comes after the observers, because the fragments requested here are announced by an event.
    startWork();
}

// The bag and the header count their badges again.
PieceCollectionUI::~PieceCollectionUI() {
    post(Event::GuideShow);
    post(Event::BagChanged);
    post(Event::NewItemCount);
}

void PieceCollectionUI::startWork() {
    addLayout("res/Module/PieceCollection/PieceCollection_1.ExportJson");
    onTap("closeBtn", [this] { close(); });
    // The hero tab is the one shown first, so its button starts out as the selected one.
    setUsable(onTap("heroTab", [this] { showTab(PieceType::Hero); }), false);
    onTap("itemTab", [this] { showTab(PieceType::Item); });

    if (fragments().isLoaded()) {
        reloadRows();
    } else {
        fragments().getAllPieces();
    }
}

void PieceCollectionUI::reloadRows() {
    m_heroRows = makeRows(PieceType::Hero);
    m_itemRows = makeRows(PieceType::Item);
    // After a reload the hero tab is shown, whichever was open before. This also replaces the list
    // that still displays the previous rows.
    showTab(PieceType::Hero);
}

PieceCollectionUI::Rows PieceCollectionUI::makeRows(PieceType type) {
    Rows rows;
    for (const auto& [position, stack] :
         type == PieceType::Hero ? fragments().getHeroPieces() : fragments().getItemPieces()) {
        const auto& row = rows.emplace_back(PieceCell::create());
        row->setPiece(stack);
        row->addClickEvent([this](PieceCell* tapped) { askToExchange(tapped); });
    }
    // Stable, so stacks equal in count and quality stay in the module's order.
    std::ranges::stable_sort(rows, std::greater(), countThenQuality);
    return rows;
}

void PieceCollectionUI::showTab(PieceType tab) {
    playClickSound();
    // The list goes but its cells are not cleaned up: m_heroRows and m_itemRows keep them for the
    // next time their tab is shown.
    if (m_list) m_list->removeFromParentCleanupSelfAndCleanupCells(true, false);

    // Must be set before shownRows is used below, as that picks the rows by m_tab.
    m_tab = tab;
    const bool heroes = tab == PieceType::Hero;
    selectTab(heroes ? "heroTab" : "itemTab", {"heroTab", "itemTab"});
    setText("infoTextView", localized(heroes ? "PieceCollection_infoHero" : "PieceCollection_infoItem"));

    Widget* block = find("contentBlock");
    m_list = VNTableView::create(shownRows(), block->size(), PieceCell::kSize.height, kListEndGap,
                                 VNScrollDirection::Vertical, kListStartGap);
    block->addChild(m_list);
    setVisible("emptyLabel", shownRows().empty());
}

void PieceCollectionUI::askToExchange(PieceCell* row) {
    // Remembered because the result arrives later, in an event that does not name the row.
    m_exchangingRow = row;
    const auto* config = PieceCollectionConfigManager::getInstance()->getPieceConfig(row->getPiece()->getId());
    if (!config) return;

    const auto exchange = [this] { fragments().exchangePiece(m_exchangingRow->getPiece()); };
    // An exchange that costs nothing needs no confirmation.
    if (config->costNum == 0) return exchange();
    confirm(localized("PieceCollection_confirm", config->costNum, getCurrencyName(config->currency),
                      nameOfProduct(*config)),
            exchange);
}

// The other rows keep their order; their stacks already know their new positions.
void PieceCollectionUI::onExchanged(engine::Object* payload) {
    const auto* result = payloadAs<engine::Dictionary>(payload);
    // The rows may have been rebuilt or the tab changed since the request; a row that is not on
    // display is left alone.
    if (!result || std::ranges::find(shownRows(), m_exchangingRow) == shownRows().end()) return;

    if (payloadBool(result->get("del"))) {
        // The list has to find the cell before it is erased from the rows. m_exchangingRow holds a
        // reference of its own, so the cell outlives both steps.
        m_list->deleteCellWithAnimation(m_exchangingRow, true);
        std::erase(shownRows(), m_exchangingRow);
    } else {
        // Some fragments are left over, so the row is filled again from the stack at the position
        // reported.
        m_exchangingRow->setPiece(fragments().getPiece(m_tab, payloadInt(result->get("pos"))));
    }
}

void PieceCollectionUI::close() {
    playClickSound();
    closePopup(this);
}
