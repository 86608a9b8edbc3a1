#pragma once

#include <gmock/gmock.h>

#include "core/native/Native.h"
#include "core/screen/Navigation.h"
#include "support/Driver.h"
#include "support/RecordingHost.h"

namespace support {

/// The real game under the driver.
class GameTest : public testing::Test, public Driver {
protected:
    GameTest();
    ~GameTest() override;

    /// Read at each launch. The defaults name no service.
    Tarlow::Settings settings;
    RecordingHost host{settings};
    /// Lends the game `host`, unless a test puts another maker here.
    ZNative::HostFactory makeHost;

    /// Starts the game as a player does. Called again, it is a restart with the same writable folder.
    void launch();
    /// Starts it on an empty lounge, for a test that opens one screen by itself. The shared sheets, the packaged
    /// configuration and the inventory are there, and in memory a player: Asha, with 5000 coins and 10 cash.
    void launchEmpty();
    /// Replaces whole sections of the configuration, and keeps the player.
    void reconfigure(const std::string& sectionsJson);

    /// Opens a popup and waits until it has built itself and faded in.
    template <class Popup, class... Args>
    Popup* open(Args&&... args) {
        Popup* popup = Tarlow::openPopup<Popup>(std::forward<Args>(args)...);
        wait(0.3f);
        return popup;
    }

    /// How many of the open popups have this id: a road that opens one twice shows 2.
    static long openPopups(int popupId);

    /// Without a service every request fails; it does so by the next frame, however busy the machine is.
    void beforeFrame() override;
    std::string translated(const std::string& text) const override;

private:
    void launchWith(std::unique_ptr<engine::Application> application);

    std::unique_ptr<engine::Application> application_;
};

}  // namespace support
