/*
 * Offers free stamina in a popup whose frame stays hidden until the server's status arrives. The
 * constructor asks for the status and show runs on the answer; a failed status or a finished claim
 * closes the popup.
 */
#include "features/shop/ui/TiliAwardUI.h"

#include "data/player/TipsModule.h"
#include "data/tables/LocalizedStrings.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/ui/PromisedReward.h"

TiliAwardUI* TiliAwardUI::create() {
    return engine::make<TiliAwardUI>();
}

TiliAwardUI::TiliAwardUI() : ActivityPopup("res/Module/ActivitieReward/tiliAward.ExportJson") {
    // Observed before the request goes out below, so that its answer finds a listener.
    observe(Event::FreeStaminaStatusLoaded, [this] { show(); });
    closeOn({Event::FreeStaminaStatusFailed, Event::FreeStaminaClaimed});
    setVisible("mainBackFrame", false);
    setText("infoLabel", localized("ActivitieTili_info"));
    onClick("receiveBtn", [] { activities().recvFreeStamina(); });

    activities().getFreeStaminaStatus();
    TipsModule::getInstance()->clearFreeStamina();
    post(Event::FreeStaminaPopupOpened);
}

void TiliAwardUI::show() {
    // The popup opens even when there is nothing to claim, with the button disabled.
    setUsable("receiveBtn", activities().m_freeStaminaEnable);
    springOpen(setVisible("mainBackFrame", true));
}
