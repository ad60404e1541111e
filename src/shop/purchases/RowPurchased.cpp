#include "shop/purchases/RowPurchased.h"

#include "app/util/DateUtil.h"
#include "backend/PIO.h"
#include "backend/ShopVault.h"
#include "shop/Pictures.h"
#include "shop/store/GoodsView.h"
#include "shop/store/Offers.h"

namespace shop {

namespace {

QString NameOf(const ShopItemData& product, double amount) {
    const QString sum = "$" + Util::FormatNumber(amount);
    switch (product.BaseType) {
    case EnumItemType::Chip: return sum + " CHIPS";
    case EnumItemType::Gold: return sum + " PREMIUM GOLDS";
    case EnumItemType::Vip: return Format("{0} DAY VIP PASS + {1}", product.VipDay, sum);
    default: return {};
    }
}

} // namespace

void RowPurchased::SeValueCoda(const backend::Coda& coda, const OnCallback& onClaim) {
    const backend::CodaItem item = coda.Item();
    merchantImage->SetSprite(PaymentLogo(item.payType));
    transactionId->SetText(item.txnId);
    transactionDate->SetText(item.purchaseTime);
    SetProduct(item.itemId, item.itemVal.toDouble());
    SetClaim(onClaim);
}

void RowPurchased::SeValuePayVault(const platform::VaultItem& item, const OnCallback& onClaim) {
    merchantImage->SetSprite(ChannelLogo(EnumShopChannel::FBC));
    transactionId->SetText({});
    transactionDate->SetText(DateUtil::Print(item.purchaseDate));
    SetProduct(item.itemKey, std::nullopt);
    SetClaim(onClaim);
}

// A row names the chips that its claim credits: a web-checkout order's own amount, or the buyer's amount of
// the pack. Naming every pack by its VIP amount would promise a player without VIP chips that never come.
void RowPurchased::SetProduct(const QString& itemKey, std::optional<double> amount) {
    const ShopItemData* product = backend::PIO::Vault().GetShopItemData(itemKey);
    itemName->SetText(product ? NameOf(*product, amount.value_or(NetValue(*product))) : QString());
    // Golds are drawn as the smallest heap here, whichever pack was bought.
    const bool golds = product && product->BaseType == EnumItemType::Gold;
    itemImage->SetSprite(golds ? GoldHeap(0) : product ? GoodsView::PictureOf(*product, false) : Sprite());
}

void RowPurchased::SetClaim(const OnCallback& onClaim) {
    buttonGet->SetInteractable(true);
    buttonGet->onClick.Set(this, [this, onClaim] {
        buttonGet->SetInteractable(false);
        onClaim();
    });
}

} // namespace shop
