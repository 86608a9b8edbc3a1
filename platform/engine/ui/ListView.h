#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A vertical scroll view that stacks rows from the top, and sizes its inner area to them. Adding rows does not move
/// what the player is looking at.
class ListView : public ScrollView {
public:
    /// `gap` lies between two rows, and `leftInset` before each.
    explicit ListView(Size size, float gap = 0, float leftInset = 0);

    /// Appends a row of `size`, with `content` placed at its centre.
    void addRow(Node* content, Size size);
    int rowCount() const { return static_cast<int>(getChildren().size()); }
    /// Jumps so that the row is the lowest in view, as far as the ends allow. An unknown row is ignored.
    void jumpToRow(int index);
    void removeAllChildren() override;

private:
    void stackRows();

    float gap_;
    float leftInset_;
};

}  // namespace engine
