#pragma once

#include <map>

#include "features/home/model/AvatarLook.h"
#include "toolkit/Screen.h"

class Avatar;

/// The dress-up screen: try parts on a large figure, and save the outfit once all of it is owned.
class AvatarSaleUI : public Screen {
public:
    static AvatarSaleUI* create();

    AvatarSaleUI();
    ~AvatarSaleUI() override;

    /// Opens the purchase panel for the parts that are tried on but not owned. No control leads here.
    void sureBuyBtnCall();
    void updateProps(int) {}

private:
    void bindControls();
    void addFigure();
    void showTab();
    void changePropsPave(const std::vector<const AvatarBaseProp*>& parts, int selectedId);
    Widget* makeCell(const AvatarBaseProp& part);
    void reloadAvatar();
    void reloadGoldAndDiamond();
    void sayBySex(const char* boyKey, const char* girlKey);

    void changePropsBtnCall(AvatarKind tab);
    void propSelectCall(Widget* cell);
    void backBtnCall();
    void goBackBtnCall();
    void saveCall();
    void saveFinishCall();
    void buyFinishCall();

    int m_sex;
    AvatarKind m_tab;
    AvatarParts m_triedOn;
    /// For each tab, the part tried on there that the player does not own.
    std::map<AvatarKind, int> m_purchaseList;

    RefPtr<Avatar> m_figure;
    RefPtr<ImageView> m_selection;
    RefPtr<Label> m_countLabel;
    WeakPtr<Screen> m_purchasePanel;
};
