/*
 * Drives the Hold'em betting panel on its own, with a fake connection in place of a service. The
 * fixture loads an empty scene, puts a panel in it and counts the stand requests that come back
 * through its callback. The tests then hand the panel offers, toggles and cards directly, and read
 * the result from the visible items, the messages sent and the shared PIO flags.
 */
#include "games/holdem/BetControllerTexas.h"
#include "protocol/tables/Holdem.h"
#include "rules/Notation.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"

using namespace protocol::literals;

using namespace games;
using backend::PIO;
using protocol::Message;
using rules::CardsOf;
using testing::ElementsAre;

namespace wire = protocol::holdem;

namespace {

struct HoldemPanel : UiTest {
    BetControllerTexas& Seated() {
        SceneManager().Load({});
        BetControllerTexas& panel = Instantiate<BetControllerTexas>(Root());
        panel.AddPlayer([this] { ++stands; });
        return panel;
    }
    // Gathers the pictures of the cards on show, looking up handCard0, handCard1 and so on. Places
    // with no such item are skipped, so the size of the list is the number of cards shown.
    QStringList HandCards() {
        QStringList shown;
        for (int i = 0; i < BetControllerTexas::HandCards; ++i)
            if (const auto* card = FindId(QString("handCard%1").arg(i)))
                shown << card->property("source").toString();
        return shown;
    }

    FakeTable table;
    int stands = 0;
};

} // namespace

TEST_F(HoldemPanel, EachAllowedButtonShowsItsAmountAndSendsItsBet) {
    BetControllerTexas& panel = Seated();
    const BetOffer facingABet{.inHand = 5000,
                              .callValue = 200,
                              .minRaise = 400,
                              .canCall = true,
                              .canRaise = true,
                              .canFold = true,
                              .canAllIn = true};
    // The raise sends 400, the part above the call, while its button reads 600, which is the 200
    // to call plus that 400. The other bets still carry a raise of 0.
    const std::vector<std::pair<const char*, Message>> cases{
        {"buttonFold", protocol::Build<wire::Bet>("action"_f = 1, "raise"_f = 0.0)},
        {"buttonCall", protocol::Build<wire::Bet>("action"_f = 3, "raise"_f = 0.0)},
        {"buttonRaise", protocol::Build<wire::Bet>("action"_f = 4, "raise"_f = 400.0)},
        {"buttonAllIn", protocol::Build<wire::Bet>("action"_f = 5, "raise"_f = 0.0)}};
    for (const auto& [id, message] : cases) {
        // A tap takes the buttons away, so the offer has to be shown anew for the next case.
        panel.ShowBet(facingABet);
        EXPECT_FALSE(FindId("buttonCheck"));
        // The raise shows all that it puts in, call included.
        EXPECT_EQ(TextOf("buttonRaise"), "RAISE\n600");
        EXPECT_EQ(TextOf("buttonAllIn"), "ALLIN\n5K");
        TapId(id);
        // Exactly one message may be waiting, which also catches a bet sent twice.
        EXPECT_THAT(table.connection->TakeSent(), ElementsAre(message));
        EXPECT_FALSE(FindId(id));
    }
    // Fields left out of the offer keep their defaults, so call and raise are not allowed here and
    // their buttons must be missing.
    panel.ShowBet({.inHand = 300, .canCheck = true, .canFold = true, .canAllIn = true});
    EXPECT_FALSE(FindId("buttonCall") || FindId("buttonRaise"));
    TapId("buttonCheck");
    EXPECT_THAT(table.connection->TakeSent(),
                ElementsAre(protocol::Build<wire::Bet>("action"_f = 2, "raise"_f = 0.0)));
    TapId("buttonStand");
    EXPECT_EQ(stands, 1);
}

TEST_F(HoldemPanel, TheTogglesKeepTheChoiceAheadOfTheTurn) {
    BetControllerTexas& panel = Seated();
    panel.ShowToggle();
    TapId("toggleCallAny");
    EXPECT_TRUE(PIO::userCallAny);
    panel.HideToggle();
    // A new card drops the choice without touching the toggles, which follow when they show again.
    PIO::userCallAny = false;
    // Set behind the panel's back, so the toggle can come up checked below only if ShowToggle
    // reads the flag.
    PIO::userAllIn = true;
    panel.ShowToggle();
    EXPECT_FALSE(FindId("toggleCallAny")->property("checked").toBool());
    EXPECT_TRUE(FindId("toggleAllIn")->property("checked").toBool());
    EXPECT_TRUE(PIO::userAllIn);
    panel.ResetToggle();
    EXPECT_FALSE(PIO::userAllIn || FindId("toggleAllIn")->property("checked").toBool());
}

TEST_F(HoldemPanel, TheBestHandGrowsWithTheBoard) {
    BetControllerTexas& panel = Seated();
    panel.SetHand(CardsOf("9s 9d"), {});
    EXPECT_EQ(TextOf("handRankText"), "Pair");
    EXPECT_EQ(HandCards().size(), 2);
    // An empty list leaves that part of the hand as it was: the two nines stay, and with 9c 4h 4d
    // they make nines full of fours.
    panel.SetHand({}, CardsOf("9c 4h 4d"));
    EXPECT_EQ(TextOf("handRankText"), "FullHouse");
    panel.SetHand({}, CardsOf("Ks"));
    panel.SetHand({}, CardsOf("As"));
    EXPECT_EQ(TextOf("handRankText"), "FullHouse");
    // Seven cards are known by now, but the king and the ace do not improve the hand, and the five
    // that form it are shown.
    EXPECT_EQ(HandCards().size(), 5);
    panel.ResetHand();
    // After the reset the 4d may come again, and a king with a four is just a high card. Any nines
    // left over would still make a pair or better.
    panel.SetHand(CardsOf("Ks 4d"), {});
    EXPECT_EQ(TextOf("handRankText"), "High");
    EXPECT_EQ(HandCards().size(), 2);
    panel.ResetHand();
    EXPECT_FALSE(FindId("handRankText"));
    EXPECT_TRUE(HandCards().isEmpty());
}
