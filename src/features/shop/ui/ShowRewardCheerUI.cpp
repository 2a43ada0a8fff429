/*
 * Shows lines of text one at a time in a popup: create opens it on the first line, each confirm
 * moves the index on and replays the bounce and the animation, and a confirm on the last line runs
 * the handler and then closes the popup.
 */
#include "features/shop/ui/ShowRewardCheerUI.h"

#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"

// Without lines the object is still returned, only not opened, so the caller can add its handler
// either way.
ShowRewardCheerUI* ShowRewardCheerUI::create(Lines lines) {
    auto* cheer = engine::make<ShowRewardCheerUI>(std::move(lines));
    if (!cheer->m_showText.empty()) {
        cheer->showMsg();
        openPopup(cheer);
    }
    return cheer;
}

ShowRewardCheerUI::ShowRewardCheerUI(Lines lines) : m_showText(std::move(lines)) {
    addLayout("res/Module/ShowRewardCheer/ShowRewardCheer_1.ExportJson");
    useResource("res/Animation/ShowReward/Powerupjinengshengji.ExportJson");
    m_animation = Skeleton::create("Powerupjinengshengji");
    find("AnimationNode")->addChild(m_animation);
    onClick("confirm", [this] { CallbackShowNext(); });
}

void ShowRewardCheerUI::showMsg() {
    using namespace engine::actions;
    setText("text", m_showText[m_nowIdx]);

    Widget* background = find("background");
    background->stopAllActions();
    background->runAction(sequence({scaleTo(0.33f, 1.3f), scaleTo(0.083f, 1)}));
    m_animation->play(0, Skeleton::Loop::Once);
}

void ShowRewardCheerUI::CallbackShowNext() {
    // Adding to the index, rather than taking 1 from the unsigned size, keeps an empty list from
    // wrapping round.
    if (m_nowIdx + 1 < m_showText.size()) {
        ++m_nowIdx;
        return showMsg();
    }
    m_onCheerOver(this);
    closePopup(this);
}
