#pragma once

#include <string>
#include <vector>

#include "framework/ZLayouter.h"

namespace Tarlow {

/// The large pictures of a table, for its scene to load first: they take the longest to decode.
inline const std::vector<std::string> kTablePictures{"res/BG/gameBg.jpg", "res/BG/table.jpg", "res/BG/table_alpha.jpg",
                                                     "res/BG/table_shadow.png"};

/// Adds the card table and its shadow to a scene, at the element.
void addTablePicture(Node* scene, const ZLayer::LayoutData& element);

}  // namespace Tarlow
