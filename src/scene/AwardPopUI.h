#pragma once

#include <json/value.h>

#include <vector>

#include "toolkit/Screen.h"

class AwardPopItemCell;
class BaseItem;
class userChangedInfo;

namespace engine {
class Skeleton;
}

// Shows what the player has just received: a list of the gains and then, if there is a new outfit, a figure wearing
// it. A tap anywhere moves on. It lies below the features so that their models can open it.
class AwardPopUI : public Screen {
public:
    enum TITLE_TYPE : int { TITLE_GETREWARD = 0, TITLE_GODREWARD = 1 };
    using Avatars = std::vector<Json::Value>;
    // A figure to show as it stands, name plate, badges and weapon too; the outfit names its suit.
    struct Figure {
        RefPtr<Widget> figure;
        Json::Value outfit;
    };
    using Figures = std::vector<Figure>;

    // Opens one for the award that UserInfo applied last.
    static AwardPopUI* showLastAward();

    // An empty one, for the caller to fill and to pass to openPopup().
    static AwardPopUI* create();
    AwardPopUI();
    ~AwardPopUI() override;

    void setTitle(TITLE_TYPE title);
    // Null stands for the award that UserInfo applied last.
    void showUserChangeInfo(const userChangedInfo* changes = nullptr);
    // Each outfit is shown on a figure dressed in it.
    void setItemList(const std::vector<RefPtr<BaseItem>>& items, Avatars avatars = {});
    void setItemList(const std::vector<RefPtr<BaseItem>>& items, Figures figures);
    // The handler takes the pop-up or nothing, and is dropped if its target dies first.
    void addCloseEvent(engine::Object* target, Callback<AwardPopUI*> handler);

    // The outfits still to be shown.
    Avatars getAvatarList() const;
    void setAvatarList(const Avatars& avatars);

    void CallbackClose();

protected:
    void onEnterFinished() override;

private:
    engine::Skeleton* addEffect(const std::string& name, int zOrder);
    void CallbackPlay2nd();
    void showGains(const std::vector<AwardPopItemCell*>& rows, Figures figures);
    void layOutRows(const std::vector<AwardPopItemCell*>& rows);
    void showAvatarPage();
    void CallbackChangeClothes();
    void close();

    engine::Skeleton* m_burst = nullptr;
    engine::Skeleton* m_sparks = nullptr;
    Figures m_avatarList;
    engine::WeakPtr<engine::Object> m_closeTarget;
    Callback<AwardPopUI*> m_onClose;
};
