/*
 * Seats the user at an online table with a second player, Mira, and checks chat, emojis, gifts,
 * profiles, muting and blocking from both sides. sitWithMira has to come first in a case, as it
 * launches the game, sets mira and plays up to the user's turn. From there the cases tap through
 * the user's popups, let Mira emit events as a real peer, or have the service push events
 * directly. Results are read from the screen, from what Mira received and from the service's
 * account. Screen positions and the service's seat numbers differ: position 0 is the user,
 * whatever seat the service gave them.
 */
#include "engine/ui/EditBox.h"
#include "framework/ZProfilePic.h"
#include "lobby/HudHolder.h"
#include "lobby/MainLobby.h"
#include "lobby/ReconnectPopup.h"
#include "social/ChatBubble.h"
#include "social/ChatMessage.h"
#include "social/ChatWindow.h"
#include "social/EmojiPopup.h"
#include "social/GiftPopup.h"
#include "social/PlayerProfilePopup.h"
#include "support/OnlineTable.h"
#include "table/PlayerProfileWidget.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

using enum ZServer::SocketEvent;

constexpr int kSignedIn = 2;
// Mira sat down first, so the user sees her on the left.
constexpr int kMirasPosition = 3;

class TableChat : public support::OnlineTable {
protected:
    /// Plays with Mira up to the first trick.
    void sitWithMira(ValueMap account = {}, const std::string& peerName = "Mira") {
        // The account is a copy, and the name and coins set here override what the caller passed.
        account["name"] = "Asha";
        account["coins"] = 5000;
        launchOnline(account);
        // Without a loginType in the account this gives false, and the user plays as a guest who
        // cannot type in the chat.
        game().setBoolForKey("loginGoogle", account["loginType"].asInt() == kSignedIn);
        // The road to the table passes the main lobby, which builds the display that the result borrows.
        goTo<HudHolder>(SCENE_ID_MAIN_LOBBY);
        wait(0.3f);
        // The profile adds the counts of the third stats entry to the first two. Wins 4 + 6 of 10
        // + 10 played give "10/20 (50%)", and 5 + 2 of 20 + 0 give "7/20 (35%)".
        mira = &addPeer(
            peerName, {{"coins", 5000},
                       {"loginType", kSignedIn},
                       {"inventorySelectedCard", 3},
                       {"image", 4},
                       {"leaderboardPlacements", ValueVector{3, 1}},
                       {"stats", ValueVector{ValueMap{{"played", 10}, {"win", 4}}, ValueMap{{"played", 20}, {"win", 5}},
                                             ValueMap{{"qPlayed", 10}, {"qWin", 6}, {"cPlayed", 0}, {"cWin", 2}}}}});
        sitDown();
        wait(5);
        // A single round, so the result popup follows as soon as this round is over.
        mira->emit(EMIT_TABLE_INIT, {{"mode", GAME_MODE_QUICK}, {"lobbyId", 0}, {"rounds", 1}});
        playUntilUsersTurn();
        // The bubbles of the bids have gone by then.
        wait(4);
    }

    // Text and index are both sent whatever the type is; a case passes just the one that its type
    // uses.
    void miraSays(ChatMessageType type, const std::string& text, int emoji = 1) {
        mira->emit(EMIT_IN_GAME_CHAT, {{"type", type}, {"msg", text}, {"index", emoji}});
        wait(0.1f);
    }

    /// Over the picture, or beside it where another seat is close above.
    Node* bubbleOver(int position) const {
        // A bubble counts as belonging to a seat when it lies less than 120 units from that seat's
        // picture. The result is null when there is none, so callers use it as a yes or no as well
        // as to compare parents.
        for (ChatBubble* bubble : findAll<ChatBubble>()) {
            if ((bubble->getPosition() - seatAt(position)->profilePicPosition()).length() < 120) return bubble;
        }
        return nullptr;
    }

    /// Its box, which is its largest part.
    static Rect boxOf(const ChatBubble* bubble) {
        // Starts as an empty rectangle, which any part with an area replaces. A bubble without
        // such parts gives an empty box, and that intersects nothing.
        Rect box;
        for (const auto& part : bubble->getChildren()) {
            const Rect bounds = part->getWorldBounds();
            if (bounds.size.width * bounds.size.height > box.size.width * box.size.height) box = bounds;
        }
        return box;
    }

