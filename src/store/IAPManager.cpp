#include "store/IAPManager.h"

#include <algorithm>
#include <string_view>

#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "core/data/PlayerDetailVO.h"
#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "framework/ZSerialisationUtil.h"
#include "server/Reply.h"
#include "server/ServerManager.h"
#include "store/packs/Purchase.h"

using namespace Tarlow;
using ZLayer::ZSerialisationUtil;
using ZServer::answer;

namespace {

constexpr const char* kPackLists[] = {IAPPackVO::kCoinsPack, IAPPackVO::kCashPack, IAPPackVO::kStarterPack,
                                      IAPPackVO::kSmallPack};

/// The service's refusals of a receipt itself, rather than of the request.
constexpr std::string_view kRefusedReceipts[] = {"invalid_transaction", "invalid_iap_productId"};

void send(const ValueMap& command) { native().iapCallFor(ZSerialisationUtil::getStringFromValueMap(command)); }

IAPManager::IAPProduct productOf(const ValueMap& fields) {
    return {fields["productId"].asString(), fields["price"].asString(), fields["orderId"].asString(),
            fields["purchaseToken"].asString()};
}

/// The host's lists hold JSON texts, not objects.
std::vector<IAPManager::IAPProduct> productsOf(const Value& list) {
    std::vector<IAPManager::IAPProduct> products;
    for (const Value& text : list.asVector()) {
        products.push_back(productOf(ZSerialisationUtil::getValueMapFromString(text.asString())));
    }
    return products;
}

void verify(const IAPManager::IAPProduct& purchase, const ZServer::Callback& callback) {
    server().verifyIAPProduct(purchase.productId, purchase.purchaseToken, purchase.orderId, callback);
}

IAPManager::IAPCode outcomeOf(ErrorCode code, const std::string& reply) {
    if (code == ERROR_CODE_OK) return IAPManager::IAP_CODE_SUCCESS;
    if (code != ERROR_CODE_UNAUTHORIZED) return IAPManager::IAP_CODE_FAILED;
    if (reply == "invalid_transaction") return IAPManager::IAP_CODE_INVALID_TRANSACTION;
    if (reply == "duplicate_transaction") return IAPManager::IAP_CODE_DUPLICATE_TRANSACTION;
    return IAPManager::IAP_CODE_FAILED;
}

/// The service sends the new totals.
void creditSilently(const Value& data) {
    PlayerDetailVO& player = *game().playerVO;
    for (const char* balance : {PlayerDetailVO::kCoins, PlayerDetailVO::kCash}) {
        if (data.has(balance)) player.setValueFor(balance, data[balance].asInt());
    }
    // The pack holds avatars and a frame, which only the profile lists.
    if (adoptSmallPackFlag(data)) server().getProfile();
}

}  // namespace

IAPManager* IAPManager::iapObject = nullptr;

IAPManager* IAPManager::getInstance() { return singleton(iapObject); }

void IAPManager::init() { send({{"func", "init"}}); }

void IAPManager::connect() { send({{"func", "connect"}}); }

void IAPManager::querySKU() {
    ValueVector itemKeys;
    for (const auto& [key, item] : game().globalConfigVO->section("sdkbox_config")["android"]["iap"]["items"].asMap()) {
        itemKeys.emplace_back(key);
    }
    send({{"func", "query"}, {"permStr", itemKeys}});
}

void IAPManager::checkPendingPurchase() { send({{"func", "pending"}}); }

void IAPManager::consumeProduct(const std::string& purchaseToken) {
    send({{"func", "consume"}, {"purchaseToken", purchaseToken}});
}

void IAPManager::purchaseThis(const std::string& productId, const std::string& packType, PurchaseCallback callback) {
    // Of two purchases at once one must fail, and never one that has been paid for.
    if (currentPurchase) return answer(callback, IAP_CODE_FAILED, "", "");
    onFailure();

    purchaseCallback = std::move(callback);
    purchasePackType = packType;
    send({{"func", "purchase"}, {"productId", productId}});
}

