#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {
class ClipNode;
class Label;
class Sprite;
}  // namespace engine

namespace ZLayer {
class ZButton;
}

namespace Tarlow {
class CardsConditionVO;
class FreeCoinsVO;
class GameConfigVO;
class GlobalConfigVO;
class IAPPackVO;
class LocalNotificationVO;
class LoginRewardsVO;
class LuckySpinVO;
class PlayerDetailVO;

/// How the last table was left; stored under "GamePlayExitType" for the main lobby.
enum GamePlayExitType : int {
    EXIT_TYPE_NONE = -1,
    EXIT_TYPE_LEFT_COMPUTER,
    EXIT_TYPE_LEFT_FRIENDS,
    EXIT_TYPE_LEFT_CLASSIC,
    EXIT_TYPE_LEFT_QUICK,
    EXIT_TYPE_ENDED_COMPUTER,
    EXIT_TYPE_ENDED_FRIENDS,
    EXIT_TYPE_ENDED_CLASSIC,
    EXIT_TYPE_ENDED_QUICK,
};

/// The ids of the reminders that come when a reward is free again.
enum RewardReminder : int { REMINDER_LUCKY_SPIN = 1, REMINDER_FREE_COINS = 2 };
}  // namespace Tarlow

/// The hub that every screen reaches for: stored settings, the player, the configuration, sounds, texts and the shared
/// look. Main thread only.
class GameController {
public:
    using ButtonCallback = std::function<void(ZLayer::ZButton*)>;
    using VersionMap = std::map<std::string, std::string>;

    /// The version of the deck that the game carries, in res/spine/CardShuffle_2.
    static constexpr const char* kPackagedDeckVersion = "2";

    static GameController* getInstance();
    GameController();
    ~GameController();

    // Stored settings. They are all kept as text; a missing key gives the fallback.

    void setBoolForKey(const std::string& key, bool value);
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    void setIntegerForKey(const std::string& key, int value);
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    void setDoubleForKey(const std::string& key, double value);
    double getDoubleForKey(const std::string& key, double fallback = 0) const;
    void setStringForKey(const std::string& key, const std::string& value);
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;

    // The kind of the last login.

    bool isLoginFacebook() const { return getBoolForKey("loginFB"); }
    bool isLoginGoogle() const { return getBoolForKey("loginGoogle"); }
    bool isLoginApple() const { return getBoolForKey("loginApple"); }
    bool isLoginGuest() const { return getBoolForKey("loginGuest"); }
    bool hasLoginKind() const { return isLoginGuest() || isLoginFacebook() || isLoginGoogle() || isLoginApple(); }
    void setLoginFacebook(bool on) { setBoolForKey("loginFB", on); }
    void setLoginGoogle(bool on) { setBoolForKey("loginGoogle", on); }
    void setLoginApple(bool on) { setBoolForKey("loginApple", on); }
    void setLoginGuest(bool on) { setBoolForKey("loginGuest", on); }
    /// Signs out on this device. The caller changes the screen.
    void logoutPlayer();

    // The player and the configuration (core/data/). The objects are never null, only empty at first. They are replaced
    // by every configuration, the player also by every profile fetch: reach them through the hub each time.

    std::unique_ptr<Tarlow::PlayerDetailVO> playerVO;
    std::unique_ptr<Tarlow::GlobalConfigVO> globalConfigVO;
    std::unique_ptr<Tarlow::GameConfigVO> gameConfigVO;
    std::unique_ptr<Tarlow::LoginRewardsVO> loginRewardsVO;
    std::unique_ptr<Tarlow::IAPPackVO> iapPackVO;
    std::unique_ptr<Tarlow::CardsConditionVO> cardsConditionVO;
    std::unique_ptr<Tarlow::LuckySpinVO> luckySpinVO;
    std::unique_ptr<Tarlow::FreeCoinsVO> freeCoinsVO;
    std::unique_ptr<Tarlow::LocalNotificationVO> localNotificationVO;
    /// By card id; each has its "point".
    engine::ValueVector cardsConfig;

