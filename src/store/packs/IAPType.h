#pragma once

namespace Tarlow {

/// The kind of a pack, or of the message about its purchase. The first two are also the store's tabs.
enum IAPType : int {
    IAP_TYPE_COINS = 0,
    IAP_TYPE_CASH = 1,
    IAP_TYPE_STARTER_PACK = 3,
    IAP_TYPE_MESSAGE_ONLY = 4,
};

}  // namespace Tarlow
