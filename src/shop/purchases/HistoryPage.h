#pragma once

// The shop's History tab: the web checkout's purchases and the store's in one list, newest first.

#include "shop/purchases/HistoryList.h"
#include "shop/purchases/RowHistoryItem.h"

namespace shop {

class HistoryPage : public HistoryList<RowHistoryItem> {
public:
    using HistoryList::HistoryList;

    void LoadHistory();

private:
    template <class Record>
    void LoadPart(const QString& root);

    std::vector<CombinedHistoryData> list;
    int partsLoading = 0;
};

} // namespace shop
