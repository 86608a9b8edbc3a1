#pragma once

#include <optional>

#include "engine/base/Geometry.h"

// Everything that the core asks of the screens above it, so that no other file of the core includes one.
namespace Tarlow::screenCalls {

void showSplashScreen();
void showReconnectPopup();
void showNoInternetPopup();
void showDisconnectPopup();

/// Creates and fills the inventory manager, unless there is one.
void startInventory();

// These do nothing while their screen is not there.

void runLobbyPopupSequence();
void refreshLeaderboardStats();
void rotateTable(int orientation);

// The heads-up display. `isCoin` chooses between its coin and its cash counter.

void refreshHud();
void reanchorHud(int orientation);
void pulseHudCounter(bool isCoin);
void countHudCounter(bool isCoin, int from, int to);
std::optional<engine::Vec2> hudCounterPosition(bool isCoin);

}  // namespace Tarlow::screenCalls
