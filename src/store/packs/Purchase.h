#pragma once

#include "framework/Vocabulary.h"
#include "store/IAPManager.h"
#include "store/packs/IAPType.h"

// The steps that every buy button has in common. A `pack` is an entry of the configuration.
namespace Tarlow {

/// What the service answered to a good receipt.
struct VerifiedPack {
    explicit VerifiedPack(const std::string& serverReply);

    /// The reply's whole "data".
    Value data;
    std::string productId;
    std::string type;
    int coins;
    int cash;
};

/// Raises the busy overlay, which the callback has to hide.
void startPurchase(const std::string& productId, const std::string& packType, IAPManager::PurchaseCallback callback);
void startPurchase(const ValueMap& pack, IAPManager::PurchaseCallback callback);

/// Tells analytics and install attribution.
void reportPurchase(const VerifiedPack& bought, const ValueMap& pack);

/// Its OK credits the amounts.
void showPurchaseSuccess(int coins, int cash, IAPType type, const Value& totals = {});
/// Shows nothing for an outcome that is no refusal of the receipt.
void showReceiptError(IAPManager::IAPCode code);

/// Takes over what the service's `data` says of the special pack, and tells whether it said anything.
bool adoptSmallPackFlag(const Value& data);

}  // namespace Tarlow
