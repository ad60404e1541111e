#pragma once

// One purchase that waits to be claimed.

#include "backend/Coda.h"
#include "platform/net/GameService.h"
#include "shop/Shop.h"

#include <optional>

namespace shop {

class RowPurchased : public Component {
public:
    static constexpr auto Template = "shop/purchases/RowPurchased.qml";
    using Component::Component;

    void SeValueCoda(const backend::Coda& coda, const OnCallback& onClaim);
    void SeValuePayVault(const platform::VaultItem& item, const OnCallback& onClaim);

private:
    // With no amount, that which the catalogue offers this player.
    void SetProduct(const QString& itemKey, std::optional<double> amount);
    void SetClaim(const OnCallback& onClaim);

    Ref<Image> merchantImage = Bind("merchantImage");
    Ref<Image> itemImage = Bind("itemImage");
    Ref<Label> transactionId = Bind("transactionId");
    Ref<Label> transactionDate = Bind("transactionDate");
    Ref<Label> itemName = Bind("itemName");
    Ref<Button> buttonGet = Bind("buttonGet");
};

} // namespace shop
