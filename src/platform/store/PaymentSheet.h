#pragma once

// How the stood-in stores ask the player to pay. The app supplies the window.

#include <QString>

#include <functional>

namespace platform {

struct PaymentOffer {
    QString title;
    QString priceText;
};

using PaymentSheet = std::function<void(const PaymentOffer&, std::function<void(bool accepted)>)>;

} // namespace platform
