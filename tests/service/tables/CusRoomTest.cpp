#include "protocol/tables/Cus.h"
#include "rules/CusSettlement.h"
#include "service/games/CusRound.h"
#include "service/tables/RandomTable.h"

namespace service {
namespace {

using rules::Cards;
using rules::CardUtilRm::DecodeCard;
using rules::CardUtilRm::EncodeCard;

Cards CardsIn(const Message& message, int index) {
    return DecodeCard(message.GetString(index).toStdString()).value();
}

QString TextOf(const Cards& cards) {
    return QString::fromStdString(EncodeCard(cards));
}

class CusAtRandom : public RandomTable {
protected:
    std::optional<Arrival> SeatTaken(const Message& message) const override {
        if (message.Type() != "sit" || !message.GetBool(0))
            return std::nullopt;
        return Arrival{message.GetInt(2), message.GetString(4), message.GetDouble(9)};
    }

    // The table id comes first in "lef".
    std::optional<int> SeatLeft(const Message& message) const override {
        if (message.Type() == "lef")
            return message.GetInt(1);
        return message.Type() == "kic" ? std::optional(message.GetInt(0)) : std::nullopt;
    }

    void OnPersonHears(Person& person, const Message& message) override {
        const QString& type = message.Type();
        const QString& me = person.guest.Id();
        Cards& hand = hands[me];
        if (type == "card") {
            EXPECT_EQ(message.GetString(2), me) << "a hand went to another player";
            hand = CardsIn(message, 3);
            EXPECT_EQ(hand.size(), 13u);
        } else if (type == "bet" && message.GetString(2) == me && message.GetInt(3) == 2) {
            for (const rules::RMCard& card : CardsIn(message, 4)) {
                EXPECT_TRUE(rules::Contains(hand, card)) << "a card that was never held was played";
                std::erase(hand, card);
            }
        } else if (type == "res") {
            hand.clear();
        } else if (type == "stnd" && random.Chance(0.3)) {
            person.guest->Send("play");
        } else if (type == "turn" && message.GetString(3) == me && !hand.empty() && random.Chance(0.9)) {
            Answer(person, message, hand);
        }
    }

    // Mostly the lowest card, which is always a lawful lead; now and then a pass or something wrong.
    void Answer(Person& person, const Message& turn, const Cards& hand) {
        const bool leads = turn.GetBool(5);
        const rules::RMCard lowest = std::ranges::min(hand, {}, &rules::RMCard::Value);
        const rules::RMCard any = hand[random.Int(0, int(hand.size()) - 1)];
        const double dice = random.Real();
        if (dice < 0.1)
            person.guest->Send("bet", 2, TextOf({any, any}));
        else if (dice < 0.2)
            person.guest->Send("bet", 2, TextOf({{rules::EnumCardSuit::Spade, rules::EnumCardRank::Ace}}));
        else if (!leads && dice < 0.6)
            person.guest->Send("bet", 1);
        else
            person.guest->Send("bet", 2, TextOf({leads ? lowest : any}));
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        EXPECT_NE(type, "card") << "a hand reached a spectator";
        if (type == "bac") {
            ShowStacks(message, 4, 0, 3, 2);
        } else if (type == "buy" && message.GetBool(0)) {
            ShowStacks(message, 4, 0, 2, 1);
        } else if (type == "win") {
            shownStacks[message.GetInt(0)] = message.GetDouble(4);
            for (int at = 5; at + 1 < message.Count(); at += 8) {
                shownStacks[message.GetInt(at)] = message.GetDouble(at + 4);
                shownStacks[message.GetInt(0)] = message.GetDouble(at + 5);
            }
            ++wins;
        } else if (type == "opn") {
            winnerTwos += int(CardsIn(message, 3).size());
        }
    }

    std::map<QString, Cards> hands;
    int wins = 0;
    int winnerTwos = 0;
};

TEST_F(CusAtRandom, KeepsItsChipsAndItsSecrets) {
    UseTable("227051", "Cus");
    PlayRounds({1, 2, 3, 4}, {"bet", "play", "stnd"},
               Layouts(protocol::cus::All.begin(), protocol::cus::All.end()));
    EXPECT_GT(wins, 0);
    EXPECT_GT(winnerTwos, 0);
}

class CusRoomTest : public TableTest {
protected:
    CusRoomTest() { UseTable("227051", "Cus"); }

