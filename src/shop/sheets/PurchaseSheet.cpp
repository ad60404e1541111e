/*
 * Shows a store's payment offer in a window and hands the player's yes or no to the callback that
 * came with it.
 */
#include "shop/sheets/PurchaseSheet.h"

#include "shop/Pictures.h"

namespace shop {

platform::PaymentSheet PurchaseSheet::Of(EnumShopChannel store) {
    return [store](const platform::PaymentOffer& offer, OnChoice onChosen) {
        PopupManager::Get<PurchaseSheet>().Show(store, offer, std::move(onChosen));
    };
}

void PurchaseSheet::Show(EnumShopChannel store, const platform::PaymentOffer& offer, OnChoice onChosen) {
    // A second offer is refused at once, so the one on show keeps its callback.
    if (IsShowing())
        return onChosen(false);
    onChoice = std::move(onChosen);
    SetProperty("logoName", ChannelLogo(store).Name());
    itemTitle->SetText(offer.title);
    price->SetText(offer.priceText);
    OnClick(buttonAccept, [this] { Choose(true); });
    Open();
}

void PurchaseSheet::Choose(bool accepted) {
    // Moving the callback out empties onChoice, so the sheet holds nothing of this offer once it
    // is answered.
    Hide([report = std::exchange(onChoice, {}), accepted] { report(accepted); });
}

} // namespace shop
