#pragma once

#include <deque>
#include <optional>

#include "features/campaign/model/CleanStruct.h"
#include "features/campaign/ui/selectController.h"
#include "toolkit/Screen.h"

class MissionSelectUI;

/// The mission screen's slide-out panel that wins a fully cleared mission again without a battle. The rewards come in
/// as cards, which stay for as long as the screen does.
class CleanUpUi : public Screen, public selectController {
public:
    using Rows = std::deque<RefPtr<CleanStruct>>;

    static CleanUpUi* create() { return engine::make<CleanUpUi>(); }
    CleanUpUi();

    void registerDataClass(MissionSelectUI* owner);
    /// The rows that are still to be shown.
    const Rows& getshowAwardList() const { return m_awardList; }

protected:
    void doSelect(int index) override { m_difficulty = index; }

private:
    void CallbackShowPanel();
    void CallbackClosePanel();
    void setOpen(bool open);
    void showTickets();
    void CallbackCleanup(int times);
    void sendSweep(int times) const;
    void CallbackShowNewSkill();

    void CallbackCleanUpData(engine::Object* payload);
    void stepCardShow(float seconds);
    void scrollInOne();
    Widget* makeCard(const CleanStruct& row);
    bool isShowRunning() const;

    WeakPtr<MissionSelectUI> m_owner;
    Rows m_awardList;
    int m_passCount = 0;
    int m_difficulty = 0;                  // from 0
    std::optional<float> m_sinceLastCard;  // in seconds
};
