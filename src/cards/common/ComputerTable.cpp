/*
 * Handles the layout elements that the computer tables share, adding nodes to the scene or noting
 * the hand's place in `hand`.
 */
#include "cards/common/ComputerTable.h"

#include "cards/common/TablePicture.h"
#include "core/screen/Builders.h"
#include "core/screen/Dealer.h"

namespace Tarlow {
namespace {

constexpr TextStyle kButtonCaption{.size = 40};

}  // namespace

Node* buildComputerTablePart(Node* scene, Hand& hand, const ZLayer::LayoutData& element) {
    if (element.is("Label", "chatBtnLbl")) return addTo(scene, label("CHAT", kButtonCaption), element);
    if (element.is("Label", "emojiBtnLbl")) return addTo(scene, label("EMOJI", kButtonCaption), element);
    // Adds no node; the hand reads this position when it lays out its cards, so it must be set
    // before the deal.
    if (element.is("Rect", "playerCards")) hand.playerCardsPos = element.position;
    if (element.is("Rect", "table")) {
        addTablePicture(scene, element);
        scene->addChild(Dealer::atTable());
    }
    return nullptr;
}

}  // namespace Tarlow
