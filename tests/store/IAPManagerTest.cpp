/*
 * Buys packs through a recording host that plays the store and a test service that verifies the
 * receipts. A purchase goes from the store to the verification, then to the caller's callback, and
 * is consumed last; whatever stays in host.unconsumed is still owed by the store. The cases break
 * this chain at different points and compare the outcomes, the remaining receipts and the account.
 * creditPendingPurchases repeats what a start of the game does with receipts left over.
 */
#include "core/native/HostAnswers.h"
#include "core/screen/Screen.h"
#include "store/IAPManager.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Answer = support::RecordingHost::Answer;
using enum IAPManager::IAPCode;

constexpr const char* kVerifyPath = "/iap_pack/verify_iap";
constexpr int kStartCoins = 100;

class IAPManagerTest : public support::OnlineTest {
protected:
    void SetUp() override { launchOnline({{"coins", kStartCoins}}); }

    static IAPManager& billing() { return *IAPManager::getInstance(); }
    // Reads the game's current packs on each call, so a value taken before the store's prices
    // arrive has to be kept by the caller.
    static Value pack(const char* list, int index = 0) { return game().iapPackVO->getVO()[list].at(index); }
    static std::string productId(const char* list, int index = 0) { return pack(list, index)["productId"].asString(); }

    // Records the outcome code alone and ignores the other arguments. The 0.2 seconds suffice for
    // an answer that is not delayed; for a delayed one, outcomes is still unchanged on return.
    void buy(const std::string& product) {
        billing().purchaseThis(product, "coinsPack",
                               [this](IAPManager::IAPCode code, auto&&...) { outcomes.push_back(code); });
        wait(0.2f);
    }

    /// What a start of the game does. Gives how often the road reported its end.
    int creditPendingPurchases() {
        // The counter lives only during this call, so the callback has to come within the waits
        // below. Callers expect exactly 1, also when nothing was pending or a step failed.
        int ends = 0;
        billing().connect();
        wait(0.2f);
        billing().consumePendingPurchase([&ends] { ++ends; });
        wait(0.5f);
        return ends;
    }

    std::vector<IAPManager::IAPCode> outcomes;
};

TEST_F(IAPManagerTest, TheStoresPricesReplaceTheConfiguredOnes) {
    // The store gives no price for this pack, so it must come out of the exchange unchanged.
    const Value unpriced = pack("coinsPack", 0);
    host.prices = {{productId("coinsPack", 1), "€1.99"}, {productId("starterPack"), "€0.99"}};

    // A refused connection must not hold up the start: the road still ends once, and connecting is
    // the one command the host receives.
    host.billingConnection = Answer::Fail;
    EXPECT_EQ(creditPendingPurchases(), 1);
    EXPECT_TRUE(billing().getIsIapInitialized());
    EXPECT_THAT(host.billingCommands, SizeIs(1));

    host.billingConnection = Answer::Accept;
    creditPendingPurchases();
    // Index 2 is the third command: the failed connection, the second connection, then the
    // question for the prices.
    EXPECT_THAT(host.billingCommands.at(2)["permStr"].asVector(), testing::Contains(Value(productId("cashPack"))));
    EXPECT_EQ(pack("coinsPack", 1)["displayPrice"].asString(), "€1.99");
    EXPECT_EQ(pack("starterPack")["displayPrice"].asString(), "€0.99");
    EXPECT_EQ(pack("coinsPack", 0), unpriced);
}

TEST_F(IAPManagerTest, AVerifiedPurchaseIsReportedAndThenConsumed) {
    billing().purchaseThis(productId("coinsPack"), "coinsPack", [this](auto code, auto& packType, auto& reply) {
        outcomes.push_back(code);
        EXPECT_EQ(packType, "coinsPack");
        EXPECT_THAT(reply, testing::HasSubstr("iapPackDetails"));
        // The receipt must still be with the store while the callback runs. Consumed any earlier,
        // a purchase could be lost if the game stopped before the report.
        EXPECT_THAT(host.unconsumed, SizeIs(1));
    });
    wait(0.2f);
    EXPECT_THAT(outcomes, ElementsAre(IAP_CODE_SUCCESS));
    EXPECT_THAT(host.unconsumed, IsEmpty());
    EXPECT_EQ(service.account()["coins"].asInt(), kStartCoins + pack("coinsPack")["coins"].asInt());
}

