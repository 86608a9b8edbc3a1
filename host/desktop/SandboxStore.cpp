/*
 * Plays the part of a shop's billing: commands arrive by name, and the answers go back through the
 * ZNative functions. A purchase opens a sheet, and buying stores a receipt before the game hears
 * of it. The receipt is reported as pending until its token is consumed, so an interrupted
 * purchase can be completed in a later run.
 */
#include "desktop/SandboxStore.h"

#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "desktop/Overlay.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace ZNative;

namespace desktop {
namespace {

constexpr const char* kPurchases = "purchases";

/// The configured packs by product id.
ValueMap catalogue() {
    ValueMap packs;
    for (const auto& [name, list] : game().globalConfigVO->section(Tarlow::IAPPackVO::kSection).asMap()) {
        // If two lists hold the same product id, the pack read last wins.
        for (const Value& pack : list.asVector()) packs[pack["productId"].asString()] = pack;
    }
    return packs;
}

// Two decimals in each case: 99 becomes ₹99.00.
std::string priceOf(const Value& pack) { return formatted("₹%.2f", pack["price"].asDouble()); }

std::string contentsOf(const Value& pack) {
    std::string contents;
    for (const std::string currency : {"coins", "cash"}) {
        const int amount = pack[currency].asInt();
        // A currency the pack does not give is left out, and so is its plus sign: 500 coins and no
        // cash read as the coins alone.
        if (amount <= 0) continue;
        contents += (contents.empty() ? "" : " + ") + std::to_string(amount) + game().getLanguageString(" " + currency);
    }
    return contents;
}

void answerQuery() {
    std::map<std::string, std::string> prices;
    for (const auto& [productId, pack] : catalogue()) prices[productId] = priceOf(pack);
    answerPrices(prices, "INR");
}

}  // namespace

void SandboxStore::runCommand(const ValueMap& command) {
    const std::string func = command["func"].asString();
    if (func == "connect") answerBillingConnection(true);
    if (func == "query") answerQuery();
    if (func == "pending") answerPendingPurchases(unconsumed());
    if (func == "purchase") offer(command["productId"].asString());
    if (func == "consume") consume(command["purchaseToken"].asString());
}

void SandboxStore::offer(const std::string& productId) {
    // A copy, because the catalogue is a temporary that is gone after this line.
    const Value pack = catalogue()[productId];
    // A product outside the configuration fails at once, without a sheet.
    if (pack.isNull()) return answerPurchaseFailed();
    showSheet({"store",
               contentsOf(pack) + " · " + priceOf(pack),
               "No money is charged.",
               {{"Buy it", [this, productId] { sell(productId); }}, {"Fail", answerPurchaseFailed}},
               {"Cancel", answerPurchaseCancelled}});
}

void SandboxStore::sell(const std::string& productId) {
    // Each sale gets a token of its own, so two purchases of one product can be consumed
    // separately.
    const Receipt receipt{productId, "sandbox-token-" + uniqueName(), "sandbox-order-" + uniqueName()};
    ValueVector purchases = state_[kPurchases].asVector();
    purchases.emplace_back(toValueMap(receipt));
    // Comes before the answer: the game may consume the purchase while it handles it, and the
    // receipt must be there to be removed.
    state_.set(kPurchases, purchases);
    answerPurchasePaid(receipt);
}

void SandboxStore::consume(const std::string& purchaseToken) {
    ValueVector purchases = state_[kPurchases].asVector();
    // An unknown token removes nothing.
    std::erase_if(purchases, [&](const Value& each) { return each["purchaseToken"].asString() == purchaseToken; });
    state_.set(kPurchases, purchases);
}

std::vector<Receipt> SandboxStore::unconsumed() const {
    std::vector<Receipt> receipts;
    for (const Value& each : state_[kPurchases].asVector()) {
        receipts.push_back(
            {each["productId"].asString(), each["purchaseToken"].asString(), each["orderId"].asString()});
    }
    return receipts;
}

}  // namespace desktop
