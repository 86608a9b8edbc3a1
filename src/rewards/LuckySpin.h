#pragma once

#include "core/screen/Ads.h"
#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// The daily prize wheel. The service names the slot, the wheel turns to it, and the claim that follows pays.
class LuckySpin : public GamePopup, public RewardedVideoListener {
public:
    LuckySpin();
    /// Null unless it is open.
    static LuckySpin* current() { return dynamic_cast<LuckySpin*>(popups().getPopupWithId(POPUP_ID_LUCKY_SPIN)); }

    void doClaimFreeCoins(int rewarded) override;
    /// Takes the time left from the player again.
    void updateTheTimer();
    /// After a reconnection, brings back the button that a failed request took away.
    void updatePopupAfterInterruption();

private:
    enum SpinType { kFreeSpin, kVideoSpin };

    void AssetsLoaded() override;
    void onExit() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addCoinBarPart(const ZLayer::LayoutData& element);
    Node* addSpinButton(const ZLayer::LayoutData& element);
    Node* addSpinAgainButton(const ZLayer::LayoutData& element);
    Node* addTimer(const ZLayer::LayoutData& element);

    void HD_onSpinBtnClick(ZLayer::ZButton*);
    void HD_onSpinAgainBtnClick(ZLayer::ZButton*);
    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void hideBackButton();

    void startTimer();
    void changeLuckySpinTime();
    void onSpinWheelRenew();

    void requestSpin(SpinType type);
    void onLuckySpinGet(ZServer::ErrorCode code, const std::string& json);
    void onLuckySpinClaim(ZServer::ErrorCode code, const std::string& json);
    void playCoinAnimation(Vec2 from, int newCoins);

    // LuckySpin_Wheel.cpp
    Node* addWheelPart(const ZLayer::LayoutData& element);
    void addSlots();
    Node* addBulb(const ZLayer::LayoutData& element);
    Node* addCover(const ZLayer::LayoutData& element);
    void spinTo(int slotId);
    void rotateCircle();
    void flickPointer();
    void animateBulbs(bool on);
    void celebrate();

    Label* coinsLabel = nullptr;
    Sprite* coinsIcon = nullptr;
    Label* timerLabel = nullptr;
    Node* spinButton = nullptr;
    Node* spinAgainButton = nullptr;
    Node* backButton = nullptr;
    Label* videoCountLabel = nullptr;

    Sprite* wheel = nullptr;
    Sprite* rays = nullptr;
    Sprite* pointer = nullptr;
    std::vector<Sprite*> litBulbs;
    Node* wheelCover = nullptr;

    /// From the request for a spin to the answer to its claim.
    bool isSpinning = false;
    std::string dailySpinId;
    float targetAngle = 0;
    int spinSoundId = -1;
};

}  // namespace Tarlow