    /// Merges a configuration document into the stored one, and reloads the player from its file.
    void setGlobalConfigVOs(const std::string& configJson);
    engine::ValueMap getAdsConfig() const;
    void setAdsConfig() const;

    // The players of the current table, in the service's seat order.

    std::vector<std::shared_ptr<Tarlow::PlayerDetailVO>> gamePlayers;

    /// From the object's "players", or without them from the player's unfinished game.
    void setGamePlayers(const std::string& playersJson);
    /// Never null: a seat that does not exist gives a player of whom nothing is known.
    std::shared_ptr<Tarlow::PlayerDetailVO> seatedPlayer(int seat) const;

    // Lookups in the configuration.

    /// An index outside the list gives the first country.
    std::string getCountryCode(int index) const;
    std::string getCountryName(int index) const;
    /// The entry with that "lobbyId", or null.
    engine::Value getLobby(int lobbyId) const;
    int getReqCoinsForLobby(int lobbyId) const;
    engine::Value getPackIdsForLobbyId(int position) const;
    /// Among the coin, cash and small packs; null for any other.
    engine::Value getIapDetailsForProductId(const std::string& productId) const;
    std::string getGiftName(int giftId) const;
    /// Decks count from 1.
    std::string getCardName(int deckId) const;
    static std::string getEmojiName(int index);
    bool isMaintenaceOn() const;

    // Where the inventory's files are, in the writable folder.

    /// Slug to the version that is on the disk; one without an entry has version 1.
    VersionMap& getInventoryDataVersionMap() { return inventoryDataVersionMap; }
    std::string getAvatarFilePath(const std::string& slug) const;
    std::string getFrameFilePath(const std::string& slug) const;
    /// A folder, with its slash. The packaged deck is read where it is packaged, so that the busy overlay and the table
    /// share its picture.
    std::string getCardSpinePath() const;
    /// Without an ending.
    std::string getGiftSpinePath(int giftId) const;

    // Sounds. The switches affect what starts from now on.

    void setSFXEnabled(bool on);
    void setBGMEnabled(bool on);
    /// The sound's id, or -1 with effects off.
    int playSFX(const std::string& file, bool loop = false) const;
    void playBGM(const std::string& file, bool loop = true) const;
    void preloadSFX(const std::string& file) const;
    void stopSounds() const;
    void stopSounds(int audioId) const;

    bool sfxEnabled = true;
    bool bgmEnabled = true;

    // Texts. A key that is not in the table is its own text.

    std::string getLanguageString(const std::string& key) const;
    std::string getFTUEString(const std::string& key) const;
    /// The filter finds its words anywhere in a text, and minds their case.
    bool isAbusiveWord(const std::string& text) const { return !getAbusiveWord(text).empty(); }
    std::string getAbusiveWord(const std::string& text) const;
    std::string getBuildVersionForConfig() const;
    /// The key under which the stored configuration's version is kept.
    std::string getVersionConfigStr() const { return "conf_ver" + getBuildVersionForConfig(); }

    // Formats and checks.

    /// 01:02:05, or 01h:02m:05s.
    static std::string getDisplayTime(int seconds, bool withUnits = false);
    /// 02:07:33, or 02d:07h:33m.
    static std::string getWeeklyDisplayTime(int seconds, bool withUnits = false);
    /// 9999, 10K, 12.34K, 1.23M, 2B.
    static std::string getDigitInNumberFormat(std::int64_t amount);
    /// Without white space at either end.
    static std::string getTrimString(const std::string& text);
    /// At most `maxBytes` bytes of whole characters, before the dots.
    static std::string getTrimmedString(const std::string& text, bool withEllipsis, int maxBytes);
    static void getReplaceString(std::string& text, const std::string& from, const std::string& to);
    /// Without double quotes.
    static std::string getStringWithoutSpecialCharacters(std::string text);
    static bool isEmailValid(const std::string& text);
    static bool isNameValid(const std::string& text);

