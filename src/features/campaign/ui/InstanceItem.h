#pragma once

#include "toolkit/Screen.h"

namespace engine {
class Texture;
}

/// One dungeon on the map; its tag is the dungeon's number. It loads its picture when it first comes near the screen,
/// and only then is it open or locked.
class InstanceItem : public Panel {
public:
    static InstanceItem* create() { return engine::make<InstanceItem>(); }
    InstanceItem();
    ~InstanceItem() override;

    /// The newest dungeon's picture bounces.
    void updateInfo(int dungeonNumber);
    /// One of six shapes, from 0.
    void setInsType(int shape);

protected:
    void update(float seconds) override;

private:
    void addStarCounter();
    void CallbackAddImg(engine::Texture* texture);
    void showStars();

    ImageView* m_picture;
    ImageView* m_frame;
    Widget* m_counter;
    BitmapLabel* m_starsWon = nullptr;
    BitmapLabel* m_starsPossible = nullptr;
    RefPtr<engine::Texture> m_texture;
};
