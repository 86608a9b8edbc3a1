#pragma once

#include "core/Settings.h"
#include "core/native/Native.h"
#include "engine/Application.h"

/// Starts the game, and tells it when it leaves the screen and comes back.
class AppDelegate : public engine::Application {
public:
    /// The host is made once the engine runs.
    AppDelegate(Tarlow::Settings settings, ZNative::HostFactory makeHost);

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

protected:
    /// Tests start from scenes of their own.
    virtual void showFirstScene();

private:
    Tarlow::Settings settings;
    ZNative::HostFactory makeHost;
};
