#pragma once

#include <string>

#include "framework/Vocabulary.h"
#include "server/ServerTypes.h"

namespace engine {
struct HttpResponse;
}

namespace ZServer {

/// Downloads the live configuration, in the clear and without a login. Main thread only.
class ConfigManager {
public:
    static ConfigManager* getInstance();

    /// OK comes with the JSON text. After a success it neither asks nor answers again until `resetGC`. Only the newest
    /// download answers: one that a reset or a later download overtook is dropped.
    void downloadGC(const Callback& newCallback);
    void resetGC() {
        ++downloadNumber;
        setCurState(STATE_IDLE);
    }
    State getCurState() const { return curState; }

private:
    static ConfigManager* configObject;

    void setCurState(State state) { curState = state; }
    void onDownloadComplete(const HttpResponse& response);
    void fail(ErrorCode code);

    Callback callback;
    State curState = STATE_IDLE;
    int downloadNumber = 0;
};

}  // namespace ZServer

inline ZServer::ConfigManager& configManager() { return *ZServer::ConfigManager::getInstance(); }
