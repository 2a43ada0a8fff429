#pragma once

#include "toolkit/Ui.h"

struct DialogueCellConfig;

/// One speech bubble of a battle's drama, with the speaker's head at one end. Its position is the bubble's middle.
class DramaDialogueCell : public Node {
public:
    static DramaDialogueCell* create(const DialogueCellConfig& line);

    explicit DramaDialogueCell(const DialogueCellConfig& line);

    Size getBgSize() const { return m_bg->size(); }

    // A bubble keeps the look that it was made with.
    void setBg(const char* /*picture*/) {}
    void setHeadImage(int /*side*/, const char* /*picture*/) {}
    void setDark() {}

private:
    WidgetLayer* m_layer;
    ImageView* m_bg;
};
