/*
 * Keeps the window hidden until the month card's information arrives, then fills it and springs it
 * open. The observer is registered before getMonthCardInfo() is called, so even an immediate
 * answer would be caught.
 */
#include "features/shop/ui/MonthCardAwardUI.h"

#include "base/Answer.h"
#include "data/tables/LocalizedStrings.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/ui/PromisedReward.h"

MonthCardAwardUI* MonthCardAwardUI::create() {
    return engine::make<MonthCardAwardUI>();
}

MonthCardAwardUI::MonthCardAwardUI() : ActivityPopup("res/Module/ActivitieReward/MonthCard.ExportJson") {
    observe(Event::MonthCardInfoLoaded, [this](auto* payload) { show(payload); });
    closeOn({Event::CloseMonthCard, Event::MonthCardFinished});
    setVisible("mainBackFrame", false);
    setImage("iconImage", "common_awardDiamond.png");
    onClick("receiveBtn", [] { activities().receiveMonthCardAward(); });
    activities().getMonthCardInfo();
}

void MonthCardAwardUI::show(const engine::Object* answer) {
    // Without a readable answer the button and the text stay as they are, but the window still
    // opens.
    if (const auto card = payloadJson(answer)) {
        setUsable("receiveBtn", json::getBool(*card, "can_recv_today"));
        setText("infoLabel", localized("ActivitieMonthCard_remainTime", json::getInt(*card, "remain_count")));
    }
    springOpen(setVisible("mainBackFrame", true));
}
