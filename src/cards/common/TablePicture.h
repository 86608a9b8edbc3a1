#pragma once

#include "framework/ZLayouter.h"

namespace Tarlow {

/// Adds the card table and its shadow to a scene, at the element.
void addTablePicture(Node* scene, const ZLayer::LayoutData& element);

}  // namespace Tarlow
