#pragma once

#include "engine/Application.h"

/// Starts the game, and tells it when it leaves the screen and comes back.
class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

protected:
    /// Tests start from scenes of their own.
    virtual void showFirstScene();
};