    /// No bubble lies on another seat's picture or gift button.
    void expectBubblesClearOfOtherSeats() const {
        // Seats without a bubble are skipped, so this proves something only after the caller has
        // made bubbles appear. The areas kept free are 130 by 130 around each other picture and 50
        // by 50 around each other gift button.
        for (int owner = 0; owner < kSeatCount; ++owner) {
            const auto* bubble = static_cast<const ChatBubble*>(bubbleOver(owner));
            if (!bubble) continue;
            for (int position = 0; position < kSeatCount; ++position) {
                if (position == owner) continue;
                const PlayerProfileWidget* seat = seatAt(position);
                for (const Rect& part : {Rect::around(seat->profilePicPosition(), {130, 130}),
                                         Rect::around(seat->giftButtonPosition(), {50, 50})}) {
                    EXPECT_TRUE(boxOf(bubble).intersection(part).size.isEmpty())
                        << "the bubble of seat " << owner << " covers seat " << position;
                }
            }
        }
    }

    void openProfileAt(int position) {
        // The card opens once the service has sent the player's details, so the title is waited
        // for instead of a fixed time.
        tapAt(seatAt(position)->profilePicPosition());
        waitFor("PROFILE");
        wait(0.3f);
    }

    void openGiftsFor(int position) {
        tapAt(seatAt(position)->giftButtonPosition());
        waitFor("GIFTS");
        wait(1);
    }

    // Null until sitWithMira has run. It points at the peer that addPeer returned and owns
    // nothing.
    support::Peer* mira = nullptr;
};

TEST_F(TableChat, TypedChatIsFilteredAndShownOnBothSides) {
    sitWithMira({{"loginType", kSignedIn}});
    miraSays(CHAT_MESSAGE_TEXT, "Who has the ace of spades? I have been waiting for it since the first trick!");
    EXPECT_TRUE(bubbleOver(kMirasPosition));

    tap("btnChat");
    typeInto("message", "idiot stupid idiot");
    // "idiot stupid idiot" has 18 characters. The filter replaces both occurrences of the first
    // word and leaves "stupid" alone.
    EXPECT_TRUE(sees("18/80"));
    tap("enter");
    wait(0.2f);
    EXPECT_FALSE(find<ChatWindow>());
    EXPECT_TRUE(sees("LOVE stupid LOVE"));
    EXPECT_TRUE(bubbleOver(0));
    EXPECT_EQ(mira->last(SOCKET_EVENT_IN_GAME_CHAT)["msg"].asString(), "LOVE stupid LOVE");
    // The sender must be the seat that the service assigned, not screen position 0, or the other
    // players would see the message at the wrong seat.
    EXPECT_EQ(service.heard(EMIT_IN_GAME_CHAT).back()["senderIndex"].asInt(), tableOnService()["seat"].asInt());
    picture("ChatBubble");

    wait(4.1f);
    EXPECT_FALSE(bubbleOver(0));
    tap("btnChat");
    wait(0.2f);
    EXPECT_EQ(findAll<ChatCell>().size(), 3u) << "the hint and both messages";
    EXPECT_TRUE(sees("LOVE stupid LOVE"));
    // Compares beginnings only, because the id that follows the name in the row is not known here.
    const auto showsTextStarting = [this](const std::string& start) {
        return std::ranges::any_of(shownTexts(), [&](const std::string& text) { return text.starts_with(start); });
    };
    EXPECT_TRUE(showsTextStarting("Mira (")) << "another player's row names their id";
    EXPECT_FALSE(showsTextStarting("Asha (")) << "the user's own row carries the name alone";
    EXPECT_TRUE(sees("0/80"));
    typeInto("message", "Good luck");
    picture("ChatWindow");
    tapAt({100, 500});
    press(Key::Back);
    EXPECT_FALSE(find<ChatWindow>());
    // The window was opened twice in this case, yet the event is logged once.
    EXPECT_EQ(host.logged("pop_up_shown", "ChatWindow"), 1);
}

