/*
 * Turns the rows of the beginner guide table into guides, each a list of steps, and looks guides
 * up by their id or by the notification that triggers them. Loading drops disabled steps first and
 * then guides left without steps. The lookups walk the guides in load order, so the first match
 * wins.
 */
#include "data/tables/BeginnerGuideConfigManager.h"

#include "data/tables/TableRow.h"

namespace {

// Flags count as set only when the file holds exactly 1. Coordinates are read as whole numbers and
// then converted to float for the engine's types.
BeginnerGuideStep readStep(TableRow row) {
    const auto whole = [row](std::string_view key) { return static_cast<float>(row.i32(key)); };
    return {
        .finishNotification = row.i32("finishNotification"),
        .showInfoBoard = row.i32("showInfoBoard") == 1,
        .infoBoardText = row.text("infoBoardText"),
        .infoBoardPosition = {whole("infoBoardX"), whole("infoBoardY")},
        .darkScreen = row.i32("darkScreen") == 1,
        .touchRect = {whole("touchX"), whole("touchY"), whole("touchW"), whole("touchH")},
        .heroIDforImage = row.i32("heroIDforImage"),
        .infoImagePosition = {whole("infoImageX"), whole("infoImageY")},
        .animName = row.text("animName"),
        .enterSendNotification = row.i32("enterSendNotification"),
        .endSendNotification = row.i32("endSendNotification"),
        .sound = row.text("sound"),
        .touchOffsetY_1136 = row.i16("touchOffsetY_1136"),
        .touchAddH_1136 = row.i16("touchAddH_1136"),
        .animName_1136 = row.text("animName_1136"),
        .animOffsetY_1136 = row.i16("animOffsetY_1136"),
    };
}

}  // namespace

void BeginnerGuideConfigManager::loadingConfig() {
    // Adding to the vector could move its records and leave pointers from earlier lookups
    // dangling.
    if (!m_guides.empty()) return;
    readRows("BeginnerGuideConfig.json", [this](TableRow row) {
        std::vector<BeginnerGuideStep> steps;
        for (const TableRow step : row["guideSteps"].elements()) {
            if (step.i32("disabled") != 1) steps.push_back(readStep(step));
        }
        // A guide whose steps are all disabled is not stored, which keeps guideSteps from ever
        // being empty.
        if (steps.empty()) return;
        m_guides.push_back({
            .ID = row.i32("ID"),
            .triggeringNotification = row.i32("triggeringNotification"),
            .guideSteps = std::move(steps),
            .doneMustWhenFinish = row.flag("doneMustWhenFinish"),
        });
    });
}

const BeginnerGuideConfig* BeginnerGuideConfigManager::getConfigByID(int id) const {
    return findFirst(m_guides, [id](const auto& guide) { return guide.ID == id; });
}

const BeginnerGuideConfig* BeginnerGuideConfigManager::getConfigByNotificationId(int notification) const {
    return findFirst(m_guides,
                     [notification](const auto& guide) { return guide.triggeringNotification == notification; });
}
