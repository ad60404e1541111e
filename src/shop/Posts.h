#pragma once

// What the shop's posts to the web service have in common.

#include "app/util/JsonHelper.h"
#include "app/util/Util.h"
#include "backend/Http.h"
#include "core/Log.h"

namespace shop {

inline constexpr int PurchaseTimeout = 10;
inline constexpr int HistoryTimeout = 5;

// The platform as the web service names it.
QString PlatformCode();
// A path of the web checkout, or its twin while the developer's sandbox is on.
QString CheckoutPath(const QString& live, const QString& sandboxName);
// Where the orders that wait to be claimed are listed.
QString InventoryPath();
// The signed-in player's first page under a history's path.
QString HistoryPath(const QString& root);

// A failure of the post is only logged, after `failure`.
void Report(const QString& path, const platform::TextMap& fields, const app::OnCallback& onEnded = {},
            const QString& failure = "Post data failed");

// Loads a history. One that cannot be had or read is logged and empty.
template <class Record>
void LoadRecords(const QString& root, const app::OnSuccess<std::vector<Record>>& onEnded) {
    backend::Http::PostGetData(
        HistoryPath(root), HistoryTimeout, false, {},
        [onEnded](const QString& reply) {
            onEnded(
                app::JsonHelper::FromJson<Record>(app::Util::FixJson(reply)).value_or(std::vector<Record>()));
        },
        [onEnded](const QString& reason, int) {
            core::LogError() << reason;
            onEnded({});
        });
}

} // namespace shop
