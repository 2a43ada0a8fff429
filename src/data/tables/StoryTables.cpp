/*
 * Reads two JSON tables into records keyed by ID, one of stories and one of dialogues. Each row's
 * nested array goes through TableRow::list, which calls readStep or readCell for every element and
 * keeps the file order.
 */
#include "data/tables/StoryTables.h"

#include "data/tables/TableRow.h"

namespace {

// colorJson is copied as a JSON value, so the step stays usable after the document behind the row
// is freed.
StoryStep readStep(TableRow row) {
    return {
        .showType = row.i32("showType"),
        .title = row.text("title"),
        .heroName = row.text("heroName"),
        .heroImageID = row.i32("heroImageID"),
        .text = row.text("text"),
        .colorJson = row["colorJson"].json(),
        .notificationID = row.i32("notificationID"),
        .sound = row.text("sound"),
    };
}

DialogueCellConfig readCell(TableRow row) {
    return {
        .headImagePlace = row.flag("headImagePlace"),
        .dialogueText = row.text("dialogueText"),
        .headImageIcon = row.text("headImageIcon"),
        .dialogueBG = row.text("dialogueBG"),
    };
}

}  // namespace

void StoryConfigManager::loadingConfig() {
    // Emptied before the read, so a missing file leaves no stories rather than the earlier ones.
    m_stories.clear();
    readRows("StoryConfig.json", [this](TableRow row) {
        m_stories.put(row.i32("ID"), {.ID = row.i32("ID"), .storySteps = row.list("storySteps", readStep)});
    });
}

void DialogueConfigManager::loadingConfig() {
    readRows("DialogueConfig.json", [this](TableRow row) {
        m_dialogues.put(row.i32("ID"), {.ID = row.i32("ID"), .dialogue = row.list("dialogue", readCell)});
    });
}
