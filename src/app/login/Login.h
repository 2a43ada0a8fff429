#pragma once

#include <optional>
#include <string>

#include "engine/io/UpdateManager.h"
#include "toolkit/Screen.h"

class selectServerWidget;

/// The login screen. It updates the downloadable tables and scripts, loads the tables, starts the channel's sign-in,
/// lets the player choose a server, and hands over to the home scene.
class Login : public Screen, public engine::UpdateManager::Delegate {
public:
    static Login* create();

    Login();
    ~Login() override;

    // Updating (LoginUpdate.cpp). Passes repeat until the server has nothing newer.
    void updateFiles();
    void onError(engine::UpdateManager::ErrorCode code) override;
    void onProgress(int percent, double totalBytes) override;
    void onSuccess() override;
    /// Goes on without the update, and loads the tables afresh.
    void loadingShow();
    void downResErrorTouch() {}

    // The download's folders (LoginFolders.cpp)
    static std::string getWriteableConfigPath();
    static std::string getWriteableSavePath();
    static void createDownDir();
    static void removeDownDir();
    static void CreateDir(const std::string& path);
    static void RmDir(const std::string& path) { rmAll(path); }
    /// Removes a link, never what it leads to.
    static void rmAll(const std::string& path);
    static void addLuaPathWrite();
    static void addLuaPathLocal();

    // Accounts
    void CallbackRegisterAcount();
    void CallbackChangeAccount();
    void CallbackNoticeNoService();

    void startAnimation();
    void gameOver();

private:
    void discardOldDownload();
    void keepDownloadWithoutNewer();
    void showGoOn(Widget* label);
    void reconnectCall();
    void useDownloadedFiles();

    void showLongin();
    /// True shows them.
    void isHideAll(bool shown);
    void setEnterGameAction();
    void loginAnimDone();
    /// Whether there is a notice at that address. It blocks.
    static bool showNotice(const std::string& url);
    void updateServerList();
    void enterGame();
    void awaitLogin();
    void forgetAnsweredRequest();
    void CallbackUpdateAccountStatus();
    void CallbackAnySDKLoginSuccess();
    void CallbackLoginSuccess();

    static RefPtr<engine::UpdateManager> g_pAssetsManager;

    Widget* m_loginButton = nullptr;
    selectServerWidget* m_serverChooser = nullptr;
    RefPtr<Skeleton> m_loginArmature;
    // What the login button asked for and the queue still holds: until it has gone and been answered, or the queue was
    // given up, a tap sends nothing more. The cover gives way on this page while the keys wait to be made again.
    std::optional<Command> m_awaited;
    // The realm of the login awaited.
    std::optional<int> m_awaitedRealm;
};
