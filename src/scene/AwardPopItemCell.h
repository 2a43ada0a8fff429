#pragma once

#include <string>

#include "engine/ui/Widget.h"

class BaseItem;

namespace engine::ui {
class ImageView;
}

// One row of the award pop-up. Its position is that of its lower-left corner.
class AwardPopItemCell : public engine::ui::Widget {
public:
    static AwardPopItemCell* create();
    AwardPopItemCell();

    void initWithItem(BaseItem* item);

    void setIcon(engine::ui::ImageView* icon);
    void setName(const std::string& name);
    void setNumber(unsigned number);
    // Only its first line is shown.
    void setDescription(const std::string& text);

private:
    engine::RefPtr<engine::ui::ImageView> m_icon;
};
