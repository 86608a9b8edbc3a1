#pragma once

#include "framework/ZLayouter.h"

namespace Tarlow {

/// Adds the card table and its shadow to a scene, at the element.
void addTablePicture(Node* scene, const ZLayer::LayoutData& element);

/// A game is long, and the pictures of the menus weigh as much as its own: a table frees those that it does not show
/// once its layout is built. Not before, or it would read again at once what it shows and had already loaded.
void releaseMenuPictures();

}  // namespace Tarlow
