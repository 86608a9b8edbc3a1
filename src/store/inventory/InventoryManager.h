#pragma once

#include <deque>
#include <string>

#include "server/ServerTypes.h"
#include "store/inventory/InventoryItem.h"

namespace engine {
struct HttpResponse;
}

namespace TarlowInventory {

enum InventoryState : int {
    INVENTORY_STATE_AVATARS = 0,
    INVENTORY_STATE_CARDS = 1,
    INVENTORY_STATE_FRAMES = 2,
    INVENTORY_STATE_GIFTS = 4,
    INVENTORY_STATE_IDLE = 6,
    INVENTORY_STATE_READY = 7,
};

/// Brings the avatars, frames, deck and gifts that the configuration names into the writable folder: from the resources
/// where they carry them, else by one download after another. The hub's version map learns of a version only once its
/// files are there, so the packaged ones serve until then. Main thread only.
class InventoryManager {
public:
    /// The first call installs what the resources carry.
    static InventoryManager* getInstance();
    /// Copies a resource or a file to an absolute path, and tells whether that worked.
    static bool storeImage(const std::string& srcPath, const std::string& dstPath);

    /// Fetches whatever is missing. The callback, which replaces any earlier one, may run before this returns.
    void startWithInventory(ZServer::Callback callback);
    /// Whether every configured item is present; the inventory and the gifts open only then.
    bool isReady() const { return curState == INVENTORY_STATE_READY; }

    /// After a failure it stays at the kind that failed.
    InventoryState curState = INVENTORY_STATE_IDLE;

private:
    static InventoryManager* inventoryObj;

    static void initInventory();
    void startDownloadingRemainingAssets();
    void download(const InventoryItem& item);
    void onDownloaded(const InventoryItem& item, const engine::HttpResponse& response);
    void finish(ZServer::ErrorCode code) const;

    ZServer::Callback completionCallback;
    std::deque<InventoryItem> remainingItems;
    bool isDownloading = false;
};

}  // namespace TarlowInventory

namespace Tarlow {
inline TarlowInventory::InventoryManager& inventory() { return *TarlowInventory::InventoryManager::getInstance(); }
}  // namespace Tarlow
