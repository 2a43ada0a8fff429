#pragma once

#include "app/login/CServerInfo.h"
#include "toolkit/Screen.h"

/// The login screen's server chooser: the chosen server or, after a tap on that, the list of all of them.
class selectServerWidget : public View<Widget> {
public:
    static selectServerWidget* create();

    selectServerWidget();

    /// Chooses the server of the last login, or else the last of the list.
    void initServerList(const ServerList& servers);
    /// Null while there is no choice.
    CServerInfo* getSelected() const;

    /// Closes the list. With null the choice stays as it was.
    void showSelected(CServerInfo* server);
    void showSelecting();

private:
    Widget* createItem(CServerInfo* server, bool recent);
    void addItem(CServerInfo* server, bool recent, Vec2 position);
    void addHeading(const std::string& textKey, float y);
    void setListOpen(bool open);
    void CallbackshowSelecting() { showSelecting(); }
    void CallbackshowSelected(Widget* sender);

    Layout* m_root;
    Widget* m_choicePanel;
    Widget* m_listPanel;
    ScrollView* m_list;
};
