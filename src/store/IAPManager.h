#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "server/ServerTypes.h"

/// The game's side of store billing. A purchase is consumed only once the service has verified it; one that is not
/// stays with the store and is verified at a later start. Main thread only.
class IAPManager {
public:
    enum IAPCode {
        IAP_CODE_CANCELLED = 0,
        IAP_CODE_SUCCESS = 1,
        IAP_CODE_FAILED = 2,
        IAP_CODE_INVALID_TRANSACTION = 3,
        IAP_CODE_DUPLICATE_TRANSACTION = 4,
    };

    struct IAPProduct {
        std::string productId;
        std::string price;
        std::string orderId;
        std::string purchaseToken;
    };

    using PurchaseCallback = std::function<void(IAPCode, const std::string& packType, const std::string& reply)>;

    static IAPManager* getInstance();

    void init();
    /// Once connected, it asks for the store's prices and for the purchases that were never consumed.
    void connect();
    /// Whether the host has answered `connect`, either way.
    bool getIsIapInitialized() const { return isIapInitialized; }

    /// The callback hears exactly one outcome; hand it over through `whileAlive`.
    void purchaseThis(const std::string& productId, const std::string& packType, PurchaseCallback callback);
    /// Credits the pending purchases, latest first, until one fails; one already credited is only consumed, and
    /// one whose receipt is refused is passed over and left with the store. Then it calls `done`, once.
    void consumePendingPurchase(std::function<void()> done);

    void onIAPNativeResponse(const std::string& json);

private:
    static IAPManager* iapObject;

    void setIsIapInitialized(bool initialized) { isIapInitialized = initialized; }
    void querySKU();
    void checkPendingPurchase();
    void consumeProduct(const std::string& purchaseToken);

    void onConnectAnswer(bool isConnected);
    void onProductRequestSuccess(const std::vector<IAPProduct>& products);
    void onPurchaseAnswer(const engine::ValueMap& answer);
    void onSuccess(const IAPProduct& purchase);
    void onCanceled();
    void onFailure();

    void afterVerify(ZServer::ErrorCode code, const std::string& reply);
    void afterVerifyPendingProduct(const IAPProduct& purchase, ZServer::ErrorCode code, const std::string& reply);

    /// Empty while no purchase is running.
    PurchaseCallback purchaseCallback;
    std::string purchasePackType;
    /// Paid for, and with the service for verification.
    std::optional<IAPProduct> currentPurchase;
    std::vector<IAPProduct> pendingPurchases;
    std::function<void()> pendingDoneCallback;
    bool isIapInitialized = false;
};
