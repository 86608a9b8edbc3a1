#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ZLayer {
class ZButton;
}

/// The hub that every screen reaches for: stored settings, sounds, texts and the shared look. Main thread only.
class GameController {
public:
    using ButtonCallback = std::function<void(ZLayer::ZButton*)>;

    static GameController* getInstance();
    GameController();

    // Stored settings. They are all kept as text; a missing key gives the fallback.

    void setBoolForKey(const std::string& key, bool value);
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    void setIntegerForKey(const std::string& key, int value);
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    void setDoubleForKey(const std::string& key, double value);
    double getDoubleForKey(const std::string& key, double fallback = 0) const;
    void setStringForKey(const std::string& key, const std::string& value);
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;

    // Sounds. The switches affect what starts from now on.

    void setSFXEnabled(bool on);
    void setBGMEnabled(bool on);
    /// The sound's id, or -1 with effects off.
    int playSFX(const std::string& file, bool loop = false) const;
    void playBGM(const std::string& file, bool loop = true) const;
    void stopSounds() const;
    void stopSounds(int audioId) const;

    bool sfxEnabled = true;
    bool bgmEnabled = true;

    // Texts. A key that is not in the table is its own text.

    std::string getLanguageString(const std::string& key) const;

    // Analytics.

    void logEvent(const std::string& name, const std::string& value, const std::string& parameter) const;

    // Orientation.

    int GetDeviceOrientation() const { return deviceOrientation; }
    int GetInitialDeviceOrientation() const { return initialDeviceOrientation; }

    std::function<void(int)> orientationListener;

    // The shared look. Screens reach most of it through the builders of core/screen/.

    engine::Sprite* createPopupBG(engine::Vec2 position, engine::Size size, bool withSpades) const;
    engine::Label* createPopupHeader(const std::string& textKey, engine::Vec2 position, int fontSize) const;
    /// Slides a notice up from the bottom of the current scene, in place of any that is showing.
    void createToastMsg(const std::string& textKey) const;

    ZLayer::ZButton* createZButtonGreen(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                        ButtonCallback callback, int fontSize, bool small) const;
    ZLayer::ZButton* createZButtonRed(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                      ButtonCallback callback, int fontSize, bool small) const;
    ZLayer::ZButton* createZButtonYellow(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                         ButtonCallback callback, int fontSize, bool small) const;
    ZLayer::ZButton* createZButtonGrey(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                       ButtonCallback callback, int fontSize, bool small) const;

private:
    struct ButtonStyle {
        const char* frameName;
        engine::Colour outline;
    };

    static GameController* gameObject;

    static ZLayer::ZButton* createZButton(const ButtonStyle& style, const std::string& textKey, engine::Vec2 position,
                                          engine::Size size, ButtonCallback callback, int fontSize, bool small);

    engine::ValueMap langDB;
    int deviceOrientation = -1;
    int initialDeviceOrientation = -1;
};

inline GameController& game() { return *GameController::getInstance(); }
