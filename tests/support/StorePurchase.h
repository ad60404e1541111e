#pragma once

// A purchase of the smallest chip pack at the stood-in store, taken through the steps that an app takes.

#include "support/TestPlayer.h"

namespace support {

struct StorePurchase {
    static constexpr double Chips = 10e6;

    // The record is empty when the store did not answer.
    static StorePurchase Buy(TestPlayer& buyer);
    // What the store would deliver again at the next start.
    static std::vector<StorePurchase> Pending(TestPlayer& buyer);

    // Takes every step, whatever each one answers. Tells which of "verify vault credit" agreed.
    QString Redeem(TestPlayer& player) const;
    QString Field(const QString& name) const;

    QString record;
    QString signature;
};

} // namespace support
