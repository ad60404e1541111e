#pragma once

// One past purchase.

#include "shop/Shop.h"
#include "shop/purchases/HistoryData.h"

namespace shop {

class RowHistoryItem : public Component {
public:
    static constexpr auto Template = "shop/purchases/RowHistoryItem.qml";
    // How the row's pool names a row that it had to add.
    static constexpr auto PoolKind = "object item";
    using Component::Component;

    void SetValue(const CombinedHistoryData& data) {
        logo->SetSprite(data.logo);
        columnDate->SetText(data.date);
        columnOrder->SetText(data.order);
        columnItem->SetText(data.item);
        columnStatus->SetText(data.status);
        columnChips->SetText(data.chips);
        columnGolds->SetText(data.golds);
        columnVip->SetText(data.vip);
    }

private:
    Ref<Image> logo = Bind("logo");
    Ref<Label> columnDate = Bind("columnDate");
    Ref<Label> columnOrder = Bind("columnOrder");
    Ref<Label> columnItem = Bind("columnItem");
    Ref<Label> columnStatus = Bind("columnStatus");
    Ref<Label> columnChips = Bind("columnChips");
    Ref<Label> columnGolds = Bind("columnGolds");
    Ref<Label> columnVip = Bind("columnVip");
};

} // namespace shop
