/*
 * Turns the host's results for logins and billing into calls of the game's native callbacks.
 * Facebook and billing answers are maps sent as JSON text, in which "func" names the request that
 * is answered; the Google login passes plain arguments instead. A null account stands for a login
 * or profile that could not be had.
 */
#include "core/native/HostAnswers.h"

#include "core/native/HostCallbacks.h"
#include "engine/io/Json.h"

using namespace engine;

namespace ZNative {
namespace {

void answerFacebook(const ValueMap& answer) { onFacebookNativeResponse(toJson(answer)); }
void answerBilling(const ValueMap& answer) { onIAPNativeResponse(toJson(answer)); }

}  // namespace

ValueMap toValueMap(const Receipt& receipt) {
    return {{"productId", receipt.productId}, {"purchaseToken", receipt.purchaseToken}, {"orderId", receipt.orderId}};
}

void answerGoogleLogin(const Account* account) {
    if (!account) return nativeGoogleLoginComplete(0, "", "", "");
    // The last argument is made from the id: "7" gives "code-7".
    nativeGoogleLoginComplete(1, account->id, account->token, "code-" + account->id);
}

// The caller supplies `func`, so one function can answer different requests about the login state.
void answerFacebookState(const std::string& func, const Account* account) {
    if (!account) return answerFacebook({{"func", func}, {"isLogin", false}});
    answerFacebook({{"func", func}, {"isLogin", true}, {"userID", account->id}, {"accessToken", account->token}});
}

// On success the profile is nested under "msg"; on an error "msg" is left out.
void answerFacebookProfile(const Account* account) {
    if (!account) return answerFacebook({{"func", "fetchProfile"}, {"isError", true}});
    const ValueMap profile{{"id", account->id}, {"name", account->name}, {"email", account->email}};
    answerFacebook({{"func", "fetchProfile"}, {"isError", false}, {"msg", profile}});
}

void answerBillingConnection(bool isConnected) { answerBilling({{"func", "connect"}, {"isConnect", isConnected}}); }

// The two lists hold JSON texts, not objects.

void answerPrices(const std::map<std::string, std::string>& prices, const std::string& currencyCode) {
    ValueVector products;
    for (const auto& [productId, price] : prices) {
        // Each product is made into JSON before it joins the list, so the receiver has to parse
        // every element once more after the answer itself. A plain map here would change that
        // format.
        products.emplace_back(
            toJson(ValueMap{{"productId", productId}, {"price", price}, {"price_currency_code", currencyCode}}));
    }
    answerBilling({{"func", "query"}, {"sku", products}});
}

// Without receipts an answer still goes out, with an empty list.
void answerPendingPurchases(const std::vector<Receipt>& receipts) {
    ValueVector purchases;
    for (const Receipt& receipt : receipts) purchases.emplace_back(toJson(toValueMap(receipt)));
    answerBilling({{"func", "pending"}, {"purchase", purchases}});
}

void answerPurchasePaid(const Receipt& receipt) {
    // The receipt's fields stand directly beside "func" here, not in a nested text as in the
    // pending list.
    ValueMap answer = toValueMap(receipt);
    answer["func"] = "purchase";
    answer["isSuccess"] = true;
    answerBilling(answer);
}

// The three outcomes of a purchase share one "func" and differ by their flag: "isSuccess",
// "isCancel" or "isFailure". The other two flags are absent, not false.
void answerPurchaseCancelled() { answerBilling({{"func", "purchase"}, {"isCancel", true}}); }

void answerPurchaseFailed() { answerBilling({{"func", "purchase"}, {"isFailure", true}}); }

}  // namespace ZNative
