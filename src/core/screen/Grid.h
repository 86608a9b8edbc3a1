#pragma once

#include "core/screen/Controls.h"

namespace Tarlow {

/// Makes the list tall enough for `count` cells and gives their centres, row by row from the top.
inline std::vector<Vec2> layOutGrid(ScrollView* list, int count, int columns, Size cellSize, float leftMargin = 0) {
    const int rows = (count + columns - 1) / columns;
    list->setInnerHeight(rows * cellSize.height);
    const float top = list->getInnerSize().height;
    std::vector<Vec2> centres;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        centres.push_back({leftMargin + (i % columns + 0.5f) * cellSize.width, top - (row + 0.5f) * cellSize.height});
    }
    return centres;
}

}  // namespace Tarlow
