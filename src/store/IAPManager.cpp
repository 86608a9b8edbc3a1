#include "store/IAPManager.h"

#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "framework/NotYetBuilt.h"
#include "framework/ZSerialisationUtil.h"

using namespace engine;
using ZLayer::ZSerialisationUtil;

namespace {

void send(const ValueMap& command) { ZNative::native().iapCallFor(ZSerialisationUtil::getStringFromValueMap(command)); }

}  // namespace

IAPManager* IAPManager::iapObject = nullptr;

IAPManager* IAPManager::getInstance() { return singleton(iapObject); }

void IAPManager::init() { send({{"func", "init"}}); }

void IAPManager::connect() { send({{"func", "connect"}}); }

void IAPManager::purchaseThis(const std::string&, const std::string&, PurchaseCallback) {
    notYetBuilt("ServerManager");
}

void IAPManager::consumePendingPurchase(std::function<void()> done) {
    notYetBuilt("ServerManager");
    done();
}

void IAPManager::onIAPNativeResponse(const std::string& json) {
    const ValueMap answer = ZSerialisationUtil::getValueMapFromString(json);
    if (answer["func"].asString() == "connect") setIsIapInitialized(true);
}
