/*
 * Wraps each content in a row node and restacks all rows whenever one is added or the list is
 * emptied, which also resizes the scrolled area.
 */
#include "engine/ui/ListView.h"

namespace engine {

ListView::ListView(Size size, float gap, float leftInset)
    : ScrollView(size, Direction::Vertical), gap_(gap), leftInset_(leftInset) {}

void ListView::addRow(Node* content, Size size) {
    auto* row = make<Node>();
    row->setContentSize(size);
    row->setCascadeOpacity(true);
    content->setPosition(size.centre());
    row->addChild(content);
    addChild(row);
    stackRows();
}

void ListView::jumpToRow(int index) {
    if (index < 0 || index >= rowCount()) return;
    // The view's lower edge lies at the maximum offset less the current one, measured from the
    // bottom of the inner area.
    scrollTo(getMaxOffset() - getChildren()[index]->getPosition().y);
}

void ListView::removeAllChildren() {
    ScrollView::removeAllChildren();
    stackRows();
}

void ListView::stackRows() {
    // Starts one gap short, as n rows have n - 1 gaps: two rows of 40 with a gap of 10 need 90.
    float height = -gap_;
    for (const Node* row : getChildren()) height += row->getContentSize().height + gap_;
    setInnerHeight(height);

    float top = getInnerSize().height;
    for (Node* row : getChildren()) {
        row->setPosition({leftInset_, top - row->getContentSize().height});
        top = row->getPosition().y - gap_;
    }
}

}  // namespace engine