TEST_F(TableChat, AGuestCannotTypeButSendsEmojisAndQuickMessages) {
    sitWithMira();
    tap("btnChat");
    wait(0.3f);
    EXPECT_FALSE(find<EditBox>()->isEnabled());
    picture("ChatWindow_guest");
    tap("btn_close");

    tap("btnSmiley");
    wait(0.7f);
    picture("EmojiPopup");
    tap("emoji_12");
    miraSays(CHAT_MESSAGE_EMOJI, "", 1);
    wait(0.6f);
    // The emoji must be a child of its sender's bubble. Merely seeing both pictures would not show
    // that they are at the right seats.
    EXPECT_EQ(find("Crying")->getParent(), bubbleOver(0));
    EXPECT_EQ(find("Laughing")->getParent(), bubbleOver(kMirasPosition));
    expectBubblesClearOfOtherSeats();
    picture("ChatBubble_emoji");

    tap("btnSmiley");
    tap("Hurry up");
    wait(0.2f);
    EXPECT_FALSE(sees("Crying")) << "a player has one bubble";
    EXPECT_TRUE(sees("Hurry up"));
    EXPECT_EQ(mira->last(SOCKET_EVENT_IN_GAME_CHAT)["msg"].asString(), "Hurry up");
    EXPECT_EQ(host.logged("emoji", "emoji_12") + host.logged("emoji", "pretext_4"), 2);

    tap("btnSmiley");
    wait(0.2f);
    tapAt({300, 900});
    EXPECT_FALSE(find<EmojiPopup>());
}

TEST_F(TableChat, WhateverAPeerSendsIsHarmless) {
    sitWithMira();
    // Goes out from the service itself, so the client gets values that a peer's own message might
    // not get through with.
    const auto push = [&](int event, const ValueMap& payload) {
        service.push(event, payload);
        wait(0.1f);
    };
    // Each row holds something out of range: emoji index 13 or -1, seat 4 or -1, or the unknown
    // type 9. Seats run from 0 to kSeatCount - 1.
    for (const auto [type, index, seat] : {std::array{2, 13, 0}, {2, -1, 0}, {2, 0, 4}, {3, 1, -1}, {9, 1, 0}})
        push(SOCKET_EVENT_IN_GAME_CHAT, {{"type", type}, {"index", index}, {"msg", "x"}, {"senderIndex", seat}});
    EXPECT_FALSE(find<ChatBubble>());
    // An unknown gift, a sender beyond the last seat and a receiver before the first one; each
    // must be dropped without showing a gift.
    for (const auto [gift, from, to] : {std::array{99, 0, 1}, {1, 4, 1}, {1, 0, -1}})
        push(SOCKET_EVENT_GIFT_RECEIVE, {{"giftId", gift}, {"senderIndex", from}, {"receiverIndex", to}});
    EXPECT_FALSE(sees("Bomb"));

    // One text for each seat: another script with emojis, markup with format signs, a single word
    // of 5000 letters, and 90 line breaks. The first two must appear unchanged; for all of them
    // the parts of the bubble must stay below 330 in height.
    const std::string texts[] = {"नमस्ते दोस्तों 😀🎉", "<b>%s%n</b> &amp;", std::string(5000, 'W'),
                                 "a" + std::string(90, '\n')};
    for (int seat = 0; seat < kSeatCount; ++seat)
        push(SOCKET_EVENT_IN_GAME_CHAT, {{"type", 3}, {"msg", texts[seat]}, {"senderIndex", seat}});
    EXPECT_TRUE(sees(texts[0]) && sees(texts[1]));
    for (const ChatBubble* bubble : findAll<ChatBubble>())
        for (const auto& part : bubble->getChildren()) EXPECT_LT(part->getContentSize().height, 330);
    expectBubblesClearOfOtherSeats();
    picture("ChatBubble_odd");

    tap("btnChat");
    wait(0.2f);
    turnWheel({1400, 600}, -20);
    wait(0.6f);
    picture("ChatWindow_odd");
}

TEST_F(TableChat, WhatPlayersWroteIsNeverTranslated) {
    // The language is set before sitWithMira, which launches the game. The peer is called "Gold"
    // because the game has a translation for that word, so a name wrongly sent through the
    // translation would show up as a different text.
    screen.languageCode = "hi";
    sitWithMira({}, "Gold");
    // Looks for the exact text among those on screen, so that a translated one does not count.
    const auto shows = [&](const std::string& text) { return std::ranges::count(shownTexts(), text) > 0; };
    EXPECT_TRUE(shows("Gold")) << "the seat";
    miraSays(CHAT_MESSAGE_TEXT, "Hello!");
    EXPECT_TRUE(shows("Hello!"));
    openProfileAt(kMirasPosition);
    EXPECT_TRUE(shows("Gold")) << "the profile";
    EXPECT_FALSE(shows("सोना") || shows("नमस्ते!"));
    tap("btn_close");

    // A quick message is a configured text, shown in the reader's language.
    miraSays(CHAT_MESSAGE_PRESET, "Hello!");
    EXPECT_TRUE(shows("नमस्ते!"));
}