TEST_F(IAPManagerTest, EveryFailedVerificationHasOneOutcomeAndConsumesNothing) {
    const auto refusal = [](const char* message) {
        return ValueMap{{"status", 400}, {"body", ValueMap{{"message", message}}}};
    };
    // Two refusals have a code of their own. A wrong product, an unknown message, a server error
    // and a dropped connection all end as the general failure.
    const std::pair<ValueMap, IAPManager::IAPCode> cases[] = {
        {refusal("invalid_transaction"), IAP_CODE_INVALID_TRANSACTION},
        {refusal("duplicate_transaction"), IAP_CODE_DUPLICATE_TRANSACTION},
        {refusal("invalid_iap_productId"), IAP_CODE_FAILED},
        {refusal("something_new"), IAP_CODE_FAILED},
        {{{"status", 500}}, IAP_CODE_FAILED},
        {{{"drop", true}}, IAP_CODE_FAILED},
    };
    for (const auto& [fault, outcome] : cases) {
        outcomes.clear();
        service.fault(kVerifyPath, fault);
        buy(productId("coinsPack"));
        EXPECT_THAT(outcomes, ElementsAre(outcome));
    }
    // Six cases leave six receipts, for none of the failures may consume its purchase.
    EXPECT_THAT(host.unconsumed, SizeIs(std::size(cases)));
}

TEST_F(IAPManagerTest, StrayAnswersAndOverlappingPurchasesNeverAddOrLoseAnOutcome) {
    // No purchase is under way, so a paid answer from the store must not start a verification.
    ZNative::answerPurchasePaid({productId("coinsPack"), "sandbox-token-stray", "sandbox-order-stray"});
    wait(0.2f);
    EXPECT_THAT(service.heard(kVerifyPath), IsEmpty());

    // The first purchase gets no answer and fails when the second begins. The second is paid and
    // waits 2 seconds for its verification, so the third, for the cash pack, fails instead. The
    // cancellation meanwhile and the failure afterwards belong to no open purchase and add
    // nothing, which leaves two failures and then one success.
    host.purchase = Answer::Never;
    buy(productId("coinsPack"));
    host.purchase = Answer::Accept;
    service.fault(kVerifyPath, {{"delay", 2000}});
    buy(productId("coinsPack"));
    EXPECT_THAT(outcomes, ElementsAre(IAP_CODE_FAILED)) << "the unanswered one gives way";

    buy(productId("cashPack"));
    ZNative::answerPurchaseCancelled();
    wait(3);
    ZNative::answerPurchaseFailed();
    frames();
    EXPECT_THAT(outcomes, ElementsAre(IAP_CODE_FAILED, IAP_CODE_FAILED, IAP_CODE_SUCCESS)) << "the paid one does not";
}

