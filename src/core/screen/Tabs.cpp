/*
 * Keeps a set of tab buttons and their panels in step with one selected index. Adding either one
 * applies the current selection again, so a screen may build them in whatever order its layout
 * gives.
 */
#include "core/screen/Tabs.h"

namespace Tarlow {
namespace {

ZLayer::ZButton* tabButton(Size size, ZLayer::ZButton::Callback onClick) {
    ZLayer::ZButton* button = ZLayer::ZButton::createZButton("Common", "tab1", std::move(onClick));
    if (!size.isEmpty()) {
        button->setNineSlice();
        button->setContentSize(size);
    }
    return button;
}

}  // namespace

int Tabs::indexOf(const ZLayer::LayoutData& element) {
    // Names count from 1, so "tab3" gives 2. A name without a digit gives -1.
    return ZLayer::ZLayouter::getIndexFromLayoutNameString(element.name) - 1;
}

ZLayer::ZButton* Tabs::makeButton(const ZLayer::LayoutData& element, std::function<void(int tab)> onTap) {
    const int tab = indexOf(element);
    tabs[tab].button = tabButton(element.size, [tab, onTap = std::move(onTap)](ZLayer::ZButton*) { onTap(tab); });
    select(currentTab);
    return button(tab);
}

void Tabs::setPanel(int tab, Node* panel) {
    tabs[tab].panel = panel;
    select(currentTab);
}

void Tabs::select(int tab) {
    currentTab = tab;
    for (const auto& [index, each] : tabs) {
        // The pointers are weak, so a node that is gone is skipped. `select` works with only a
        // button or only a panel set.
        if (each.button) each.button->setBright(index != tab);
        if (each.panel) each.panel->setVisible(index == tab);
    }
}

ZLayer::ZButton* Tabs::button(int tab) const {
    const auto found = tabs.find(tab);
    return found == tabs.end() ? nullptr : found->second.button.get();
}

ZLayer::ZButton* headingTab(const ZLayer::LayoutData& element) {
    ZLayer::ZButton* tab = tabButton(element.size, nullptr);
    tab->setBright(false);
    return tab;
}

}  // namespace Tarlow
