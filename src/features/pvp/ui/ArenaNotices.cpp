/*
 * Small arena popups that differ in layout and text but share one base, which fills in the text,
 * plays the entrance and closes on a tap on the root widget. The grade-down notice also needs
 * setGradeInfo() to show the old and new grades.
 */
#include "features/pvp/ui/ArenaNotices.h"

#include "base/ArenaGrade.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"

using namespace engine::actions;

namespace {

void showGrade(Widget* big, ArenaGrade grade) {
    std::string tier;
    std::string step;
    getAreanRank(grade, tier, step);
    // The tier goes on the widget itself and the step on its child `innerRank`, which both grade
    // widgets must have.
    setWidgetImage(big, tier);
    setWidgetImage(big->find("innerRank"), step);
}

}  // namespace

ArenaNotice::ArenaNotice(const std::string& layout, const std::string& textKey) {
    Widget* root = addFixedLayout(layout);
    onTap(root, [this] { CallbackClose(); });
    setText("TextArea_2004", localized(textKey));
}

void ArenaNotice::onEnterFinished() {
    Screen::onEnterFinished();
    Widget* background = find("background");
    // Starts almost invisible, overshoots to 1.2 and settles at full size after a quarter of a
    // second.
    background->setScale(0.01f);
    background->runAction(sequence({scaleTo(0.2f, 1.2f), scaleTo(0.05f, 1)}));
}

void ArenaNotice::CallbackClose() {
    closePopup(this);
}

GradeDownUI::GradeDownUI() : ArenaNotice("res/Module/SinglePVPModule/SinglePVP_13.ExportJson", "arean_gradeDown") {}

void GradeDownUI::setGradeInfo(const GradeDownStruc* record) {
    // Without a record the layout's own pictures stay.
    if (!record) return;
    showGrade(find("preLevel"), record->getPreGrade());
    showGrade(find("nowRank"), record->getNowGrade());
}

UpgradeFailUI::UpgradeFailUI()
    : ArenaNotice("res/Module/SinglePVPModule/SinglePVP_13_0.ExportJson", "arean_upgradefail") {}