TEST_F(IAPManagerTest, PendingPurchasesAreCreditedLatestFirstAndARefusedOneIsLeftWithTheStore) {
    // The list runs from oldest to newest and is worked through from its end: d and c are
    // credited, e and the forged one refused, and a is still reached behind them.
    host.unconsumed = {{productId("cashPack"), "sandbox-token-a", "sandbox-order-a"},
                       {productId("coinsPack"), "forged", "sandbox-order-b"},
                       {"unknown.product", "sandbox-token-e", "sandbox-order-e"},
                       {productId("smallPack"), "sandbox-token-c", "sandbox-order-c"},
                       {productId("coinsPack"), "sandbox-token-d", "sandbox-order-d"}};
    EXPECT_EQ(creditPendingPurchases(), 1);

    std::vector<std::string> left;
    for (const ZNative::Receipt& receipt : host.unconsumed) left.push_back(receipt.purchaseToken);
    EXPECT_THAT(left, ElementsAre("forged", "sandbox-token-e"));
    // Tokens d and c pay coins; the refused coins pack is not counted, though it names the same
    // product as d.
    const int paid = pack("coinsPack")["coins"].asInt() + pack("smallPack")["coins"].asInt();
    EXPECT_EQ(game().playerVO->getIntValueFor("coins"), kStartCoins + paid);
    EXPECT_EQ(game().playerVO->getIntValueFor("cash"), service.account()["cash"].asInt());
    EXPECT_GT(service.account()["cash"].asInt(), 0);
    EXPECT_TRUE(game().playerVO->getBoolValueFor("isSmallPackPurchased"));

    // Asked about again at the next start, they are still refused and still kept.
    EXPECT_EQ(creditPendingPurchases(), 1);
    EXPECT_THAT(host.unconsumed, SizeIs(2));
}

TEST_F(IAPManagerTest, APendingPurchaseThatCannotBeVerifiedEndsTheRoadAndKeepsTheOlderOnes) {
    host.unconsumed = {{productId("cashPack"), "sandbox-token-a", "sandbox-order-a"},
                       {productId("coinsPack"), "sandbox-token-b", "sandbox-order-b"}};
    // An error of the server says nothing about the receipt, unlike a refusal. The road therefore
    // stops at the newest one, asks once and keeps both for a later start.
    service.fault(kVerifyPath, {{"status", 500}});
    EXPECT_EQ(creditPendingPurchases(), 1);
    EXPECT_THAT(host.unconsumed, SizeIs(2));
    EXPECT_THAT(service.heard(kVerifyPath), SizeIs(1));
}

TEST_F(IAPManagerTest, APurchaseCreditedButNeverConsumedGivesWayToTheOlderOnes) {
    buy(productId("coinsPack"));
    // Stands for the receipt of the purchase just made, which the service has already credited. It
    // is put back as the newest, so it is met before the older one.
    const ZNative::Receipt credited = {productId("coinsPack"), "sandbox-token-1", "sandbox-order-1"};
    ASSERT_THAT(service.heard(kVerifyPath), SizeIs(1));
    // The game stopped between the service's answer and the consume command.
    host.unconsumed = {{productId("cashPack"), "sandbox-token-older", "sandbox-order-older"}, credited};

    // The first start consumes the credited receipt without paying it again and then credits the
    // cash pack. That makes 1 + 2 = 3 verifications, and the second start finds nothing left to
    // ask about.
    for (int start = 0; start < 2; ++start) EXPECT_EQ(creditPendingPurchases(), 1);
    EXPECT_THAT(host.unconsumed, IsEmpty());
    EXPECT_EQ(service.account()["coins"].asInt(), kStartCoins + pack("coinsPack")["coins"].asInt());
    EXPECT_EQ(game().playerVO->getIntValueFor("cash"), service.account()["cash"].asInt());
    EXPECT_THAT(service.heard(kVerifyPath), SizeIs(3));
}

TEST_F(IAPManagerTest, AGameStoppedBeforeItsVerificationIsCreditedAtTheNextStartOnce) {
    const int expected = kStartCoins + pack("coinsPack")["coins"].asInt();
    // No frame runs between this purchase and the launch, so the old callback must not be called
    // any more.
    billing().purchaseThis(productId("coinsPack"), "coinsPack", [](auto&&...) { ADD_FAILURE(); });

    // The first start credits the purchase; the second must find nothing to add. Only one
    // verification is sent in all, since the game stopped before its own went out.
    for (int start = 0; start < 2; ++start) {
        launch();
        wait(6);
        EXPECT_EQ(game().playerVO->getIntValueFor("coins"), expected);
        EXPECT_THAT(host.unconsumed, IsEmpty());
    }
    EXPECT_THAT(service.heard(kVerifyPath), SizeIs(1));
}

}  // namespace
}  // namespace Tarlow
