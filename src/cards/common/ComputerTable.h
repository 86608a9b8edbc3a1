#pragma once

#include "cards/common/Hand.h"
#include "framework/ZLayouter.h"

namespace Tarlow {

/// What the tables against the computer build alike of their layout: the table with its dealer, the place of the
/// user's hand, and the captions under the chat and emoji buttons. Returns the caption that it adds, if any.
Node* buildComputerTablePart(Node* scene, Hand& hand, const ZLayer::LayoutData& element);

}  // namespace Tarlow