void IAPManager::consumePendingPurchase(std::function<void()> done) {
    if (pendingPurchases.empty()) return answer(done);
    pendingDoneCallback = std::move(done);
    const IAPProduct purchase = pendingPurchases.back();
    verify(purchase, std::bind_front(&IAPManager::afterVerifyPendingProduct, this, purchase));
}

// The host's answers.

void IAPManager::onIAPNativeResponse(const std::string& json) {
    const ValueMap answer = ZSerialisationUtil::getValueMapFromString(json);
    const std::string func = answer["func"].asString();
    if (func == "connect") onConnectAnswer(answer["isConnect"].asBool());
    if (func == "query") onProductRequestSuccess(productsOf(answer["sku"]));
    if (func == "purchase") onPurchaseAnswer(answer);
    if (func == "pending") {
        for (const IAPProduct& purchase : productsOf(answer["purchase"])) pendingPurchases.push_back(purchase);
    }
}

void IAPManager::onConnectAnswer(bool isConnected) {
    if (isConnected) {
        querySKU();
        checkPendingPurchase();
    }
    setIsIapInitialized(true);
}

void IAPManager::onProductRequestSuccess(const std::vector<IAPProduct>& products) {
    IAPPackVO& store = *game().iapPackVO;
    for (const char* list : kPackLists) {
        ValueVector packs = store.getVO()[list].asVector();
        for (Value& pack : packs) {
            for (const IAPProduct& product : products) {
                if (pack[IAPPackVO::kProductId].asString() != product.productId) continue;
                pack.editMap()[IAPPackVO::kDisplayPrice] = product.price;
            }
        }
        store.setValueFor(list, packs);
    }
}

void IAPManager::onPurchaseAnswer(const ValueMap& answer) {
    // A payment that no screen waits for stays with the store, which reports it as pending at the next start.
    if (!purchaseCallback || currentPurchase) return;
    if (answer["isSuccess"].asBool()) return onSuccess(productOf(answer));
    if (answer["isCancel"].asBool()) return onCanceled();
    if (answer["isFailure"].asBool()) onFailure();
}

void IAPManager::onSuccess(const IAPProduct& purchase) {
    currentPurchase = purchase;
    verify(purchase, std::bind_front(&IAPManager::afterVerify, this));
}

void IAPManager::onCanceled() { answer(std::exchange(purchaseCallback, nullptr), IAP_CODE_CANCELLED, "", ""); }

void IAPManager::onFailure() { answer(std::exchange(purchaseCallback, nullptr), IAP_CODE_FAILED, "", ""); }

// The service's answers.

void IAPManager::afterVerify(ErrorCode code, const std::string& reply) {
    const std::optional<IAPProduct> purchase = std::exchange(currentPurchase, std::nullopt);
    if (!purchase) return;
    answer(std::exchange(purchaseCallback, nullptr), outcomeOf(code, reply), std::exchange(purchasePackType, ""),
           reply);
    if (code == ERROR_CODE_OK) consumeProduct(purchase->purchaseToken);
}

void IAPManager::afterVerifyPendingProduct(const IAPProduct& purchase, ErrorCode code, const std::string& reply) {
    std::function<void()> done = std::exchange(pendingDoneCallback, nullptr);
    // A receipt the service already used was credited, but the game stopped before consuming it. Left with the
    // store, it would be refused at every start and hold back the older purchases behind it.
    const bool isCredited = outcomeOf(code, reply) == IAP_CODE_DUPLICATE_TRANSACTION;
    // One that the service refuses outright is not consumed: a payment must never go unless it was credited. It
    // stays with the store and is asked about again at the next start, but the older ones are not held back by it.
    const bool isRefused = code == ERROR_CODE_UNAUTHORIZED && std::ranges::count(kRefusedReceipts, reply) > 0;
    if (code != ERROR_CODE_OK && !isCredited && !isRefused) return answer(done);

    if (!isRefused) consumeProduct(purchase.purchaseToken);
    // By its token: the host may have reported it twice, or others since.
    std::erase_if(pendingPurchases,
                  [&](const IAPProduct& each) { return each.purchaseToken == purchase.purchaseToken; });
    if (code == ERROR_CODE_OK) creditSilently(dataOf(reply));
    consumePendingPurchase(std::move(done));
}
