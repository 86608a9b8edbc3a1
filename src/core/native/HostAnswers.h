#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

// The Facebook and billing answers, for hosts that are written in C++. Each is posted like any other callback.
namespace ZNative {

struct Account {
    std::string id;
    std::string name;
    std::string email;
    std::string token;
};

/// A purchase that has been paid for.
struct Receipt {
    std::string productId;
    std::string purchaseToken;
    std::string orderId;
};

engine::ValueMap toValueMap(const Receipt& receipt);

// A null account is a refusal.
void answerGoogleLogin(const Account* account);
/// `func` is "login" or "refresh".
void answerFacebookState(const std::string& func, const Account* account);
void answerFacebookProfile(const Account* account);

void answerBillingConnection(bool isConnected);
/// The price texts by product id.
void answerPrices(const std::map<std::string, std::string>& prices, const std::string& currencyCode);
void answerPendingPurchases(const std::vector<Receipt>& receipts);
void answerPurchasePaid(const Receipt& receipt);
void answerPurchaseCancelled();
void answerPurchaseFailed();

}  // namespace ZNative
