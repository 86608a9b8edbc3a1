/*
 * Supplies the wording of a one-button dialog, while its large yellow headline is added separately
 * as the layout is built.
 */
#include "settings/account/PlayerRevoke.h"

namespace Tarlow {
namespace {

constexpr TextStyle kHeadline{.size = 35, .colour = {255, 255, 0}};
constexpr Vec2 kHeadlineShift{0, 90};

}  // namespace

Dialog::Content PlayerRevoke::describe() {
    return {.title = "Welcome Back",
            .message = "The account deletion process has been stopped. Enjoy playing \"Tarlow.\"",
            .messageStyle = {.size = 35},
            .messageShift = {0, -50},
            .resume = {"Okay"}};
}

Node* PlayerRevoke::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // The headline is placed relative to the "sure" element, 90 units higher, and the base class
    // still gets that element afterwards.
    if (element.is("Label", "sure"))
        add(label("Account Deletion Revoked", kHeadline), element.position + kHeadlineShift);
    return Dialog::CreateCustomLayoutObject(element);
}

}  // namespace Tarlow
