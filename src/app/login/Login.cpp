#include "app/login/Login.h"

#include <algorithm>

#include "app/login/LoginModule.h"
#include "app/login/StoredAccount.h"
#include "app/login/selectServerWidget.h"
#include "app/platform/AnyPluginHandler.h"
#include "base/Client.h"
#include "base/Deployment.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonCache.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "net/Net.h"
#include "net/PasswordDigest.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"

namespace {

constexpr float kNoticeDelay = 1.5f;
constexpr int kNoticeTimeoutSeconds = 10;
// An empty server list leaves Play untouchable, so that nothing else would ask for the list again.
constexpr float kServerListRetrySeconds = 5;
constexpr const char* kServerListRetry = "ask for the servers again";

// The text is a whole address, or a path on this deployment's notice host.
std::string urgentNoticeAddress() {
    const std::string address = localized("urgent_notice");
    return address.starts_with('/') ? deployment().noticeHost + address : address;
}

}  // namespace

Login* Login::create() {
    return engine::make<Login>();
}

Login::Login() {
    observe(Event::ServerListLoaded, [this] { updateServerList(); });
    observe(Event::AccountChanged, [this] { CallbackUpdateAccountStatus(); });
    observe(Event::ChannelLoginHandled, [this] { CallbackAnySDKLoginSuccess(); });
    observe(Event::RequestQueueDrained, [this] { forgetAnsweredRequest(); });
    useResource("res/Animation/LoginAnimation/LoginPage_Huabanlizi.plist");
    useResource("res/Animation/LoginAnimation/LoginPage_Texiao0.plist");
    useResource("res/Animation/LoginAnimation/LoginPage_Texiao.ExportJson");

    LoginModule::getInstance();  // it must be listening before any login traffic
    LocalizedStringConfigManager::loadingConfig(StringLocation::Download);

    addLayout("res/Scenes/LoginScene/login_1.ExportJson");
    m_loginButton = find("login");
    showGoOn(setText("netCheck", localized("loadConfigConnect")));
    setShown(onTap("reconnectBtn", [this] { reconnectCall(); }), false);
    CallbackUpdateAccountStatus();

    discardOldDownload();
    isHideAll(false);
    updateFiles();
}

Login::~Login() {
    engine::SkeletonCache::instance().removeByName("Powerupxuanfu_guan");
    if (g_pAssetsManager && g_pAssetsManager->delegate() == this) g_pAssetsManager->setDelegate(nullptr);
}

void Login::isHideAll(bool shown) {
    for (const char* name : {"AccountName", "login", "VersionNo"}) setVisible(name, shown);
}

void Login::showLongin() {
    storedAccount::reportIfNew(NewerLoginPhase::LoginShown);
    useDownloadedFiles();
    LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
    ResourceManager::getInstance()->loadingConfig();

    CallbackUpdateAccountStatus();
    setEnterGameAction();
    setText("VersionNo", "Ver " + getVersionString());
    scheduleOnce("notice", kNoticeDelay, [this] { loginAnimDone(); });
}

void Login::setEnterGameAction() {
    m_loginButton->setTouchable(false);
    m_loginButton->onRelease([this] { enterGame(); });
}

void Login::loginAnimDone() {
    Net::getInstance();  // it runs the queue through which the channel answers

    const std::string address = urgentNoticeAddress();
    if (!showNotice(address)) return post(Event::RequestChannelLogin);

    // The host starts the sign-in when the player closes the page.
    post(Event::ShowAnnouncement, address);
    m_loginButton->setTouchable(true);
}

bool Login::showNotice(const std::string& url) {
    engine::http::Options options;
    options.totalSeconds = kNoticeTimeoutSeconds;
    return engine::http::get(url, options).ok();
}

void Login::CallbackAnySDKLoginSuccess() {
    m_loginButton->setTouchable(true);
}

void Login::updateServerList() {
    const ServerList& servers = LoginModule::getInstance()->getServerList();
    m_loginButton->setTouchable(!servers.empty());
    if (servers.empty()) {
        scheduleOnce(kServerListRetry, kServerListRetrySeconds,
                     [] { LoginModule::getInstance()->getServerListRequest(); });
        return;
    }

    if (!m_serverChooser) {
        m_serverChooser = selectServerWidget::create();
        addChild(m_serverChooser);
    }
    m_serverChooser->initServerList(servers);
}

void Login::enterGame() {
    storedAccount::reportIfNew(NewerLoginPhase::EnterPressed);
    playClickSound();

    const CServerInfo* server = m_serverChooser ? m_serverChooser->getSelected() : nullptr;
    // A second tap, in the same frame or while the first one's request waits, would send it again. A closed realm is
    // still refused, which sends nothing. Another realm, picked while the login waits behind the keys, takes its place.
    const bool otherRealm = server && m_awaitedRealm && *m_awaitedRealm != server->getIndex();
    if (m_awaited && !(server && server->getStatus() == SERVER_STATE_MAINTAIN) && !otherRealm) return;
    if (otherRealm && server->getStatus() != SERVER_STATE_MAINTAIN)
        Net::getInstance()->withdrawUnsent(Command::GameLogin);
    if (!server) {
        m_awaited = Command::ServerList;
        m_awaitedRealm.reset();
        return LoginModule::getInstance()->connectAndRequestServerList();
    }

    AnyPluginHandler::getInstance()->showToolBar();
    auto* player = UserInfo::getInstance();
    player->setServerID(server->getIndex());
    player->setServerName(server->getName());
    player->setUserName(storedAccount::name());
    if (server->getStatus() == SERVER_STATE_MAINTAIN) return CallbackNoticeNoService();

    if (storedAccount::password().empty()) storedAccount::setPassword(defaultPasswordDigest());
    player->setPasswd(storedAccount::password());
    awaitLogin();
    m_awaited = Command::GameLogin;
    m_awaitedRealm = server->getIndex();
    player->login();
}

// The queue stops once it runs empty, is given up, or waits for a connection or for the keys; the request may still
// wait in it then.
void Login::forgetAnsweredRequest() {
    if (!m_awaited) return;
    const auto queued = Net::getInstance()->queuedCommands();
    if (std::ranges::find(queued, static_cast<int>(*m_awaited)) == queued.end()) {
        m_awaited.reset();
        m_awaitedRealm.reset();
    }
}

void Login::awaitLogin() {
    UserInfo::getInstance()->addLoginCallback(this, [this] { CallbackLoginSuccess(); });
}

void Login::CallbackLoginSuccess() {
    if (!guides().isUnfinishedById(Guide::Opening)) post(Event::ShowAnnouncement);
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_HOME_PAGE);
    SceneController::getInstance()->changToScene(ModuleName::SCENE_HOME);
}

// The store channel looks after accounts, so the game's own account controls stay out of sight.
void Login::CallbackUpdateAccountStatus() {
    for (const char* name : {"AccountName", "registerUser", "ChangeAccount", "ImageView_72"}) setShown(name, false);
}

void Login::CallbackRegisterAcount() {
    awaitLogin();
    post(Event::RequestChannelLogin);
}

void Login::CallbackChangeAccount() {
    awaitLogin();
    post(Event::RequestChannelLogin, storedAccount::name());
}

void Login::CallbackNoticeNoService() {
    alert(localized("service_notin"));
}

void Login::startAnimation() {
    if (!m_loginArmature) return;
    m_loginArmature->setVisible(true);
    m_loginArmature->play();
}

void Login::gameOver() {
    engine::Director::instance().end();
}
