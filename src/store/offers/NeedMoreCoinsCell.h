#pragma once

#include "store/packs/IAPCell.h"

namespace Tarlow {

/// A pack of the rematch offer. An outcome that has a message closes the offer first.
class NeedMoreCoinsCell : public IAPCell {
public:
    using IAPCell::IAPCell;

private:
    void HD_OnBuyClick(ZLayer::ZButton*) override;
    void afterIAPVerify(IAPManager::IAPCode code, const std::string& packType, const std::string& serverReply) override;
};

}  // namespace Tarlow
