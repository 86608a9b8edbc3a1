#pragma once

#include "framework/Vocabulary.h"

namespace engine {
class ClipNode;
}

// What the store's popups ask of the lobby under them. A lobby that is not the current scene is left alone.
namespace Tarlow::lobbyCalls {

/// The backdrop of a full-screen popup: it covers the lobby but for the coin and cash counters.
ClipNode* coverAllButCounters();
void refreshSpecialPackIcon();
void openFreeCoins();
void openLuckySpin();

}  // namespace Tarlow::lobbyCalls
