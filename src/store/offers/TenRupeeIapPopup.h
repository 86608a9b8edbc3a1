#pragma once

#include "core/screen/Screen.h"
#include "store/IAPManager.h"

namespace Tarlow {

class Dealer;

/// The one-time special pack: coins, two avatars, a frame and a deck. A purchase is credited at once; the dealer thanks
/// the player, and the popup closes by itself.
class TenRupeeIapPopup : public GamePopup {
public:
    /// Whether the configuration's list of small packs holds one that this popup can show.
    static bool canOffer(const Value& packs);

    explicit TenRupeeIapPopup(const Value& packs);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildPicture(const ZLayer::LayoutData& element);
    Node* buildText(const ZLayer::LayoutData& element);
    /// The reward that an element is named after; null for another element.
    const Value& rewardOf(const ZLayer::LayoutData& element) const;

    void HD_onPurchaseBtnClick(ZLayer::ZButton*);
    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void setOffering(bool offering);

    void afterIAPVerify(IAPManager::IAPCode code, const std::string& packType, const std::string& serverReply);
    void onIAPSuccessfull();

    const ValueMap pack;
    bool isClosable = true;
    ZLayer::ZButton* purchaseButton = nullptr;
    ZLayer::ZButton* closeButton = nullptr;
    Dealer* dealer = nullptr;
    Node* successBackdrop = nullptr;
    Node* successText = nullptr;
};

}  // namespace Tarlow
