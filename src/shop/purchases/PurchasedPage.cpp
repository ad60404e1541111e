#include "shop/purchases/PurchasedPage.h"

#include "backend/PIO.h"
#include "backend/ShopVault.h"

namespace shop {

void PurchasedPage::Redraw() {
    const backend::ShopVault& vault = backend::PIO::Vault();
    core::Log() << "Update list inventories";
    Clear();
    for (const backend::Coda& coda : vault.codaInventories)
        AddRow().SeValueCoda(coda, [this, coda] { onClaimCoda.Emit(coda); });
    for (const platform::VaultItem& item : vault.payVaultInventories)
        AddRow().SeValuePayVault(item, [this, item] { onClaimVaultItem.Emit(item); });
    noItemPanel->SetActive(rows.Used().empty());
    core::Log() << "Coda " + QString::number(vault.codaInventories.size());
    core::Log() << "PayVault " + QString::number(vault.payVaultInventories.size());
}

void PurchasedPage::Clear() {
    rows.ResetAll();
    noItemPanel->SetActive(false);
    scrollRectInventory->ScrollToTop();
}

RowPurchased& PurchasedPage::AddRow() {
    RowPurchased& row = rows.GetPooledItem(scrollRectInventory->content);
    row.SetActive(true);
    return row;
}

} // namespace shop
