#pragma once

#include "bench/Meter.h"
#include "engine/io/Network.h"
#include "support/OnlineTest.h"

namespace bench {

/// An online fixture whose every frame is drawn and measured. Frames follow each other without a pause.
template <class Base>
class Metered : public Base {
protected:
    Metered() {
        engine::setSendingObserver([this] {
            if (this->isRunning()) meter.refund([this] { this->service.beforeSending(); });
        });
    }
    ~Metered() override {
        engine::setSendingObserver(nullptr);
        this->stop();
    }

    /// Hurries through a stretch that shows nothing new: nothing is measured, and only a frame a second is drawn. It is
    /// shown too, as the game shows every frame: the GL driver holds on to what is drawn and never shown.
    void skim(const std::function<void()>& stretch) {
        isSkimming_ = true;
        stretch();
        isSkimming_ = false;
    }

    Meter meter;

private:
    engine::Environment environment() override {
        return {meter.display(), meter.renderer(),          meter.audio(),    this->clock,
                this->seed,      support::resourceFolder(), this->home.path()};
    }

    void runGame(const std::function<void()>& work) override { isSkimming_ ? work() : meter.charge(work); }

    void afterFrame() override {
        if (!isSkimming_) return meter.finishFrame(this->runningEngine());
        if (engine::frameNumber() % 60 == 0) meter.showFrame(this->runningEngine());
    }

    bool isSkimming_ = false;
};

}  // namespace bench
