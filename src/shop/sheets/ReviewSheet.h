#pragma once

// Stands in for the store's in-app review. As on a phone, the app never learns the rating, only that one was
// sent.

#include "shop/Shop.h"

namespace shop {

class ReviewSheet : public Popup, public Single<ReviewSheet> {
public:
    static constexpr auto Template = "shop/sheets/ReviewSheet.qml";

    explicit ReviewSheet(Node& node);

    // `onSent` runs once a rating has been submitted, not when the sheet is dismissed.
    void Show(OnCallback onSent = {});

private:
    void Rate(int rating);

    OnCallback sent;

    Ref<Node> stars = Bind("stars");
    Ref<Button> buttonAccept = Bind("buttonAccept");
};

} // namespace shop
