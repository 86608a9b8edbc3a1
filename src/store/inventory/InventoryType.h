#pragma once

#include <string>

#include "engine/base/Value.h"
#include "framework/Vocabulary.h"

namespace engine {
class Node;
}

namespace Tarlow {

/// The kind of a cosmetic item, and the index of its tab.
enum InventoryType : int {
    INVENTORY_TYPE_CARD_BACK,
    INVENTORY_TYPE_FRAME,
    INVENTORY_TYPE_AVATAR,
    INVENTORY_TYPE_EMOJI,
};

inline constexpr int kInventoryTypeCount = 4;

/// The words that go with a kind of item.
struct InventoryKind {
    /// In the service's list and in the configuration.
    const char* listKey;
    const char* tabTitle;
    const char* unlockMessage;
    // For analytics.
    const char* visitWord;
    const char* itemTag;
    const char* spendingTag;
};

const InventoryKind& kindOf(InventoryType type);

/// What names the picture of an item of the service's list: a card back's number, or the file of a frame or an avatar.
std::string imageOf(InventoryType type, const ValueMap& item);
/// The picture that `imageOf` named.
Node* itemPicture(InventoryType type, const std::string& image, float cardScale, float fileScale);

}  // namespace Tarlow
