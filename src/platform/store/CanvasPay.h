#pragma once

// The social network's payment dialog of the web build, stood in for by the local service.

#include "platform/net/Network.h"
#include "platform/store/PaymentSheet.h"

namespace platform {

struct PayRequest {
    QString product;
    QString action;
    QString requestId;
};

struct PayResult {
    bool cancelled = false;
    QString error;
    // "completed" means paid.
    QString status;
};

// Pays for one of the product. Answers once, later, unless the owner has gone.
void CanvasPay(Network& network, const PaymentSheet& sheet, const PayRequest& request,
               const core::Trackable& owner, std::function<void(const PayResult&)> onResult);

} // namespace platform
