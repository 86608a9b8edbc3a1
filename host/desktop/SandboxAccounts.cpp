/*
 * Lets the player pick one of a fixed set of people on a sheet and reports the choice to the game.
 * A Google choice is only reported, while a Facebook choice is also stored by its id. Later
 * Facebook commands rebuild the account from that id.
 */
#include "desktop/SandboxAccounts.h"

#include "core/native/HostAnswers.h"
#include "desktop/Overlay.h"

using namespace ZNative;

namespace desktop {
namespace {

constexpr const char* kFacebookLogin = "facebookLogin";

struct Person {
    /// Also names the picture.
    const char* handle;
    const char* name;
};

constexpr Person kPeople[] = {{"asha", "Asha Verma"}, {"ravi", "Ravi Kumar"}, {"meera", "Meera Shah"}};

Account accountOf(const Person& person, const std::string& provider) {
    // The handle `x` at `facebook` gives the id `facebook-x` and the last field
    // `sandbox-facebook-x`. The same input gives the same account on any machine.
    const std::string id = provider + "-" + person.handle;
    return {id, person.name, std::string(person.handle) + "@example.com", "sandbox-" + id};
}

/// `onChosen` gets null for a refusal.
void chooseAccount(const std::string& provider, const std::string& title,
                   const std::function<void(const Account*)>& onChosen) {
    SheetContent sheet{"signIn", title, "Choose who to be.", {}, {"Cancel", [onChosen] { onChosen(nullptr); }}};
    for (const Person& person : kPeople) {
        const Account account = accountOf(person, provider);
        // The lambda holds its own copy of the account, so the pointer it passes is good only
        // during the call.
        sheet.choices.push_back({account.name, [=] { onChosen(&account); }, person.handle, account.email});
    }
    showSheet(sheet);
}

std::optional<Account> facebookAccountWithId(const std::string& id) {
    for (const Person& person : kPeople) {
        if (const Account account = accountOf(person, "facebook"); account.id == id) return account;
    }
    return std::nullopt;
}

}  // namespace

void SandboxAccounts::signInWithGoogle() { chooseAccount("google", "Google account", answerGoogleLogin); }

void SandboxAccounts::runFacebookCommand(const engine::ValueMap& command) {
    const std::string func = command["func"].asString();
    // An empty or unknown id matches nobody, which counts as logged out.
    const std::optional<Account> current = facebookAccountWithId(state_[kFacebookLogin].asString());
    if (func == "refresh") answerFacebookState(func, current ? &*current : nullptr);
    if (func == "fetchProfile") answerFacebookProfile(current ? &*current : nullptr);
    if (func == "logout") state_.set(kFacebookLogin, "");
    if (func == "login") {
        chooseAccount("facebook", "Facebook account", [this](const Account* chosen) {
            // Stored before the answer, so that a command sent in response already sees the new
            // login. A refusal clears an earlier login as well. The lambda keeps `this`, so this
            // object must outlive the sheet.
            state_.set(kFacebookLogin, chosen ? chosen->id : "");
            answerFacebookState("login", chosen);
        });
    }
}

}  // namespace desktop
