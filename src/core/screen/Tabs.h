#pragma once

#include <functional>
#include <map>

#include "framework/ZButton.h"
#include "framework/ZLayouter.h"

namespace Tarlow {

/// A screen's tabs, counted from 0, and the panels that go with them. The screen owns the nodes and keeps this as a
/// member. The selected tab's button is not bright, and its panel is the only one that shows.
class Tabs {
public:
    explicit Tabs(int selected = 0) : currentTab(selected) {}

    /// The tab that an element stands for: 0 for "tab1".
    static int indexOf(const ZLayer::LayoutData& element);

    /// The button of a "Tab" element, for the screen to add. A tap only tells `onTap`, which calls `select`.
    ZLayer::ZButton* makeButton(const ZLayer::LayoutData& element, std::function<void(int tab)> onTap);
    void setPanel(int tab, Node* panel);

    void select(int tab);
    int selected() const { return currentTab; }
    /// Null for a tab that has none.
    ZLayer::ZButton* button(int tab) const;

private:
    struct Tab {
        WeakPtr<ZLayer::ZButton> button;
        WeakPtr<Node> panel;
    };

    std::map<int, Tab> tabs;
    int currentTab;
};

/// A lone tab of the element's size, which looks selected and does nothing.
ZLayer::ZButton* headingTab(const ZLayer::LayoutData& element);

}  // namespace Tarlow
