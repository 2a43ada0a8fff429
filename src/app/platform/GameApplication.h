#pragma once

#include "engine/render/Geometry.h"

/// The game's life as its host drives it: launch, background, foreground and the end. Main thread only.
class GameApplication {
public:
    /// The host's GL surface exists. The first call launches the game; a later one means that the context was lost.
    static void surfaceCreated(engine::Size pixels);

    /// Null before the first surface and after terminate().
    static GameApplication* current();
    static void terminate();

    GameApplication() = default;
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    void applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    bool m_launched = false;
};
