/*
 * Runs the paid look at the cards still out, from the tap to the end of its time. A tap puts a
 * struck-out grid on the table with an offer over it; the server's answer removes the offer, marks
 * the cards and sets the end time, from which both the ring and the grid's removal are worked out.
 * The views are found by name among the parent's children, so the counter must be on the table,
 * with its button, ring and label built, before the round methods are called.
 */
#include "table/remaining/RemainingCardsCounter.h"

#include "core/screen/Buttons.h"
#include "engine/base/Strings.h"
#include "server/ServerTypes.h"
#include "table/InGameScoreBoard.h"
#include "table/remaining/RemainingCards.h"
#include "table/remaining/RemainingCardsBuy.h"

namespace Tarlow {
namespace {

using Player = PlayerDetailVO;

constexpr const char* kCards = "remainingCards";
constexpr Vec2 kRingRise{0, 4};
constexpr float kGapToButton = 10;
/// A new grid has built itself by then.
constexpr float kRevealDelay = 0.15f;
constexpr TextStyle kCount{.size = 26};

constexpr int kClassicRounds = 5;
/// Analytics number a purchase as if a round had this many, whatever is configured.
constexpr int kReportedLooks = 5;

}  // namespace

RemainingCardsCounter::RemainingCardsCounter(int gameMode, int rounds) : gameMode(gameMode), rounds(rounds) {
    setVisible(false);
}

Node* RemainingCardsCounter::buildPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "btn_remainingCards")) {
        button = ZLayer::ZButton::createSpriteZButton(element.folder, element.name,
                                                      [this](ZLayer::ZButton*) { HD_onRemainingCardBtnClick(); });
        button->setName("remainingCards");
        remainingCardsTimer =
            addTo(button, countdownRing("Common/Timer_back.png"), button->getContentSize().centre() + kRingRise);
        remainingCardsTimer->setPercentage(0);
        return addTo(this, button, element);
    }
    if (element.is("Rect", "remainingCardCounter")) return addTo(this, sprite(element), element.position);
    if (element.is("Label", "remainingCardCounter"))
        return remainingCardsCounterLabel = addTo(this, label("0", kCount.within(element.size)), element);
    return nullptr;
}

void RemainingCardsCounter::startRound(int newRoundIndex) {
    roundIndex = newRoundIndex;
    setCountersRemaining(game().gameConfigVO->getVO()["remainingCardsInfoValues"].asVector().size());
}

void RemainingCardsCounter::endRound() {
    RemainingCards::closeIn(getParent());
    // An end time of 0 is long past, so runViewTime stops the ring's countdown and empties it.
    viewEndsAt = 0;
    runViewTime();
    setVisible(false);
}

void RemainingCardsCounter::setCountersRemaining(int count) {
    countersRemaining = std::max(count, 0);
    remainingCardsCounterLabel->setText(std::to_string(countersRemaining));
    // Used up, it still answers a tap.
    restyle(button, count > 0 ? "GameplayScene/btn_remainingCards.png" : "GameplayScene/btn_remainingCardsDisable.png",
            true);
}

bool RemainingCardsCounter::isViewOpen() const { return RemainingCards::shownIn(getParent()) != nullptr; }

void RemainingCardsCounter::updateTheRemainingCardsWidget(const ValueMap& data) {
    if (data.has(Player::kCardCountersRemaining)) setCountersRemaining(data[Player::kCardCountersRemaining].asInt());
    const int seconds = data[Player::kCardCounterExpiry].asInt();
    if (seconds <= 0) return RemainingCards::closeIn(getParent());

    // The offer has to go before runViewTime is called, which sets no removal time for a grid that
    // still has an offer on it.
    RemainingCardsBuy::closeIn(getParent());
    // After a purchase the grid is already there, under the offer. After a rejoin it is made here,
    // and stays hidden until its marks are set and its layout has had time to build.
    if (!isViewOpen()) {
        getParent()->addChild(hidden(make<RemainingCards>(RemainingCards::kSize)));
        placeViews();
    }
    RemainingCards* grid = RemainingCards::shownIn(getParent());
    for (const Value& cardId : data[kCards].asVector()) grid->updateRemainingCards(cardId.asInt(), true);
    runAfter(kRevealDelay, ifAlive(grid, [grid] { grid->setVisible(true); }));
    // The server sends a duration; kept as an end time, it lets runViewTime work out the rest
    // afresh whenever it is called.
    viewEndsAt = game().currentTimeMillis() + 1000.0 * seconds;
    runViewTime();
}

