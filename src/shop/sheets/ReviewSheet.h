#pragma once

// Stands in for the store's in-app review. As on a phone, the app never learns the rating, only that one was
// sent.

#include "shop/Shop.h"

namespace shop {

class ReviewSheet : public Popup, public Single<ReviewSheet> {
public:
    static constexpr auto Template = "shop/sheets/ReviewSheet.qml";

    explicit ReviewSheet(Node& node);

    void Show();

private:
    void Rate(int rating);

    Ref<Node> stars = Bind("stars");
    Ref<Button> buttonAccept = Bind("buttonAccept");
};

} // namespace shop
