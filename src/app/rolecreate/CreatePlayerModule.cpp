/*
 * Sends the name check and the role request, and turns their answers into events or into the
 * loading of the player's data. createRole() takes sex, name and hero from this object, so they
 * must be set before it is called, while checkNickNames() looks only at the name it is given. The
 * constructor registers both answer handlers.
 */
#include "app/rolecreate/CreatePlayerModule.h"

#include "app/platform/AnyPluginHandler.h"
#include "base/Answer.h"
#include "base/Text.h"
#include "base/VNAnalyze.h"
#include "data/DataHooks.h"
#include "data/player/UserInfo.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "net/Net.h"

CreatePlayerModule::CreatePlayerModule() {
    observeOwnAnswers(*this, Command::CreateRole, [this](auto* payload) { createRoleCallBack(payload); });
    observeOwnAnswers(*this, Command::CheckNickName, [this](auto* payload) { CallbackCheckIsNameOk(payload); });
}

void CreatePlayerModule::checkNickNames(const std::string& name) {
    sendRequest(Command::CheckNickName, json::object({{"nick_name", stringEscape(name)}}));
}

void CreatePlayerModule::CallbackCheckIsNameOk(engine::Object* payload) {
    if (acceptAnswer(payload, MissingRet::Succeeds)) post(Event::NickNameAccepted);
}

void CreatePlayerModule::createRole() {
    // UserInfo keeps the plain name; only the copy in the request is escaped.
    UserInfo::getInstance()->setNickName(m_playerName);
    sendRequest(Command::CreateRole, json::object({{"sex", m_playerSex},
                                                   {"nick_name", stringEscape(m_playerName)},
                                                   {"hero_id", m_playerHero},
                                                   {"channel_num", dataHooks().channelNumber()}}));
}

void CreatePlayerModule::createRoleCallBack(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    // Without a readable answer nothing is posted. A refusal shows its tip and posts
    // RoleCreationFailed, on which HeroCreateModule removes itself.
    if (!answer) return;
    if (!answer->ok()) {
        showErrorTip(answer->ret);
        return post(Event::RoleCreationFailed);
    }

    AnyPluginHandler::getInstance()->submitLoginGameRole(AnyPluginHandler::kCreatedRole);
    VNAnalyze::startLevel(std::to_string(NewWorldMapConfigManager::getInstance()->getIDByIndex(0, 0, 0)));
    UserInfo::getInstance()->startGetBaseInfo();
}