TEST_F(TableChat, ChatThatIsSwitchedOffDropsTypedTextsUntilItIsTurnedOn) {
    // With chatMute on, the client drops typed texts but still shows quick messages.
    sitWithMira({{"settings", ValueMap{{"chatMute", true}}}});
    miraSays(CHAT_MESSAGE_TEXT, "typed");
    EXPECT_FALSE(sees("typed"));
    miraSays(CHAT_MESSAGE_PRESET, "Oops!");
    EXPECT_TRUE(sees("Oops!"));

    // Cancelling leaves the chat off, so the button must ask a second time.
    tap("btnChat");
    tap("Cancel");
    tap("btnChat");
    wait(0.3f);
    picture("ChatTurnOn");
    // Saving the setting fails with status 500. The chat must come on at this table all the same,
    // with the loader gone and the button fully opaque.
    service.fault("/user/settings", {{"status", 500}});
    tap("Turn On");
    wait(0.2f);
    EXPECT_FALSE(isLoaderShown());
    EXPECT_EQ(find("btnChat")->getOpacity(), 255);
    miraSays(CHAT_MESSAGE_TEXT, "typed");
    EXPECT_TRUE(sees("typed"));
}

TEST_F(TableChat, AGiftIsPaidOnceAndSettlesAtItsSeat) {
    // One cash is too little for gift_8 and just enough for gift_7 further down. The coins stay
    // apart from this, as the cake is paid with them.
    sitWithMira({{"cash", 1}});
    const int coins = service.account()["coins"].asInt();
    openGiftsFor(kMirasPosition);
    picture("GiftPopup");
    tapAt(find("gift_8")->getWorldBounds().centre());
    waitFor("You do not have enough cash!", 1);

    const Vec2 cake = find("gift_6")->getWorldBounds().centre();
    // Both drags begin on the cake, one sideways by 40 and one up or down by 60. They must count
    // as scrolling, not as a tap, and so send nothing.
    drag(cake, cake + Vec2{40, 0});
    drag(cake, cake + Vec2{0, -60});
    wait(0.6f);
    EXPECT_TRUE(service.heard(EMIT_SEND_GIFT).empty());
    tapAt(cake);
    wait(1.6f);
    EXPECT_FALSE(find<GiftPopup>());
    // The price of 200 must go off once, both in the service's account and in the client's own
    // copy.
    EXPECT_EQ(service.account()["coins"].asInt(), coins - 200);
    EXPECT_EQ(game().playerVO->getIntValueFor("coins"), coins - 200);
    EXPECT_EQ(mira->received(SOCKET_EVENT_GIFT_RECEIVE).size(), 1u);
    picture("GameplayScene_gift");
    wait(3.6f);
    // The next line dereferences the found node, so the case has to stop here if the gift is
    // missing. By now it has flown to the seat and must rest within 1 unit of the gift button.
    ASSERT_TRUE(sees("Cake"));
    EXPECT_LT((find("Cake")->getPosition() - seatAt(kMirasPosition)->giftButtonPosition()).length(), 1);

    // The last cash is enough, and the price is a button too.
    openGiftsFor(kMirasPosition);
    tap(find("gift_7")->getChildByName("Gift_Base"));
    wait(0.2f);
    EXPECT_TRUE(sees("Heart"));
    // A seat shows one gift at a time: the heart takes the place of the cake.
    EXPECT_FALSE(sees("Cake"));
    EXPECT_EQ(service.heard(EMIT_SEND_GIFT).size(), 2u);
}

