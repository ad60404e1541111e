#pragma once

// A client with no screen that takes a seat at a QiuQiu table of the lowest level and plays by itself.

#include "core/Random.h"
#include "support/TestPlayer.h"

namespace support {

class QiuQiuBot : private core::Trackable {
public:
    // Joins and asks for a seat. The chance of folding decides how long the rounds are.
    QiuQiuBot(TestPlayer& player, const QString& roomId, core::Random& random, double foldChance);

    // Takes a seat again a moment later.
    void StandUp();

    // With the seat, just before a bet or an arrangement is sent.
    core::Signal<int> acting;
    core::Signal<const protocol::Message&> heard;

private:
    void OnMessage(const protocol::Message& message);
    void BuyIn();
    protocol::Message ChooseBet(const protocol::Fields& turn);
    void Act(int seat, const protocol::Message& action);

    QString id;
    core::Random& random;
    double foldChance;
    std::unique_ptr<TestSeat> place;
    std::vector<int> tiles;
};

} // namespace support
