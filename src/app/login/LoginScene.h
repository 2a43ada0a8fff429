#pragma once

#include "toolkit/Screen.h"

namespace vorn {
class VNScene;
}

/// The root layer of the first scene. It plays the music, and can load the design tables one a frame.
class LoginScene : public Screen {
public:
    /// The scene with this layer and, above it, the logo.
    static vorn::VNScene* scene();
    static LoginScene* create();

    LoginScene();

protected:
    void onEnterFinished() override;
    void onExit() override;
    void update(float seconds) override;

private:
    void backToLogin();
    void startLoadConfig();
    void loadConfig();
    Node* addIndicator(const std::string& file, Vec2 position, int tag);
    void finishLoading();

    bool m_loading = false;
    int m_nextTable = 0;
    int m_lastLitDot = 0;
};
