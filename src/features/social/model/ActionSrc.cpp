/*
 * Picks the place reported with a social action, letting the tavern override the caller's value.
 */
#include "features/social/model/ActionSrc.h"

#include "scene/SceneController.h"

ActionSrc actionSourceOr(ActionSrc elsewhere) {
    const bool inTavern = SceneController::getInstance()->getHomeInitModule() == ModuleName::MODULE_TAVERN;
    return inTavern ? ACTION_SRC_PUB : elsewhere;
}
