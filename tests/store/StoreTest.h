#pragma once

#include "framework/ZProfilePic.h"
#include "lobby/Hud.h"
#include "support/LobbyTest.h"

namespace Tarlow {

/// What the tests of the store, its offers and the inventory have in common.
class StoreTest : public support::LobbyTest {
protected:
    using Answer = support::RecordingHost::Answer;

    static constexpr const char* kVerifyPath = "/iap_pack/verify_iap";

    static ValueMap refusal(const char* message) { return {{"status", 400}, {"body", ValueMap{{"message", message}}}}; }
    static std::string productId(const std::string& name) { return Tarlow::settings().applicationId + "." + name; }

    /// What shows that name or text inside `whole`; null when nothing does.
    Node* partOf(Node* whole, const std::string& textOrName) const {
        std::vector<Node*> parts;
        if (whole) whole->collect(parts);
        for (Node* node : shownNodes()) {
            const auto* label = dynamic_cast<Label*>(node);
            const bool matches = node->getName() == textOrName || (label && label->getText() == translated(textOrName));
            if (matches && std::ranges::count(parts, node)) return node;
        }
        return nullptr;
    }

    /// Until the service has answered and what it brought up has faded in.
    void settle() {
        wait(0.2f);
        waitUntil([] { return !isLoaderShown(); }, 10, "the busy overlay to go");
        wait(0.3f);
    }

    /// The counters, the game's player and the service's account must all agree.
    void expectBalance(int coins, int cash) {
        const Value account = service.account();
        for (const auto& [key, amount] : {std::pair{"coins", coins}, {"cash", cash}}) {
            EXPECT_TRUE(partOf(&hud(), GameController::getDigitInNumberFormat(amount))) << key << " " << amount;
            EXPECT_EQ(game().playerVO->getIntValueFor(key), amount) << key;
            EXPECT_EQ(account[key].asInt(), amount) << key;
        }
    }

    /// Whether some player's picture on the screen is that avatar in that frame.
    bool seesPortrait(const std::string& avatar, const std::string& frame) const {
        const auto shows = [](const Sprite* sprite, const std::string& file) {
            return sprite && sprite->getFrame().texture == Sprite::fromFile(file)->getFrame().texture;
        };
        return std::ranges::any_of(findAll<ZLayer::ZProfilePic>(), [&](const ZLayer::ZProfilePic* portrait) {
            return shows(portrait->getPicture(), game().getAvatarFilePath(avatar)) &&
                   shows(portrait->getProfileFrame(), game().getFrameFilePath(frame));
        });
    }
};

}  // namespace Tarlow