void RemainingCardsCounter::restore(const PlayerDetailVO& user, const Value& remainingCards) {
    setCountersRemaining(user.getIntValueFor(Player::kCardCountersRemaining));
    // The count is set in any case, but a look is reopened only if the button was made visible
    // before this call.
    if (!isVisible() || remainingCards.asVector().empty()) return;
    updateTheRemainingCardsWidget(
        {{Player::kCardCounterExpiry, user.getIntValueFor(Player::kCardCounterExpiry)}, {kCards, remainingCards}});
}

void RemainingCardsCounter::onCardThrown(int cardId) {
    if (RemainingCards* grid = RemainingCards::shownIn(getParent())) grid->updateRemainingCards(cardId, false);
}

void RemainingCardsCounter::runViewTime() {
    const float secondsLeft = std::max(viewEndsAt - game().currentTimeMillis(), 0.0) / 1000;
    // The answer has already lowered the count, so one is added to find the entry that was paid
    // for. With five entries, a look bought with 3 left leaves 2, and 2 + 1 leads to the third
    // entry again.
    const int secondsBought = RemainingCardsBuy::secondsOfLook(countersRemaining + 1);
    remainingCardsTimer->stopAllActions();
    // With 5 seconds left of 20 the ring starts at 25 percent. The check keeps a missing duration
    // from being a divisor of 0.
    remainingCardsTimer->setPercentage(secondsBought > 0 ? 100 * secondsLeft / secondsBought : 0);
    remainingCardsTimer->runAction(remainingCardsTimer->progressTo(secondsLeft, 0));

    RemainingCards* grid = RemainingCards::shownIn(getParent());
    // A grid under an offer is not paid for yet. Its time left would be 0, and it would close as
    // soon as it was opened.
    if (grid && !getParent()->getChildByName(RemainingCardsBuy::kNodeName)) grid->removeWidgetAfterDelay(secondsLeft);
}

void RemainingCardsCounter::placeViews() {
    // Measured from centre to centre: a button 80 wide gives 40 + 10 + 208 = 258.
    const float reach = button->getContentSize().width / 2 + kGapToButton + RemainingCards::kSize.width / 2;
    for (const char* name : {RemainingCards::kNodeName, RemainingCardsBuy::kNodeName}) {
        // The button's position can be used among the table's children only because the counter
        // lies at the table's origin.
        if (Node* view = getParent()->getChildByName(name)) view->setPosition(button->getPosition() + Vec2{reach, 0});
    }
}

void RemainingCardsCounter::HD_onRemainingCardBtnClick() {
    if (isViewOpen()) return;
    if (countersRemaining == 0) return game().createToastMsg("Limit reached for this round!");
    InGameScoreBoard::closeIn(getParent());
    getParent()->addChild(make<RemainingCards>(RemainingCards::kSize));
    getParent()->addChild(make<RemainingCardsBuy>(countersRemaining, RemainingCards::kSize,
                                                  ifAlive(this, &RemainingCardsCounter::logEventsForRemainingCards)));
    placeViews();
}

void RemainingCardsCounter::logEventsForRemainingCards() const {
    const bool isWithFriends = gameMode == GAME_MODE_FRIENDS;
    // In a game with friends the mode does not tell the length, so the number of rounds decides.
    const bool isClassic = isWithFriends ? rounds == kClassicRounds : gameMode == GAME_MODE_CLASSIC;
    const std::string length = isClassic ? formatted("classic_round_%d", roundIndex + 1) : "quick";
    // With friends, in the second of five rounds and with 4 looks left, the name is
    // "cash_remaining_cards_pwf_classic_round_2_2".
    game().logEvent("spend_virtual_currency",
                    formatted("cash_remaining_cards_%s%s_%d", isWithFriends ? "pwf_" : "", length.c_str(),
                              kReportedLooks + 1 - countersRemaining),
                    "spend");
}

}  // namespace Tarlow
