/*
 * Keeps the shop's products and two lists of unclaimed purchases, one from the web checkout and
 * one from the service's vault. Products are fetched until one load succeeds and are then kept,
 * whereas LoadInventory fetches anew on each call. It starts the parts asked for together and
 * joins them through a shared counter. Each part empties its own list before asking, so a failure
 * leaves that list empty rather than out of date, and a part not asked for keeps what it had.
 */
#include "backend/ShopVault.h"

#include "app/config/App.h"
#include "app/util/JsonHelper.h"
#include "backend/Failure.h"
#include "backend/Http.h"

namespace backend {
namespace {

using namespace app;
using protocol::DatabaseObject;

constexpr int MaxProducts = 200;
constexpr int InventoryTimeout = 10;

// Chips are named by the VIP amount and golds by the free amount. A VIP item with VipDay 30 reads
// "30 days VIP Premium", with " + " and the chips added only when NetValVip is above zero.
QString ProductName(const ShopItemData& item) {
    const QString chips = Util::FormatNumber(item.NetValVip) + " Chips";
    switch (item.BaseType) {
    case EnumItemType::Chip: return chips;
    case EnumItemType::Gold: return Util::FormatNumber(item.NetValFree) + " Premium Golds";
    case EnumItemType::Vip:
        return Format("{0} days VIP Premium", item.VipDay) + (item.NetValVip > 0 ? " + " + chips : QString());
    default: return {};
    }
}

// Empty for a record that lacks what every product must have.
std::optional<ShopItemData> ReadProduct(const DatabaseObject& record) {
    // An unknown type name, or a missing channel or currency, drops the record. Other gaps are
    // filled by the getters; a missing BaseRateCur, for one, counts as 1.
    const auto type = EnumFromName<EnumItemType>(record.GetString("BaseType"));
    if (!type || !record.Contains("Channel") || !record.Contains("BaseCur"))
        return std::nullopt;
    ShopItemData item{.Key = record.Key(),
                      .Channel = record.GetString("Channel"),
                      .BaseType = *type,
                      .BaseCur = record.GetString("BaseCur"),
                      .BasePrice = record.GetDouble("BasePrice"),
                      .BaseRateCur = record.GetDouble("BaseRateCur", 1),
                      .BaseVal = record.GetDouble("BaseVal"),
                      .PercentDiscountFree = record.GetDouble("PercentDiscountFree"),
                      .PercentDiscountVip = record.GetDouble("PercentDiscountVip"),
                      .PercentBonusFree = record.GetDouble("PercentBonusFree"),
                      .PercentBonusVip = record.GetDouble("PercentBonusVip"),
                      .NetPriceFree = record.GetDouble("NetPriceFree"),
                      .NetPriceVip = record.GetDouble("NetPriceVip"),
                      .NetValFree = record.GetDouble("NetValFree"),
                      .NetValVip = record.GetDouble("NetValVip"),
                      .VipDay = record.GetInt("VipDay"),
                      .isHot = record.GetBool("IsHot"),
                      .PriceIDR = record.GetInt("PriceIDR"),
                      .PriceUSD = record.GetInt("PriceUSD"),
                      .PriceMFree = record.GetDouble("PriceMFree"),
                      .PriceMVip = record.GetDouble("PriceMVip")};
    item.ItemName = ProductName(item);
    return item;
}

} // namespace

void ShopVault::LoadShopItems(OnCallback onSuccess, OnFailed onFailed) {
    if (itemShopLoaded)
        return core::Call(onSuccess);
    if (!RequireClient(onFailed))
        return;
    const auto onLoaded = [this, onSuccess](const std::vector<DatabaseObject>& records) {
        // The flag is set only once an answer is in, so two early calls both fetch. Clearing here
        // keeps the second answer from doubling the list.
        shopItemDatas.clear();
        for (const DatabaseObject& record : records)
            if (const auto item = ReadProduct(record))
                shopItemDatas.push_back(*item);
        // The sort is stable, so products of equal price keep the order in which the service sent
        // them.
        std::ranges::stable_sort(shopItemDatas, {}, &ShopItemData::BasePrice);
        itemShopLoaded = true;
        core::Call(onSuccess);
    };
    PIO::client->GetDatabase().LoadRange(protocol::table::PayVaultItems, "ByActive", true, MaxProducts,
                                         {PIO::Session(), onLoaded, LogAndFail(onFailed)});
}

// The pointer leads into shopItemDatas and holds only until that vector next changes, so look the
// product up again rather than keep it.
const ShopItemData* ShopVault::GetShopItemData(const QString& itemKey) const {
    const auto found = std::ranges::find(shopItemDatas, itemKey, &ShopItemData::Key);
    return found == shopItemDatas.end() ? nullptr : &*found;
}

void ShopVault::PayVaultBuyGoogle(const QString& pData, const QString& pSignature, OnCallback onSuccess,
                                  OnFailed onFailed) {
    if (!PIO::client)
        return Fail(onFailed, "Client or item data is null");
    // The handler is built inside the callback because its reason is the code of the very error
    // that arrives.
    const auto onRefused = [onFailed](const platform::ServiceError& error) {
        LogAndFail(onFailed, error.code, "BuyGoogleError: ")(error);
    };
    const auto onUsed = [onSuccess] {
        core::Log() << "BuyGoogleSuccess";
        core::Call(onSuccess);
    };
    PIO::client->GetVault().UseBuyInfo("googleplayv2",
                                       {{"inapp_signed_data", pData}, {"inapp_signature", pSignature}},
                                       {PIO::Session(), onUsed, onRefused});
}

void ShopVault::LoadInventory(const QString& url, const QString& userId, bool loadCoda, bool loadPayVault,
                              OnCallback onSuccess, OnFailed onFailed) {
    struct Progress {
        int running;
        bool failed = false;
    };
    // This call counts as a part, so that asking for neither still ends.
    const auto progress = std::make_shared<Progress>(1 + int(loadCoda) + int(loadPayVault));
    // With both parts asked for, running starts at 3 and only the third end answers. A failure is
    // noted and held back until then, so the caller hears once, and no part is still filling its
    // list.
    const auto onEnded = [progress, onSuccess, onFailed](bool succeeded) {
        progress->failed = progress->failed || !succeeded;
        if (--progress->running > 0)
            return;
        if (progress->failed)
            Fail(onFailed);
        else
            core::Call(onSuccess);
    };
    if (loadCoda)
        LoadCodaOrders(url, userId, onEnded);
    // A vault refresh that fails, or that has no client, still ends as a success and shows only as
    // an empty list.
    if (loadPayVault)
        LoadVaultItems([onEnded] { onEnded(true); });
    // When neither part was asked for, this takes the count from 1 to 0 and onSuccess runs before
    // LoadInventory returns.
    onEnded(true);
}

void ShopVault::LoadCodaOrders(const QString& url, const QString& userId, std::function<void(bool)> onEnded) {
    codaInventories.clear();
    const auto onReply = [this, onEnded](const QString& reply) {
        const auto orders = JsonHelper::FromJson<Coda>(Util::FixJson(reply));
        // A reply that cannot be parsed empties the list and also marks the part as failed, which
        // tells it apart from a player without orders.
        codaInventories = orders.value_or(std::vector<Coda>());
        onEnded(orders.has_value());
    };
    Http::PostGetData(url, InventoryTimeout, false,
                      {{"udata", userId}, {"ulimit", ToText(App::Config().inventorylimit)}},
                      PIO::Session()->Guard(onReply),
                      PIO::Session()->Guard([onEnded](const QString&, int) { onEnded(false); }));
}

void ShopVault::LoadVaultItems(OnCallback onEnded) {
    payVaultInventories.clear();
    if (!PIO::client)
        return onEnded();
    const auto onLoaded = [this, onEnded](std::vector<platform::VaultItem> items) {
        // Items of other channels are taken out before the list is stored, so that they do not
        // pass for Facebook payments.
        std::erase_if(items, [](const platform::VaultItem& item) {
            return item.properties.GetString("Channel") != EnumName(EnumShopChannel::FBC);
        });
        payVaultInventories = std::move(items);
        onEnded();
    };
    PIO::client->GetVault().Refresh(
        {PIO::Session(), onLoaded, [onEnded](const platform::ServiceError&) { onEnded(); }});
}

// Drops the first order with this id from the local list alone; an unknown id changes nothing.
void ShopVault::RemoveCodaInventory(const QString& itemId) {
    if (const auto found = std::ranges::find(codaInventories, itemId, &Coda::id);
        found != codaInventories.end())
        codaInventories.erase(found);
}

// The products stay, because itemShopLoaded remains set and LoadShopItems would not fetch them
// again.
void ShopVault::ClearInventory() {
    codaInventories.clear();
    payVaultInventories.clear();
}

} // namespace backend
