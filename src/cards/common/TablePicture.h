#pragma once

#include <string>
#include <vector>

#include "framework/ZLayouter.h"

namespace Tarlow {

/// The sheets that every table shows and that stay loaded from the menus: a table keeps their pages as it makes room.
inline const std::vector<std::string> kTableSharedSheets{"Common/Common.plist", "Card/Card.plist"};

/// Adds the card table and its shadow to a scene, at the element.
void addTablePicture(Node* scene, const ZLayer::LayoutData& element);

}  // namespace Tarlow