    static int SitCus(const Guest& guest, int seat) {
        guest->Send("buy", seat, BuyIn, QString(), QString());
        return guest.NextOwn("sit", 4).GetInt(2);
    }
};

// Closing the link in a game, or coming into the room again, costs what staying would: the blind, and as a
// loser the cards held, up to the whole stack.
TEST_F(CusRoomTest, LeavingAGameCostsWhatLosingItWould) {
    const CusStakes stakes{.blind = Chips(BuyIn / 5), .stake = Chips(BuyIn / 10), .loseValue = Chips(BuyIn)};
    for (const bool rejoins : {false, true}) {
        SCOPED_TRACE(rejoins);
        support::TestPlayer& player = service.SignIn(rejoins ? "Ann" : "Bea");
        service.SetChips(player.id, Wealth);
        std::optional<Guest> leaver = Enter(player);
        SitCus(*leaver, 1);
        const Cards hand = CardsIn(leaver->NextOwn("card", 2), 3);
        if (rejoins)
            leaver = Enter(player);
        else
            (*leaver)->connection->Disconnect();
        Settle();
        const Chips owed =
            rules::CusLoss<Chips>({}, hand, stakes.stake, stakes.loseValue, Chips(BuyIn) - stakes.blind);
        EXPECT_EQ(service.Chips(player.id), Wealth - double(stakes.blind + owed));
    }
}

TEST_F(CusRoomTest, OnlyALawfulPlayInTurnIsTakenAndEchoed) {
    const Guest ann = Enter("Ann");
    const int seat = SitCus(ann, 1);
    const Cards hand = CardsIn(ann.NextOwn("card", 2), 3);
    Message turn = ann->Next("turn");
    while (turn.GetString(3) != ann.Id()) {
        turn = ann->Next("turn");
    }
    const auto heard = ann->messages.size();
    const bool first = turn.GetBool(4);
    const bool leads = turn.GetBool(5);
    const Cards target = DecodeCard(turn.GetString(6).toStdString()).value();
    const rules::RMCard lowest = std::ranges::min(hand, {}, &rules::RMCard::Value);

    const std::vector<Message> refused{
        Message("bet", 2, TextOf({{rules::EnumCardSuit::Spade, rules::EnumCardRank::Ace}}) + "7,14~|"),
        Message("bet", 2, TextOf({lowest, lowest})),
        Message("bet", 2, QString("junk")),
        Message("bet", 3),
        Message("bet", 2, QString()),
    };
    for (const Message& message : refused)
        ann->connection->Send(message);
    if (leads)
        ann->Send("bet", 1);
    clock.Advance(0.1);
    EXPECT_TRUE(std::none_of(ann->messages.begin() + std::ptrdiff_t(heard), ann->messages.end(),
                             [](const Message& message) { return message.Type() == "bet"; }));

    // The lowest card beats nothing but an empty table, and must be the three of diamonds if that leads.
    const bool lawful = leads && (!first || lowest == rules::threeOfDiamonds) && target.empty();
    ann->Send("bet", 2, TextOf({lowest}));
    const Message echo = ann.NextOwn("bet", 2);
    EXPECT_EQ(echo.GetInt(0), seat);
    if (lawful) {
        EXPECT_EQ(CardsIn(echo, 4), Cards{lowest});
    }
}

// Ann lets the time run out when she leads and on her first turn as a follower; otherwise she plays her
// highest card where it beats a single, and so wins tricks now and then.
TEST_F(CusRoomTest, WhenTheTimeRunsOutALeaderPlaysItsLowestCardAndAFollowerPasses) {
    const Guest ann = Enter("Ann");
    SitCus(ann, 1);
    Cards hand;
    std::optional<double> waitingSince;
    bool leads = false, led = false, followed = false;
    for (std::size_t at = 0; !(led && followed) && clock.Now() < 5000;) {
        if (at == ann->messages.size()) {
            clock.Advance(0.5);
            continue;
        }
        const Message message = ann->messages[at++];
        if (message.Type() == "card") {
            hand = CardsIn(message, 3);
        } else if (message.Type() == "reb") {
            ann->Send("reb", 0, true);
        } else if (message.Type() == "turn" && message.GetString(3) == ann.Id()) {
            leads = message.GetBool(5);
            const Cards target = CardsIn(message, 6);
            const rules::RMCard highest = std::ranges::max(hand, {}, &rules::RMCard::Value);
            if (leads || !followed)
                waitingSince = clock.Now();
            else if (target.size() == 1 && highest.Value() > target[0].Value())
                ann->Send("bet", 2, TextOf({highest}));
            else
                ann->Send("bet", 1);
        } else if (message.Type() == "bet" && message.GetString(2) == ann.Id()) {
            const Cards played = message.GetInt(3) == 2 ? CardsIn(message, 4) : Cards{};
            if (const auto since = std::exchange(waitingSince, std::nullopt)) {
                EXPECT_GE(clock.Now() - *since, 15);
                if (leads)
                    EXPECT_EQ(played, Cards{std::ranges::min(hand, {}, &rules::RMCard::Value)});
                else
                    EXPECT_TRUE(played.empty()) << "a follower passes";
                (leads ? led : followed) = true;
            }
            for (const rules::RMCard& card : played)
                std::erase(hand, card);
        }
    }
    EXPECT_TRUE(led && followed);
}

} // namespace
} // namespace service
