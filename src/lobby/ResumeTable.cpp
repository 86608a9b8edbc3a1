#include "lobby/ResumeTable.h"

#include "core/screen/Screen.h"
#include "framework/NotYetBuilt.h"
#include "framework/ZSerialisationUtil.h"
#include "server/ServerTypes.h"

namespace Tarlow {

ValueMap unfinishedTable() { return {{"tableId", game().playerVO->getStrValueFor(PlayerDetailVO::kTableId)}}; }

void resumeRunningGame(const ValueMap& data) {
    game().playerVO->forgetUnfinishedGame();
    game().setGamePlayers(ZLayer::ZSerialisationUtil::getStringFromValueMap(data));
    notYetBuilt("GameplayScene");
}

bool canResumeMatchMaking(const ValueMap& data) {
    const int mode = data["mode"].asInt();
    return mode == GAME_MODE_QUICK || mode == GAME_MODE_CLASSIC || mode == GAME_MODE_FRIENDS;
}

void resumeMatchMaking(ValueMap data) {
    if (!canResumeMatchMaking(data)) return;
    if (data["mode"].asInt() == GAME_MODE_FRIENDS) return notYetBuilt("PWFMatchMaking");
    notYetBuilt("GameplayScene");
}

}  // namespace Tarlow
