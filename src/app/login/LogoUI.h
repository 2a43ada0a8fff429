#pragma once

#include "toolkit/Screen.h"

namespace engine {
class Texture;
}

/// Fades the logo in, asks for the login screen, and fades out once that stands behind it.
class LogoUI : public Screen {
public:
    static LogoUI* create();

    LogoUI();
    ~LogoUI() override;

    // For a build that lets testers choose their login server.
    void CallbackUseInnerNet();
    void CallbackUseOutterNet();

private:
    void CallbackLoadConfigsFinish();
    void CallbackChangeModuleFinish();
    void CallbackCloseMySelf();
    void configLoadOverCall() { CallbackLoadConfigs(); }
    /// The login screen loads the tables, so nothing is left to do here.
    void CallbackLoadConfigs() {}

    RefPtr<engine::Texture> m_texture;
};
