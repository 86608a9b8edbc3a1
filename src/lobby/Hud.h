#pragma once

#include "core/screen/Screen.h"

namespace engine {
class Progress;
}  // namespace engine

namespace ZLayer {
class ZProfilePic;
}

namespace Tarlow {

/// The bar at the top of the lobbies: the player's profile and level, the coin and cash counters and the settings
/// button. There is one, which moves from screen to screen. It builds itself once, and builds the profile only if that
/// happens in the main lobby; every operation skips the parts that are not there.
class Hud : public GameWidget {
public:
    /// The size counts only at the first call.
    static Hud* getInstance(Size size = {});
    /// Null until somebody has asked for the instance.
    static Hud* getObject() { return _instance; }
    /// Takes the display from wherever it is, refreshes it and adds it to a screen at its "hud" element.
    static Hud* showOn(Node* screen, const ZLayer::LayoutData& element);

    /// Use `getInstance`.
    explicit Hud(Size size);

    /// Reads the player's values again.
    void refreshComponents();

    // The counters.

    /// In the display's own space; zero while it is not built.
    Vec2 getCoinIconPosition() const { return coins.icon ? coins.icon->getPosition() : Vec2{}; }
    Vec2 getCashIconPosition() const { return cash.icon ? cash.icon->getPosition() : Vec2{}; }
    void animateHUDCoin();
    void animateHUDCash();
    void animateHUDCoinText(int from, int to);
    void animateHUDCashText(int from, int to);

    /// Runs the experience bar up from the player's stored values. After a level claim those hold the new level, so
    /// the caller passes the old `endXp` and `xp`; the bar then fills, the star celebrates and the bar starts again.
    void updateProgressbar(int xpGained, bool levelClaim = false, int endXp = 0, int xp = 0);

    // What shows and what responds.

    void setEnableBtns(bool coinPlus, bool cashPlus, bool settings);
    void setPlayerProfileBtnEnable(bool enabled);
    void setZprofileVisible(bool visible) { profileLayer->setVisible(visible); }
    /// Draws the profile, or that part of it, at a global z-order: 1 lifts it above a popup's dimming.
    void updateZorderForZprofile(int zOrder, Node* part = nullptr);
    bool isProfileLifted() const { return profileLayer->getGlobalZOrder() != 0; }
    void setOnlineIndicator(bool online);
    void setOnlineTagVisible(bool visible);
    void setXpValueDisplayedOnProgressBarVisible(bool visible);

    // The handlers, which other screens' buttons share.

    void onSettingsClick(ZLayer::ZButton*);
    void onIAPCoinClick(ZLayer::ZButton*);
    void onIAPCashClick(ZLayer::ZButton*);
    void HD_onProfileClick();

private:
    struct Counter {
        const char* playerKey;
        Sprite* icon = nullptr;
        Label* amount = nullptr;
        ZLayer::ZButton* plusButton = nullptr;
        bool isPlusEnabled = true;
    };

    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addCounterPart(const ZLayer::LayoutData& element);
    Node* addCounterIcon(Counter& counter, const ZLayer::LayoutData& element, const std::string& storageKey);
    Node* addPlusArea(Counter& counter, const ZLayer::LayoutData& element, ZLayer::ZButton::Callback onClick);
    Node* addSettingsButton(const ZLayer::LayoutData& element);
    Node* buildProfilePart(const ZLayer::LayoutData& element);
    void refreshCounters();
    void refreshProfile();
    void applyButtonFlags();

    // The experience bar, in Hud_Experience.cpp.
    void countXp(int from, int to, int endXp);
    /// Returns how long the bar takes.
    float runXpBar(float fromPercent, float toPercent);
    void celebrateLevelUp();

    static RefPtr<Hud> _instance;

    Counter coins{PlayerDetailVO::kCoins};
    Counter cash{PlayerDetailVO::kCash};
    ZLayer::ZButton* settingsButton = nullptr;
    bool isSettingsEnabled = true;

    Node* profileLayer;
    ZLayer::ZProfilePic* profilePic = nullptr;
    Label* nameLabel = nullptr;
    Label* countryLabel = nullptr;
    Sprite* flag = nullptr;
    Sprite* star = nullptr;
    Label* levelLabel = nullptr;
    Progress* xpBar = nullptr;
    Label* xpLabel = nullptr;
    Sprite* onlineIndicator = nullptr;
};

inline Hud& hud() { return *Hud::getInstance(); }

}  // namespace Tarlow