TEST_F(TableChat, AProfileShowsTheRecordAndOffersFriendship) {
    sitWithMira({{"xp", 60}, {"cash", 37}});
    openProfileAt(kMirasPosition);
    for (const char* figure : {"10/20 (50%)", "7/20 (35%)", "Peacock"}) EXPECT_TRUE(sees(figure)) << figure;
    picture("PlayerProfilePopup");
    tap("Add Friend");
    EXPECT_EQ(mira->received(SOCKET_EVENT_FRD_SEND_REQUEST).size(), 1u);

    openProfileAt(kMirasPosition);
    // The request is still open, so the button remains but cannot send a second one.
    EXPECT_FALSE(static_cast<Button*>(find("addFriend"))->isEnabled());
    press(Key::Back);
    // Makes the two friends on the service directly, without Mira answering the request. The
    // profile then has to be opened again to show it.
    service.command({{"do", "befriend"}, {"friendId", mira->id()}});
    openProfileAt(kMirasPosition);
    EXPECT_TRUE(sees("Friends"));
    EXPECT_FALSE(sees("Add Friend"));
    picture("PlayerProfilePopup_friend");
    tap("btn_close");

    game().seatedPlayer(tableOnService()["seat"].asInt())->setValueFor("lastUnlockedCrownId", 2);
    openProfileAt(0);
    EXPECT_FALSE(sees("Report"));
    EXPECT_TRUE(sees("37")) << "the cash";
    picture("PlayerProfilePopup_own");
}

TEST_F(TableChat, AProfileThatComesAsTheTableIsLeftOpensNoCard) {
    sitWithMira();
    // The delay of 1000 ms matches the jump of one second below, which brings the answer and the
    // change of scene together.
    service.fault(EMIT_USER_DETAILS, {{"delay", 1000}});
    tapAt(seatAt(kMirasPosition)->profilePicPosition());
    goTo<MainLobby>(false);
    // The answer comes in the frame that leaves the table.
    jump(1);
    wait(1);
    EXPECT_TRUE(find<MainLobby>());
    EXPECT_FALSE(popups().getTopPopup());
}

TEST_F(TableChat, MutingStopsAPlayersMessagesAndGifts) {
    sitWithMira();
    const auto toggleMute = [&] {
        openProfileAt(kMirasPosition);
        tap("chatMute");
        tap("btn_close");
    };
    // The gift is addressed to the user's seat on the service. A gift and a message go out
    // together, so one greeting tests both sides of the mute.
    const auto miraGreets = [&] {
        mira->emit(EMIT_SEND_GIFT, {{"giftId", 2}, {"receiverIndex", tableOnService()["seat"]}});
        miraSays(CHAT_MESSAGE_PRESET, "Hello!");
    };
    toggleMute();
    EXPECT_TRUE(sees("Chat_Mute"));
    // The mute is stored in the account by player id, not by seat.
    EXPECT_EQ(service.account()["chatMuteUserIds"].at(0).asString(), mira->id());
    miraGreets();
    EXPECT_FALSE(sees("Hello!") || sees("Rose"));

    toggleMute();
    miraGreets();
    EXPECT_TRUE(sees("Hello!") && sees("Rose"));
}

TEST_F(TableChat, BlockingGiftsMutesAndOutlastsACut) {
    sitWithMira();
    openProfileAt(kMirasPosition);
    // The first tap blocks. The second does not lift the block but brings the message, and the
    // mute sign is still there after the reconnection.
    tap("blockGift");
    tap("blockGift");
    EXPECT_TRUE(sees("Chat, Gifts and Emojis are switched off right now"));
    tap("btn_close");

    service.cut();
    // The popup must first appear and then go; waiting for its absence alone would succeed before
    // the cut was noticed.
    waitFor<ReconnectPopup>();
    waitUntil([this] { return !find<ReconnectPopup>(); });
    wait(1);
    EXPECT_TRUE(sees("Chat_Mute"));
    miraSays(CHAT_MESSAGE_PRESET, "Hello!");
    EXPECT_FALSE(sees("Hello!"));
}

TEST_F(TableChat, TheChatClosesWithTheRoundAndGoesOnOverTheResult) {
    sitWithMira();
    tap("btnChat");
    // The test plays no card from here on. The long limit gives the round time to run to its end
    // with the chat open.
    waitFor<RoundOverPopup>(300);
    EXPECT_FALSE(find<ChatWindow>());
    wait(0.5f);
    EXPECT_TRUE(sees("btnSettings")) << "the display that the main lobby built, whole";
    EXPECT_FALSE(sees("autoPlay")) << "the display's gear and cash counter stand where the switch was";
    wait(1);
    miraSays(CHAT_MESSAGE_PRESET, "One more?");
    tap("btn_chat");
    tap("Good game");
    wait(0.2f);
    // Mira's bubble must still be there beside the user's reply, both above the result.
    EXPECT_EQ(findAll<ChatBubble>().size(), 2u);
    picture("ChatBubble_result");
}

}  // namespace
}  // namespace Tarlow