    // Time, chance and analytics.

    static double currentTimeMillis();
    /// Both ends are included; -1 when there is nothing between them.
    static int getRandom(int low, int high);
    void logEvent(const std::string& name, const std::string& value, const std::string& parameter) const;

    // Events that concern the whole application.

    void onDisconnectSocket();
    void onRemoveOldSocket();
    void startListeningForIapRefundUpdate();
    void startListeningForDataUpdateNotification();
    bool getIsSoftUpdateShown() const { return isSoftUpdateShown; }
    void setIsSoftUpdateShown(bool shown) { isSoftUpdateShown = shown; }
    bool getIsIAPRefunded() const { return isIAPRefunded; }
    void setIsIAPRefunded(bool refunded) { isIAPRefunded = refunded; }

    void callOrientationChanged(int orientation);
    int GetDeviceOrientation() const { return deviceOrientation; }
    int GetInitialDeviceOrientation() const { return initialDeviceOrientation; }

    std::function<void(int)> orientationListener;

    // Reminders.

    /// Replaces a `RewardReminder`; with no time left it only cancels it.
    void setLocalNotificationFor(int kind, int seconds);
    /// Schedules or cancels the reminders for a player who stays away.
    void setLocalNotification();

    // The shared look. Screens reach most of it through the builders of core/screen/.

    engine::Sprite* createPopupBG(engine::Vec2 position, engine::Size size, bool withSpades) const;
    engine::Label* createPopupHeader(const std::string& textKey, engine::Vec2 position, int fontSize) const;
    /// Slides a notice up from the bottom of the current scene, in place of any that is showing.
    void createToastMsg(const std::string& textKey) const;

    ZLayer::ZButton* createZButtonGreen(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                        ButtonCallback callback, int fontSize) const;
    ZLayer::ZButton* createZButtonRed(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                      ButtonCallback callback, int fontSize) const;
    ZLayer::ZButton* createZButtonYellow(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                         ButtonCallback callback, int fontSize) const;
    ZLayer::ZButton* createZButtonGrey(const std::string& textKey, engine::Vec2 position, engine::Size size,
                                       ButtonCallback callback, int fontSize) const;

    /// Covers the screen but for the heads-up display's counters. Add it before the popup's panel. Without
    /// positions it takes those that the display has stored.
    engine::ClipNode* createHudCutOut(bool showCoinSlot, bool showCashSlot, bool menuBackground,
                                      engine::Vec2 coinPosition = {}, engine::Vec2 cashPosition = {}) const;
    /// Moves the holes to where the counters are now.
    void updateHudCutOut(engine::ClipNode* clip, bool showCashSlot) const;
    /// Flies coins, or cash, to the heads-up display and makes `newTotal` the player's balance, in memory.
    void playCoinAnimation(bool isCoin, engine::Vec2 from, int newTotal);

private:
    struct ButtonStyle {
        const char* frameName;
        engine::Colour outline;
    };

    static GameController* gameObject;

    static ZLayer::ZButton* createZButton(const ButtonStyle& style, const std::string& textKey, engine::Vec2 position,
                                          engine::Size size, ButtonCallback callback, int fontSize);
    void buildSectionVOs();
    void setBasicSocketListener();
    void onIapRefundUpdate();
    void onDataUpdateNotification(const std::string& payload);

    bool isSoftUpdateShown = false;
    bool isIAPRefunded = false;
    VersionMap inventoryDataVersionMap;
    engine::ValueMap langDB;
    engine::ValueMap ftueDB;
    engine::ValueVector abusiveWords;
    int deviceOrientation = -1;
    int initialDeviceOrientation = -1;
};

inline GameController& game() { return *GameController::getInstance(); }

// A field of the user's player, by its key in `PlayerDetailVO`.
int playerNumber(std::string_view key);
bool playerFlag(std::string_view key);
std::string playerText(std::string_view key);
