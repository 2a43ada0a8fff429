#pragma once

#include "features/common/ui/AvatarBase.h"
#include "features/pvp/ui/TavernCheckUserInfo.h"
#include "features/pvp/ui/TavernFloorList.h"
#include "toolkit/Screen.h"

class TavernRewardPanel;

/// The tavern: one floor as a wide map, where the player's figure walks among the other players on that floor.
/// It owns the tavern's model, which ends with it.
class TavernUI : public Screen {
public:
    using People = engine::Dictionary;

    static TavernUI* create() { return engine::make<TavernUI>(); }
    TavernUI();
    ~TavernUI() override;

    /// The figures shown, by user id; the player's own is always there.
    People* getPeopleInTavern() const { return m_people; }
    void setPeopleInTavern(People* people) { m_people = people; }
    AvatarBase* getMyNewAvatar() const { return m_myNewAvatar; }
    void setMyNewAvatar(AvatarBase* figure) { m_myNewAvatar = figure; }
    AvatarBase* getEnemyAvatar() const { return m_enemyAvatar; }
    void setEnemyAvatar(AvatarBase* figure) { m_enemyAvatar = figure; }

    /// Where the map was scrolled when the last tavern left the stage; it comes back there.
    static inline Vec2 s_mapOffset;
    static void forgetMapOffset() { s_mapOffset = {}; }

    // The map's bounds for the player's own walk, and the grid's height.
    static constexpr float kWalkRight = 1800;
    static constexpr float kWalkBottom = 155;
    static constexpr float kWalkTop = 880;
    static constexpr Vec2 kOwnStart{316, 795};

protected:
    void onEnterFinished() override;
    void onExitStarted() override;
    void onExit() override;

private:
    void observeEvents();
    void buildMap();
    void bindButtons();
    void buildOwnFigure();

    void showOtherUserInfo(engine::Object* button);
    void showFloorList();
    void closeFloorList();
    void enterFloorAction(engine::Object* button);
    void updateTavern();
    void updateMyAvatar();
    void CallbackshowCandDo(engine::Object* button);
    void CallbackcloseCandDo();
    void CallbackShowNewEnergy();
    void CallbackbeBattledNotice();
    void CallbackUpdateForwardAvatar(engine::Object* payload);
    void CallbackSetNewAvatar(engine::Object* payload);
    void checkRewardsTips();
    void CallbackmyselfMove(Widget* map);
    void selectFloorAction();
    void openAvatarSale();
    void CallbackBeBeatedBtn();
    void CallbackExitTarvern();
    void CallbackToHome();
    void CallbackshowPVPTavernActUI();
    void CallbackShowRank();
    void CallbackShowReward();
    void CallbackAwardBtn();
    void startRewardFinishGuide();
    void CallbackPVPTavernNotOpen();
    void updateRewardsStatus();

    /// Places another player's figure on the map and lists it.
    void addOther(AvatarBase* figure, bool withStreak);
    void removeOther(const std::string& userId);
    AvatarBase* own() const;
    AvatarBase* shown(const std::string& userId) const;
    void takeLook(AvatarBase* from);

    ScrollView* m_map = nullptr;
    WeakPtr<TavernCheckUserInfo> m_bubble;
    RefPtr<TavernFloorList> m_floorList;
    RefPtr<People> m_people;
    RefPtr<AvatarBase> m_myNewAvatar;
    RefPtr<AvatarBase> m_enemyAvatar;
    TavernRewardPanel* m_taskPanel = nullptr;
};
