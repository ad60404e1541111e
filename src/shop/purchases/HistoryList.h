#pragma once

// A history's list on a HistoryPage template: busy while it loads, then its rows.

#include "app/ui/loading/LoadingCircle.h"
#include "shop/Shop.h"

namespace shop {

template <class Row>
class HistoryList : public Component {
public:
    using Component::Component;

    // The next showing loads it again.
    void Invalidate() { loaded = false; }

protected:
    // False when the rows are up to date, or on their way.
    bool BeginLoading() {
        if (std::exchange(loaded, true))
            return false;
        loading.DropAll();
        rows.ResetAll();
        progressCircle->Show();
        return true;
    }

    template <class Record>
    void AddHistoryItems(const std::vector<Record>& records) {
        progressCircle->Hide();
        for (const Record& record : records) {
            Row& row = rows.GetPooledItem(scrollRectHistory->content);
            row.SetValue(record);
            row.SetActive(true);
        }
        scrollRectHistory->ScrollToTop();
    }

    core::CallbackScope loading;

private:
    Ref<ScrollView> scrollRectHistory = Bind("scrollRectHistory");
    Ref<LoadingProgress> progressCircle = Bind("progressCircle");
    Pool<Row> rows{node, "history_", Row::PoolKind};
    bool loaded = false;
};

} // namespace shop
