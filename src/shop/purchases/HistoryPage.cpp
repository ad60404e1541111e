#include "shop/purchases/HistoryPage.h"

#include "app/config/App.h"
#include "shop/Posts.h"

namespace shop {

void HistoryPage::LoadHistory() {
    if (!BeginLoading())
        return;
    list.clear();
    partsLoading = 0;
    LoadPart<CodaHistoryData>(CheckoutPath(App::Config().codahistoryurl, "history"));
    LoadPart<GoogleHistoryData>(App::Config().gphistoryurl);
}

template <class Record>
void HistoryPage::LoadPart(const QString& root) {
    ++partsLoading;
    LoadRecords<Record>(root, loading.Guard([this](const std::vector<Record>& records) {
        list.insert(list.end(), records.begin(), records.end());
        if (--partsLoading > 0)
            return;
        std::ranges::stable_sort(list, std::greater(), &CombinedHistoryData::created);
        AddHistoryItems(list);
    }));
}

} // namespace shop
