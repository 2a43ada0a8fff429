#pragma once

#include <optional>

#include "toolkit/Screen.h"

class InstancePage;
class VNPageView;

/// The way into the campaign: the map of dungeons, the other game modes, and the star ranking, each on a tab.
class InstanceSelectUI : public Screen {
public:
    enum class Btn_Type : int { Normal = 1, Activity = 2, Ranking = 3 };

    // These outlive the screen, so that it comes back as it was left.
    static inline Btn_Type m_type = Btn_Type::Normal;
    static inline int m_pSelectInstanceId = -1;  ///< the number of the dungeon last opened

    /// The two above are a role's: another one finds the screen as at the first start, so that its opening guide
    /// leads to the first dungeon on the map.
    static void forgetChoices();

    static InstanceSelectUI* create() { return engine::make<InstanceSelectUI>(); }
    InstanceSelectUI();
    ~InstanceSelectUI() override;

    void setBtnType(Btn_Type type);
    const std::vector<RefPtr<InstancePage>>& getListArray() const { return m_pages; }

protected:
    void onEnterFinished() override;

private:
    void observeEvents();
    void bindButtons();
    Widget* addArrow(float y);
    void checkUnlockState();

    void CallbackRefresh();
    void showMap();
    void showActivities();
    void CallbackPopUpStarRank();
    void replaceContent(Widget* content, Node* parent);
    void CallbackpageTurningFinish(int page);
    void CallbackShowMissionSelect(int dungeonNumber);
    void setMapScrollable(bool scrollable);
    void setActivitiesFrozen(bool frozen);

    std::optional<Btn_Type> m_shownType;
    WeakPtr<Widget> m_content;
    WeakPtr<VNPageView> m_map;
    WeakPtr<ScrollView> m_activities;
    std::vector<RefPtr<InstancePage>> m_pages;
    Widget* m_upArrow = nullptr;
    Widget* m_downArrow = nullptr;
};
