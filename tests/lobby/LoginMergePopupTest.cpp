/*
 * Opens the merge popup in three modes above an opener and checks the JSON answer each one hands
 * back.
 */
#include "lobby/LoginMergePopup.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;

// Keeps the answers in order of arrival, so an extra one fails the test as surely as a missing
// one.
class Opener : public ZLayer::ZPopup {
public:
    Opener() : ZPopup(POPUP_ID_SETTINGS) {}
    void onDismissPopup(int, std::string data) override { answers.push_back(std::move(data)); }

    std::vector<std::string> answers;
};

using LoginMergePopupTest = support::GameTest;

TEST_F(LoginMergePopupTest, HandsItsAnswerToItsOpener) {
    launchEmpty();
    const Opener* opener = open<Opener>();

    open<LoginMergePopup>(LoginMergePopup::MODE_LINKED);
    picture("LoginMergePopup_Linked");
    EXPECT_FALSE(sees("Cancel"));
    // Back must not close this mode: an answer from it would come before "gotit". In the failed
    // mode Back counts as cancel.
    press(Key::Back);
    tap("Got it");

    open<LoginMergePopup>(LoginMergePopup::MODE_OTHER_ACCOUNT);
    picture("LoginMergePopup");
    tap("Continue");

    open<LoginMergePopup>(LoginMergePopup::MODE_LINK_FAILED);
    press(Key::Back);

    EXPECT_THAT(opener->answers, ElementsAre(R"({"gotit":1})", R"({"continue":1})", R"({"cancel":1})"));
    EXPECT_EQ(host.logged("pop_up_click", "LoginMergePopup"), 3);
}

}  // namespace
}  // namespace Tarlow
