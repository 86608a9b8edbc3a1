#pragma once

#include "core/screen/Ads.h"
#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

class CoinsCell;

/// A ladder of rewards that open one after the other: the daily gift, then one for each watched video. It closes when
/// the ladder starts again.
class FreeCoins : public GamePopup, public RewardedVideoListener {
public:
    FreeCoins();
    /// Null unless it is open.
    static FreeCoins* current() { return dynamic_cast<FreeCoins*>(popups().getPopupWithId(POPUP_ID_FREE_COINS)); }

    void doClaimDailyCoins();
    void playVideo();
    void doClaimFreeCoins(int rewarded) override;
    /// Takes the time left from the player again.
    void updateTheTimer();
    void OnOrientationchange(int) override;

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addResetPart(const ZLayer::LayoutData& element);
    void addRows(Size rowSize);

    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void startTimer();
    void changeFreeCoinsTime();

    void claim();
    void onClaimFreeCoinsRequest(ZServer::ErrorCode code, const std::string& json);
    /// Null beyond the ladder's ends.
    CoinsCell* rowAt(int index) const;

    ClipNode* hudCutOut = nullptr;
    ScrollView* rowList = nullptr;
    Node* refreshLayer = nullptr;
    Label* refreshTimeLabel = nullptr;
    std::vector<CoinsCell*> coinsCells;
    bool isVideoPlaying = false;
};

}  // namespace Tarlow
