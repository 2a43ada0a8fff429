#pragma once

#include "data/items/PropMes.h"
#include "features/common/ui/PropBox.h"

/// One gem hole of the equipment on the set bench. Only an open, empty one takes drops.
class holeWidget : public PropBox {
public:
    static holeWidget* create() { return engine::make<holeWidget>(); }
    holeWidget();

    /// Null counts as a closed hole.
    void initWithGem(const PropGem* gem);
    /// The gem that a hole without one hints at; empty for none.
    void setTargetDiamondIconName(std::string iconName) { m_targetIconName = std::move(iconName); }

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    // What Event::ShowGemInHole will set, and into what.
    PropMes* getDiamond() const { return m_diamond; }
    void setDiamond(PropMes* gem) { m_diamond = gem; }
    PropMes* getSourceProp() const { return m_sourceProp; }
    void setSourceProp(PropMes* equipment) { m_sourceProp = equipment; }

private:
    void setNoHole() { showState(false); }
    void setHasHole() { showState(true); }
    void showState(bool open);
    void offerRemoval(bool offered);
    void addDiamond(int gemId);
    void removeDiamond();

    void CallbackaddDiamond();
    void CallbackRmDiamond() { post(Event::AskToRemoveGem, this); }
    void CallbackPlayArm();
    void CallbackRemoveAnimation();

    ImageView* m_closedImage;
    ImageView* m_openImage;
    Button* m_removeButton;
    Skeleton* m_effect;
    std::string m_targetIconName;
    int m_index = 0;
    RefPtr<PropMes> m_diamond;
    RefPtr<PropMes> m_sourceProp;
};
