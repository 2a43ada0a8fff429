#include "base/Answer.h"
#include "base/Deployment.h"
#include "base/Format.h"
#include "net/Net.h"
#include "net/NetHooks.h"

namespace {

// Major, minor and patch in 8, 8 and 16 bits.
constexpr std::uint32_t kRequiredClientVersion = 0x02000000;

}  // namespace

void Net::showAlert() {
    alertOnce("net_errorPackage", &Net::reconnectServer);
}

void Net::UpdateClient() {
    alertOnce("version_needtoupdate", &Net::CallbackUpdateIpa);
}

void Net::TooNew() {
    alertOnce("net_clientTooNew", &Net::exitApp);
}

void Net::UnValideSession() {
    alertOnce("service_unvalidesession", &Net::CallbackReLoginRoutine);
}

void Net::KickDown() {
    alertOnce("service_kickdown", &Net::CallbackReLoginRoutine);
}

void Net::alertOnce(const char* textKey, void (Net::*onOk)()) {
    // Behind an alert only its OK goes on: a failed key exchange's next try, due meanwhile, would connect without it.
    cancelExchangeRetry();
    if (std::exchange(bShowingAlert, true)) return;
    netHooks().showAlert(netHooks().localizedText(textKey), [this, onOk] { (this->*onOk)(); });
}

void Net::exitApp() {
    netHooks().exitApp();
}

void Net::CallbackUpdateIpa() {
    // The alert still counts as showing: nothing more can be done until the client has been replaced.
    post(Event::UpdateClient, formatText("%d.%d.%d", kRequiredClientVersion >> 24, kRequiredClientVersion >> 16 & 0xFF,
                                         kRequiredClientVersion & 0xFFFF));
}

void Net::CallbackReLoginRoutine() {
    bShowingAlert = false;
    post(Command::Resume, formatText("{\"ret\":%d }", RetCode::E_INVALID_SESSION));
}

void Net::CallbackReconnect(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer) {
        netHooks().loginAgain([this] { CallbackReLoginSuccess(); });
    } else if (answer->ret == RetCode::E_INVALID_SESSION) {
        startConnect(SERVER_HOST);
        GetEncryptKey();
        if (netHooks().homeInitModule() != ModuleName::SCENE_LOGIN) netHooks().goToLoginScene();
    }
}

void Net::CallbackReLoginSuccess() {
    if (netHooks().homeInitModule() == ModuleName::MODULE_TAVERN) netHooks().reenterTavern();
}
