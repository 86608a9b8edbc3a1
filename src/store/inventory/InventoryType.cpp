/*
 * Holds the fixed words for each kind of item and turns an item into a picture in two steps.
 * imageOf gives a string that names the picture, and itemPicture, given the same type, makes a
 * node from it.
 */
#include "store/inventory/InventoryType.h"

#include "core/GameController.h"
#include "core/screen/Builders.h"
#include "core/screen/DeckPicture.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

// The rows stand in the order of InventoryType, because kindOf uses the type as an index without a
// check. A new type needs its row at the same position.
constexpr InventoryKind kKinds[kInventoryTypeCount] = {
    {"cards", "Card Backs", "You can now use this card back during gameplay.", "Card", "Card_", "cards_"},
    {"profileFrames", "Frames", "You can now use this frame for your profile.", "Frames", "Frame_", "frames_"},
    {"avatar", "Avatars", "You can now use this avatar for your profile.", "Avatar", "Avatar_", "avatars_"},
    {"emoji", "Emojis", "You can now express yourself using these in the game.", "Emoji", "Emoji_", "emojis_"},
};

}  // namespace

const InventoryKind& kindOf(InventoryType type) { return kKinds[type]; }

std::string imageOf(InventoryType type, const ValueMap& item) {
    switch (type) {
        // Only a number, not a file: "7" becomes the deck picture "Card_7" in itemPicture.
        case INVENTORY_TYPE_CARD_BACK: return item["inventoryNumber"].asString();
        case INVENTORY_TYPE_FRAME: return game().getFrameFilePath(item["slug"].asString());
        case INVENTORY_TYPE_AVATAR: return game().getAvatarFilePath(item["slug"].asString());
        default: return "";
    }
}

Node* itemPicture(InventoryType type, const std::string& image, float cardScale, float fileScale) {
    if (type != INVENTORY_TYPE_CARD_BACK) return scaled(Sprite::fromFile(image), fileScale);
    return scaled(deckPicture("Card_" + image), cardScale);
}

}  // namespace Tarlow
