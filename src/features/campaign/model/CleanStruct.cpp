/*
 * Turns one set of changes into at most one card. The type picks the reader, and a reader that
 * finds nothing fit for a card makes create() return null.
 */
#include "features/campaign/model/CleanStruct.h"

#include "data/items/HeroMes.h"
#include "data/items/Piece.h"
#include "data/player/Hero.h"
#include "data/player/userChangedInfo.h"

CleanStruct* CleanStruct::create(const userChangedInfo* changes, CleanType type) {
    auto* row = engine::make<CleanStruct>();
    row->Type = type;
    switch (type) {
        case CleanType::ExtraDrop: return changes && row->readExtraDrop(*changes) ? row : nullptr;
        case CleanType::DressUp:
            if (!changes || changes->getAvatarList().empty()) return nullptr;
            row->Avatar = changes->getAvatarList().front();
            return row;
        case CleanType::Treasure:
            // This card is made even without changes or currency; its amounts then stay 0.
            if (changes) row->readCurrency(*changes);
            return row;
        default: return nullptr;
    }
}

// A card has room for one thing: the first kind that dropped decides, and several of it make no card.
bool CleanStruct::readExtraDrop(const userChangedInfo& changes) {
    // Read before the kind is decided, so experience goes with whichever thing the card shows.
    Exp = changes.getExp().value_or(0);
    if (const auto& props = changes.getPropList(); !props.empty()) {
        Item = props.front();
        return props.size() == 1;
    }
    if (const auto& heroes = changes.getMonsterList(); !heroes.empty()) {
        Item = HeroMes::create(json::object({{"id", heroes.front()->m_id}}));
        return heroes.size() == 1;
    }
    if (const auto& pieces = changes.getPieceList(); !pieces.empty()) {
        Item = pieces.front();
        return pieces.size() == 1;
    }
    readCurrency(changes);
    return true;
}

void CleanStruct::readCurrency(const userChangedInfo& changes) {
    // An absent amount compares as less than 0, so the dereference is reached only with a value.
    // Diamonds win over jade: 5 and 3 give Diamond 5 and Jade 0.
    if (changes.getDiamond() > 0) {
        Diamond = *changes.getDiamond();
    } else if (changes.getJade() > 0) {
        Jade = *changes.getJade();
    }
}
