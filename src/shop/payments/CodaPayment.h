#pragma once

// Buying through the web checkout. The order is paid on the provider's page, then waits at the web service
// until it is claimed: at once when the page closes, or later by its button.

#include "app/model/ShopItemData.h"
#include "backend/Coda.h"
#include "shop/payments/ShopWindow.h"
#include "shop/payments/WebController.h"

namespace shop {

class CodaPayment : public Component {
public:
    // Its frames only answer the Escape key.
    CodaPayment(Node& node, ShopWindow& shop) : Component(node), shop(shop) { KeepTheLoopAwake(false); }

    void CodaCheckout(EnumShopChannel channel, const ShopItemData& item);
    // Gives up a checkout. A claim that is under way still ends with its reward.
    void Abandon();

    // Claims the listed order of that transaction; false when there is none.
    bool TryConsumeItem(const QString& txnId);
    void CodaItemConsume(const backend::Coda& coda);

private:
    void OnFrame() override;
    void OpenPage(const QString& txnId);
    void OnCodaClose(const QString& txnId);
    void HideCoda(const QString& txnId);

    void Credit(const backend::Coda& coda);
    void CodaItemFinish(const backend::Coda& coda, const RewardData& reward);
    void ClaimFailed(const QString& message);

    ShopWindow& shop;
    Ref<WebController> webView;
    core::CallbackScope checkout;
};

} // namespace shop
