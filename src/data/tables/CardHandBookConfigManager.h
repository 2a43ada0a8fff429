/*
 * Keeps the six lists of card ids together in one album, which loading replaces as a whole and
 * which can be emptied in one go; the getters hand out references into it.
 */
#pragma once

#include <vector>

#include "data/tables/BaseConfigManager.h"

struct CardHandBookConfig {
    int cardID = 0;
};

/// The card album: three lists of heroes and three of props.
class CardHandBookConfigManager : public ConfigManager<CardHandBookConfigManager> {
public:
    using Cards = std::vector<CardHandBookConfig>;

    void loadingConfig() override;
    // References from the getters stay valid, but the lists they refer to become empty.
    void removeAllConfig() { m_album = {}; }

    const Cards& getLowCardHandBook() const { return m_album.lowCard; }
    const Cards& getMiddleCardHandBook() const { return m_album.middleCard; }
    const Cards& getHighCardHandBook() const { return m_album.highCard; }
    const Cards& getLowPropsHandBook() const { return m_album.lowProps; }
    const Cards& getMiddlePropsHandBook() const { return m_album.middleProps; }
    const Cards& getHighPropsHandBook() const { return m_album.highProps; }

private:
    struct Album {
        Cards lowCard, middleCard, highCard, lowProps, middleProps, highProps;
    };

    Album m_album;
};
