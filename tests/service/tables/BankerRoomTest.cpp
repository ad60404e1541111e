/*
 * Plays rounds at BQiu and BCeme tables by sending requests as guests and checking what the room
 * answers, stores and pays. Deal and LastCards turn the two tile messages into records by seat,
 * and callers must say which table and room kind they read for. One fixture lets guests act at
 * random while a spectator follows seats and stacks; the banker and amounts it learns from a deal
 * are used again for later messages. The others script a few guests, moving the test clock and
 * awaiting messages in round order: buy-in, deal, bet, last tiles, split, opening.
 */
#include "service/tables/BankerRoom.h"
#include "protocol/tables/Banker.h"
#include "service/tables/RandomTable.h"

using namespace protocol::literals;

namespace service {
namespace {

namespace wire = protocol::banker;
using testing::ElementsAre;

// These two hold for the lowest level, which the scripted tests use. The random test also runs at
// VipLevel, so it takes both amounts from the deal message instead.
constexpr double Blind = BuyIn / 10;
constexpr double BuyDealer = BuyIn * 20;
constexpr int VipLevel = 5;

// A table that the suites run on. The level goes to UseTable, while vip tells the readers below
// which form of a message to expect.
struct TableKind {
    const char *id, *type;
    int level;
    bool vip;
};

constexpr TableKind BQiuFree{"101051", "BQiu", 0, false};
constexpr TableKind BQiuVip{"102051", "BQiu", VipLevel, true};
constexpr TableKind BCemeFree{"59001", "BCeme", 0, false};

// Goes through QString because type is a plain char pointer, and == on two of those would compare
// addresses instead of text.
bool IsCeme(const TableKind& kind) {
    return QString(kind.type) == "BCeme";
}

// Where a round's records lie in "bcb" and "crd", and which faces a viewer may see in them.
struct Deal {
    int banker = 0;
    std::map<int, QString> players;
    std::map<int, std::vector<int>> faces;

    // Bandar Ceme must use form 0 whatever vip says; form 1 is expected from a VIP BQiu table
    // alone. A mismatch is reported and reading goes on, since a function that returns a value
    // cannot use the ASSERT macros.
    static Deal Read(const Message& message, bool ceme, bool vip) {
        const Fields blind(ceme ? wire::BlindCeme : wire::BlindQiu, message);
        // A VIP room deals two tiles first, others three.
        EXPECT_EQ(blind.Form(), !ceme && vip ? 1 : 0) << message;
        Deal deal;
        deal.banker = blind.Int("banker");
        // Both maps are filled from the same record, so they have the same seats as keys. Callers
        // rely on this when they find a seat in players and then call faces.at() with it.
        for (int at = 0; at < blind.Records(); ++at) {
            const Fields record = blind.Record(at);
            const int seat = record.Int("seat");
            deal.players[seat] = record.String("conId");
            deal.faces[seat] = record.Ints("tile");
        }
        return deal;
    }
};

// Records of the last deal: seat, connect id, faces, and for Bandar Ceme the pirit flag.
struct LastCards {
    // One player's record. pirit stays false at BQiu, whose last tiles are read without such a
    // flag.
    struct Hand {
        int seat;
        QString connectId;
        bool pirit;
        std::vector<int> faces;
    };
    std::vector<Hand> hands;

    static LastCards Read(const Message& message, bool ceme, bool vip) {
        LastCards cards;
        if (!ceme) {
            const Fields last(wire::LastTileQiu, message);
            // A VIP room deals two tiles last, others one.
            EXPECT_EQ(last.Form(), vip ? 1 : 0) << message;
            for (int at = 0; at < last.Records(); ++at) {
                const Fields record = last.Record(at);
                cards.hands.push_back(
                    {record.Int("seat"), record.String("conId"), false, record.Ints("tile")});
            }
            return cards;
        }
        // The banker's hand comes first, then the seats'.
        const Fields last(wire::LastTileCeme, message);
        cards.hands.push_back({last.Int("banker"), last.String("banker's conId"), last.Bool("banker reveals"),
                               last.Ints("tile")});
        for (int at = 0; at < last.Records(); ++at) {
            const Fields record = last.Record(at);
            cards.hands.push_back(
                {record.Int("seat"), record.String("conId"), record.Bool("reveals"), record.Ints("tile")});
        }
        return cards;
    }
};

// Random play at one table kind. The players' handler sends lawful and unlawful requests, the
// spectator's handler keeps the books, and both pass what they hear through CheckFaces first.
class BankerAtRandom : public RandomTable, public testing::WithParamInterface<TableKind> {
protected:
    // Every message that the room sends must fit the declarations that the tables check it against.
    static Layouts LayoutsOf(const TableKind& kind) {
        using namespace protocol::banker;
        // Starts from the shared declarations and adds those of this table alone, so a message
        // declared just for the other table has no layout here.
        Layouts layouts(Shared.begin(), Shared.end());
        if (IsCeme(kind))
            layouts.insert(layouts.end(), CemeOnly.begin(), CemeOnly.end());
        else
            layouts.insert(layouts.end(), QiuOnly.begin(), QiuOnly.end());
        return layouts;
    }

    bool Ceme() const { return IsCeme(GetParam()); }

    // Its own tiles, every Bandar Ceme first tile but the banker's, and nothing else.
    void CheckFaces(const Message& message, const QString& viewer) {
        // The BQiu declaration serves to recognise the message at both tables, here and in the
        // handlers below; the table's own declaration is then used to read the fields.
        if (Is(wire::BlindQiu, message)) {
            const Deal deal = Deal::Read(message, Ceme(), GetParam().vip);
            const Fields fields(Ceme() ? wire::BlindCeme : wire::BlindQiu, message);
            // Kept for the last tiles: LastCards has no member that names the banker, yet the rule
            // for open first tiles needs its seat. The two amounts are kept for the requests in
            // OnPersonHears.
            banker = deal.banker;
            blind = fields.Double("blind");
            buyDealer = fields.Double("buy dealer");
            for (const auto& [seat, faces] : deal.faces)
                for (std::size_t tile = 0; tile < faces.size(); ++tile) {
                    // A spectator is passed as an empty viewer. Without the isEmpty() test it
                    // would match a record whose connect id is empty and count as the owner of
                    // those tiles.
                    const bool own = !viewer.isEmpty() && deal.players.at(seat) == viewer;
                    const bool shown = Ceme() && seat != deal.banker && tile == 0;
                    // Two implications that together leave no middle ground: a face the viewer may
                    // not see must be -1, and one it may see must be a real tile. For a spectator
                    // at Bandar Ceme, an ordinary seat's tile 0 must be a tile and any tile after
                    // it -1.
                    EXPECT_TRUE(own || shown || faces[tile] == -1) << message;
                    EXPECT_TRUE(!(own || shown) || rules::IsTile(faces[tile])) << message;
                }
        }
        if (Is(wire::LastTileQiu, message))
            for (const auto& hand : LastCards::Read(message, Ceme(), GetParam().vip).hands)
                for (std::size_t tile = 0; tile < hand.faces.size(); ++tile) {
                    const bool own = !viewer.isEmpty() && hand.connectId == viewer;
                    // Uses the banker remembered from the deal, so the deal of the same round has
                    // to be checked before its last tiles.
                    const bool shown = Ceme() && hand.seat != banker && tile == 0;
                    EXPECT_TRUE(own || shown || hand.faces[tile] == -1) << message;
                }
    }

    void OnPersonHears(Person& person, const Message& message) override {
        Guest& guest = person.guest;
        CheckFaces(message, guest.Id());
        if (Is(wire::BlindQiu, message)) {
            // With the ratio of the constants above, ten blinds are one buy-in, so the purchase
            // below asks for one to four buy-ins at whatever level this table has.
            const Deal deal = Deal::Read(message, Ceme(), GetParam().vip);
            // The shared misbehaviour buys in with the amounts of the lowest level.
            if (random.Chance(0.2))
                guest->Send<protocol::common::Buy>("seat"_f = random.Int(1, 7),
                                                   "amount"_f = 10 * blind * random.Int(1, 4));
            for (const auto& [seat, connectId] : deal.players)
                if (connectId == guest.Id()) {
                    // Assigned, not appended, so tiles left from an earlier round are dropped
                    // here. The last tiles are added to this list later.
                    person.tiles = deal.faces.at(seat);
                    if (seat != deal.banker)
                        Later(guest, 3 + random.Real(0, 12), [this, &person] {
                            // The range takes in -1 and 6, which the scripted round shows to be
                            // refused. The action runs after a delay and holds a reference, so the
                            // Person must stay at its address until then.
                            person.guest->Send<wire::PlaceBet>("choice"_f = random.Int(-1, 6));
                        });
                }
        } else if (Is(wire::LastTileQiu, message)) {
            for (const auto& hand : LastCards::Read(message, Ceme(), GetParam().vip).hands)
                if (hand.connectId == guest.Id()) {
                    // Three dealt tiles and one last tile make four, and so do two and two in a
                    // VIP room. Bandar Ceme needs no list, as its ready request carries no tiles.
                    if (!Ceme())
                        std::ranges::copy(hand.faces, std::back_inserter(person.tiles));
                    Later(guest, 1 + random.Real(0, 12), [this, &person] { Ready(person); });
                }
        } else if (Is(wire::Stood, message) && random.Chance(0.3)) {
            guest->Send<wire::KeepPlaying>();
        }
        // From here on the requests do not depend on which message was heard, so they also come at
        // moments when the room has to refuse them. Until the first deal is heard, blind and
        // buyDealer are 0 and so are the amounts.
        if (random.Chance(0.02) && person.vip)
            guest->Send<wire::AskBank>(true, "chips added"_f = random.Chance(0.5) ? 0.0 : buyDealer);
        if (random.Chance(0.01))
            guest->Send<wire::AskBank>(false);
        if (random.Chance(0.01))
            guest->Send<wire::CashOut>("amount"_f = blind * random.Int(1, 30));
        if (Ceme() && random.Chance(0.02))
            guest->Send<wire::SlowReveal>("on"_f = random.Chance(0.7));
    }

    // Ends the player's thinking time. At BQiu the order of the four tiles is the split, so a
    // shuffled copy gives a random split and leaves person.tiles as it was.
    void Ready(Person& person) {
        if (Ceme())
            return person.guest->Send<wire::ReadyCeme>();
        std::vector<int> split = person.tiles;
        random.Shuffle(split);
        // One time in ten the first tile is replaced by a random number, which may be a tile the
        // player does not hold or no tile at all.
        if (random.Chance(0.1) && !split.empty())
            split[0] = random.Int(-1, 28);
        // The request reads four elements, so a shorter list must be filled up. A player who has
        // three tiles sends them with a -1 at the end.
        split.resize(4, -1);
        person.guest->Send<wire::ReadyQiu>("tile"_f = split[0], "tile"_f = split[1], "tile"_f = split[2],
                                           "tile"_f = split[3]);
    }

    void Later(const Guest& guest, double seconds, std::function<void()> action) {
        core::Clock::Current().After(seconds, guest.seat.get(), std::move(action));
    }

    // Rebuilds the table from public messages alone: who sits where and with what stack. The
    // counters gathered on the way let the test tell that the rarer outcomes did occur.
    void OnSpectatorHears(const Message& message) override {
        CheckFaces(message, QString());
        if (Is(wire::OpenQiu, message)) {
            const Fields open(Ceme() ? wire::OpenCeme : wire::OpenQiu, message);
            // A player's bank moves chips between players, which leaves their sum as it was. The
            // house's bank adds to it or takes from it, so its net result has to be counted.
            if (open.Int("banker") == BankerRound::House)
                houseTake += open.Double("won") - open.Double("paid");
            else
                ++playerBanks;
            ShowStacks(open);
            for (int at = 0; at < open.Records(); ++at) {
                const Fields hand = open.Record(at);
                // The Ceme test stands first so that "draw" is not asked of a Bandar Ceme record.
                draws += !Ceme() && hand.Bool("draw") ? 1 : 0;
                multiples += hand.Int("multiple") >= 2 ? 1 : 0;
            }
        } else if (const auto state = As(wire::State, message)) {
            for (int at = 0; at < state->Records(); ++at)
                if (const Fields record = state->Record(at);
                    record.Int("place") < BankerRoom::FirstGuestPlace) {
                    // Places from FirstGuestPlace on are no seats and were filtered out above;
                    // entered here, they would be compared with stakes at the next new round.
                    occupied[record.Int("place")] = record.String("conId");
                    shownStacks[record.Int("place")] = record.Double("stack");
                }
        } else if (const auto sat = As(wire::Sat, message); sat && sat->Form() == 0) {
            occupied[sat->Int("seat")] = sat->String("conId");
            shownStacks[sat->Int("seat")] = sat->Double("stack");
        } else if (const auto stood = As(wire::Stood, message)) {
            occupied.erase(stood->Int("seat"));
        } else if (const auto left = As(wire::Left, message)) {
            // Someone who leaves may have had no seat; erasing a key that is not in the map does
            // nothing. The old entry in shownStacks may stay, because the check below goes by
            // occupied.
            occupied.erase(left->Int("place"));
        } else if (const auto bought = As(wire::Bought, message); bought && bought->Form() == 0) {
            ShowStacks(*bought);
        } else if (const auto cashed = As(wire::CashedOut, message); cashed && cashed->Form() == 0) {
            ShowStacks(*cashed);
        } else if (const auto reset = As(wire::NewRound, message); reset && reset->Bool("new round")) {
            // The comparison waits for a new round because the stored stake keeps the value the
            // round was dealt while the shown stacks fall with the bets. A seat whose stack was
            // never shown would read as 0 and fail.
            for (const auto& [seat, player] : occupied)
                EXPECT_EQ(shownStacks[seat], context.stakes.Amount(roomId, player)) << seat;
        }
    }

    // Seat to connect id, as far as the spectator has been told.
    std::map<int, QString> occupied;
    int banker = 0;
    double blind = 0, buyDealer = 0;
    // These counters are there to be checked after the run, so that it cannot pass merely because
    // no player banked or no hand won a multiple.
    int playerBanks = 0;
    int draws = 0;
    int multiples = 0;
};

TEST_P(BankerAtRandom, KeepsItsChipsAndItsSecrets) {
    const TableKind& kind = GetParam();
    UseTable(kind.id, kind.type, kind.level);
    std::vector<int> seats{1, 2, 3, 4, 5, 6};
    // Bandar Ceme is played with a seventh seat.
    if (IsCeme(kind))
        seats.push_back(7);
    PlayRounds(seats, {.layouts = LayoutsOf(kind),
                       .requests = {&wire::PlaceBet, IsCeme(kind) ? &wire::ReadyCeme : &wire::ReadyQiu,
                                    &wire::AskBank, &wire::CashOut, &wire::SlowReveal, &wire::AskState,
                                    &wire::KeepPlaying, &protocol::common::Stand},
                       .newRound = wire::NewRound,
                       .roundEnd = wire::Experience,
                       .rebuyOffer = wire::RebuyOffer});
    EXPECT_GT(playerBanks, 0);
    EXPECT_GT(multiples, 0);
    // Checks both directions: BQiu must have produced a draw, and at Bandar Ceme, where draws are
    // not counted, the number must still be 0.
    EXPECT_EQ(draws > 0, !IsCeme(kind));
    EXPECT_GT(Heard(wire::CashedOut), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, BankerAtRandom, testing::Values(BQiuFree, BQiuVip, BCemeFree),
                         [](const auto& info) {
                             // Test names must be unique within a suite. The type alone would give
                             // BQiu twice, so the level is added: BQiu0, BQiu5 and BCeme0.
                             return QString("%1%2").arg(info.param.type).arg(info.param.level).toStdString();
                         });

class BankerRoomTest : public TableTest {
protected:
    void Use(const TableKind& kind) { UseTable(kind.id, kind.type, kind.level); }

    // Gives back the seat named in the room's answer, which callers compare later messages with.
    static int Sit(const Guest& guest, int seat, double amount = BuyIn) {
        guest->Send<protocol::common::Buy>("seat"_f = seat, "amount"_f = amount);
        return guest.NextOwn(wire::Sat).Int("seat");
    }

    // The player's own record of a deal.
    static std::vector<int> OwnFaces(const Guest& guest, const Message& deal, bool ceme, bool vip) {
        const Deal read = Deal::Read(deal, ceme, vip);
        for (const auto& [seat, connectId] : read.players)
            if (connectId == guest.Id())
                return read.faces.at(seat);
        // An empty result means that the guest was not dealt in. SitForARound depends on this to
        // tell such a round from its own.
        return {};
    }
};

TEST_F(BankerRoomTest, ARoundRunsFromTheCountdownToTheLastChip) {
    Use(BQiuFree);
    const Guest ann = Enter("Ann");
    const Heard state = ann->Next(wire::State);
    EXPECT_EQ(state.Int("banker"), BankerRound::House);
    const int id = state.Int("own id");
    // Four buy-ins leave chips behind after the blind and a bet of two, so the bet below is not an
    // all-in.
    const int seat = Sit(ann, 4, 4 * BuyIn);
    EXPECT_EQ(ann->Next(wire::Countdown).Form(), 0);
    EXPECT_TRUE(ann->Next(wire::NewRound).Bool("new round"));
    const Heard blind = ann->Next(wire::BlindQiu);
    EXPECT_EQ(blind.Int("banker"), BankerRound::House);
    const std::vector<double> bets = blind.Doubles("bet");
    ASSERT_EQ(bets.size(), 4u);
    EXPECT_THAT((std::vector{blind.Double("blind"), bets[0], bets[3], blind.Double("buy dealer")}),
                ElementsAre(Blind, BuyIn, 4 * BuyIn, BuyDealer));
    const std::vector<int> first = OwnFaces(ann, blind, false, false);
    ASSERT_EQ(first.size(), 3u);

    // Too early, before the tiles have been dealt; then a bet that is not offered.
    // The answer's second alternative is a refusal.
    constexpr int Refused = 1;
    // Sent straight after the deal message, without moving the clock.
    ann->Send<wire::PlaceBet>("choice"_f = 1);
    EXPECT_EQ(ann->Next(wire::Bet).Form(), Refused);
    // Without this wait the next bets would be refused for coming too early, and the two choices
    // out of range would not be tested.
    clock.Advance(8);
    for (const int refused : {6, -1})
        ann->Send<wire::PlaceBet>("choice"_f = refused);
    ann->Send<wire::PlaceBet>("choice"_f = 2);
    // In buy-ins: 4 less the blind of 0.1 less the bet of 2 leaves 1.9, and the stake is 2.1.
    const double stack = 4 * BuyIn - Blind - 2 * BuyIn;
    Heard bet = ann->Next(wire::Bet);
    // Skips refusals and other players' bets. The form is tested first, so the connect id is asked
    // only of a bet that was taken.
    while (bet.Form() == Refused || bet.String("conId") != ann.Id())
        bet = ann->Next(wire::Bet);
    EXPECT_EQ(bet, protocol::Build<wire::Bet>(true, "seat"_f = seat, "id"_f = id, "conId"_f = ann.Id(),
                                              "stack"_f = stack, "amount"_f = 2 * BuyIn,
                                              "stake"_f = Blind + 2 * BuyIn, "all-in"_f = false,
                                              "check"_f = false));
    // One refusal for the early bet and one each for choices 6 and -1.
    EXPECT_EQ(
        std::ranges::count_if(ann->All(wire::Bet), [](const Heard& bet) { return bet.Form() == Refused; }),
        3);

    const LastCards last = LastCards::Read(ann->Next(wire::LastTileQiu), false, false);
    std::vector<int> tiles = first;
    for (const auto& hand : last.hands)
        if (hand.connectId == ann.Id())
            tiles.push_back(hand.faces.at(0));
    ASSERT_EQ(tiles.size(), 4u);
    clock.Advance(3);
    // Three tries at a split. This one names the first tile twice and leaves out the fourth, the
    // next has just three fields and so is built as a raw message, and the last is a true
    // reordering of the four tiles. Exactly one may be answered with Ready.
    ann->Send<wire::ReadyQiu>("tile"_f = tiles[0], "tile"_f = tiles[1], "tile"_f = tiles[2],
                              "tile"_f = first[0]);
    ann->connection->Send(Message(wire::ReadyQiu.Type(), tiles[0], tiles[1], tiles[2]));
    ann->Send<wire::ReadyQiu>("tile"_f = tiles[3], "tile"_f = tiles[2], "tile"_f = tiles[1],
                              "tile"_f = tiles[0]);
    const Heard ready = ann.NextOwn(wire::Ready);
    EXPECT_EQ(ready, protocol::Build<wire::Ready>("seat"_f = seat, "id"_f = id, "conId"_f = ann.Id()));
    EXPECT_EQ(std::ranges::count_if(ann->All(wire::Ready),
                                    [&](const Heard& rea) { return rea.Int("seat") == seat; }),
              1);

    const Heard open = ann->Next(wire::OpenQiu);
    EXPECT_EQ(open.Int("banker"), BankerRound::House);
    for (int at = 0; at < open.Records(); ++at)
        if (const Fields hand = open.Record(at); hand.String("conId") == ann.Id()) {
            EXPECT_EQ(hand.Double("stake"), Blind + 2 * BuyIn);
            // Also shows which split was taken: the one with a repeated tile is no permutation of
            // the four.
            EXPECT_TRUE(std::ranges::is_permutation(hand.Ints("tile"), tiles));
            // The stake has already left the stack, so a lost hand that returns nothing still
            // shows 1.9 buy-ins here.
            EXPECT_EQ(hand.Double("stack"), stack + hand.Double("returned"));
        }
    // Must hold before the next line, which takes the last record. That record is the banker's,
    // and the house has no connect id.
    ASSERT_GE(open.Records(), 3);
    EXPECT_EQ(open.Record(open.Records() - 1).String("conId"), QString());
    const double opened = clock.Now();
    ann->Next(wire::Finished);
    EXPECT_LT(clock.Now() - opened, 26);
}

TEST_F(BankerRoomTest, OnlyAVipWithChipsEnoughTakesTheBankAndThenSeesItsTiles) {
    Use(BQiuFree);
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    service.SetVip(ann.Id(), 30);
    // Ten bank prices are 200 buy-ins, far more than Ann needs, so what is refused below is her
    // stack at the table and not her balance.
    constexpr double Fortune = 10 * BuyDealer;
    service.SetChips(ann.Id(), Fortune);
    const int annSeat = Sit(ann, 1, 4 * BuyIn);
    Sit(bob, 2);
    bob->Send<wire::AskBank>(true, "none"_f = 0);
    // The answer's last alternative is a refusal.
    EXPECT_EQ(bob->Next(wire::Bank).Form(), 2);
    // Ann has the VIP level that Bob lacks, but adds no chips: her 4 buy-ins fall short of the 20
    // that a bank takes.
    ann->Send<wire::AskBank>(true, "none"_f = 0);
    const Heard tooPoor = ann->Next(wire::Bank);
    EXPECT_EQ(tooPoor.Form(), 2);
    EXPECT_FALSE(tooPoor.Bool("asks"));
    ann->Send<wire::AskBank>(true, "chips added"_f = BuyDealer);
    EXPECT_EQ(ann->Next(wire::Bought).Double("stack"), 4 * BuyIn + BuyDealer);
    // In buy-ins: the stack is 4 + 20 = 24, and the balance 200 - 4 - 20 = 176.
    EXPECT_EQ(ann->Next(wire::Bank),
              protocol::Build<wire::Bank>(true, true, "stack"_f = 4 * BuyIn + BuyDealer, "seat"_f = annSeat,
                                          "balance"_f = Fortune - 4 * BuyIn - BuyDealer));

    // The round that is being dealt already has its banker; Ann banks the next.
    for (Heard blind = bob->Next(wire::BlindQiu);; blind = bob->Next(wire::BlindQiu)) {
        if (blind.Int("banker") != annSeat)
            continue;
        // The same deal seen from both sides: Bob's copy must hide the banker's tiles and show his
        // own, and Ann's copy below must show hers.
        EXPECT_THAT(Deal::Read(blind, false, false).faces.at(annSeat), testing::Each(-1));
        EXPECT_THAT(OwnFaces(bob, blind, false, false), testing::Each(testing::Ge(0)));
        break;
    }
    Heard banked = ann->Next(wire::BlindQiu);
    while (banked.Int("banker") != annSeat)
        banked = ann->Next(wire::BlindQiu);
    EXPECT_THAT(OwnFaces(ann, banked, false, false), testing::Each(testing::Ge(0)));
    // Both ask while the round is running and are refused, but with different codes: 6 for the
    // banker and 5 for an ordinary player.
    ann->Send<wire::CashOut>("amount"_f = BuyIn);
    EXPECT_EQ(ann->Next(wire::CashedOut).Int("error"), 6);
    bob->Send<wire::CashOut>("amount"_f = Blind);
    EXPECT_EQ(bob->Next(wire::CashedOut).Int("error"), 5);
}

// Between rounds a seat takes part of its chips home, keeping the blind on the table, or brings more. An
// amount that is no whole number of chips, or more than that allows, is refused with nothing moved, however
// far beyond the stack it lies.
TEST_F(BankerRoomTest, ACashOutOfAnyOtherAmountThanWholeChipsAboveTheBlindChangesNothing) {
    Use(BQiuFree);
    const Guest ann = Enter("Ann");
    Sit(ann, 1, 4 * BuyIn);
    constexpr int InvalidValue = 7;
    // One above the largest signed 64-bit integer. Converting it, or 1e300, to such an integer is
    // undefined in C++, so these amounts have to be refused as doubles. The nextafter value below
    // is the largest double that still fits.
    const double twoTo63 = std::ldexp(1.0, 63);
    // The limit is 3.9 buy-ins, the stack less the blind. One chip above it and the whole stack
    // probe its edge, while the halves probe the rule of whole chips.
    for (const double amount : {0.0, -BuyIn, 0.5, BuyIn + 0.5, 4 * BuyIn - Blind + 1, 4 * BuyIn, -twoTo63,
                                twoTo63, std::nextafter(twoTo63, 0.0), 1e300}) {
        ann->Send<wire::CashOut>("amount"_f = amount);
        const Heard answer = ann->Next(wire::CashedOut);
        EXPECT_EQ(answer.Int("error"), InvalidValue) << amount;
        EXPECT_EQ(answer.Double("stack"), 4 * BuyIn) << amount;
    }
    for (const double amount : {BuyIn + 0.5, twoTo63}) {
        // Ann already has her seat, so this asks for more chips and is answered by Bought instead
        // of Sat.
        ann->Send<protocol::common::Buy>("seat"_f = -1, "amount"_f = amount);
        EXPECT_EQ(ann->Next(wire::Bought).Form(), 1) << amount;
    }
    // Comparisons with NaN are false, so a plain check against a limit would not stop it. The
    // cash-out that follows ends at exactly one blind only if this one moved nothing.
    ann->connection->Send(Message(wire::CashOut.Type(), std::nan("")));
    ann->Send<wire::CashOut>("amount"_f = 4 * BuyIn - Blind);
    const Heard done = ann.NextOwn(wire::CashedOut);
    EXPECT_EQ(done.Double("stack"), Blind);
    // She took 4 buy-ins to the table and brought 3.9 back. Balance and stored stake are checked
    // apart, so chips credited at home but left on the table would show.
    EXPECT_EQ(service.Chips(ann.Id()), Wealth - Blind);
    EXPECT_EQ(context.stakes.Amount(roomId, ann.Id()), Blind);
}

// A banker who has seen its tiles and leaves takes nothing home until the hands have been settled against
// its bank, and then what the bank holds.
TEST_F(BankerRoomTest, ABankerWhoLeavesAfterTheDealLeavesItsBankUntilTheRoundIsSettled) {
    Use(BQiuFree);
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    service.SetVip(ann.Id(), 30);
    constexpr double Fortune = 10 * BuyDealer;
    service.SetChips(ann.Id(), Fortune);
    const int annSeat = Sit(ann, 1, 4 * BuyIn);
    Sit(bob, 2);
    ann->Send<wire::AskBank>(true, "chips added"_f = BuyDealer);
    // Has to hold before going on, because the loop below ends only when Ann is the banker of a
    // deal.
    ASSERT_EQ(ann->Next(wire::Bank).Form(), 0) << "the bank is given";
    // 200 - 4 - 20 = 176 buy-ins, the balance with the whole bank on the table.
    const double home = Fortune - 4 * BuyIn - BuyDealer;
    Heard banked = ann->Next(wire::BlindQiu);
    while (banked.Int("banker") != annSeat)
        banked = ann->Next(wire::BlindQiu);
    ASSERT_THAT(OwnFaces(ann, banked, false, false), testing::Each(testing::Ge(0)));
    ann->connection->Disconnect();
    Settle();
    EXPECT_EQ(service.Chips(ann.Id()), home) << "the bank stays on the table";

    // Bob listens from here on, since Ann's link is closed.
    const Heard open = bob->Next(wire::OpenQiu);
    EXPECT_EQ(open.Int("banker"), annSeat) << "the leaver still banks";
    // The full 24 buy-ins take part in the settlement, although their owner has gone.
    EXPECT_EQ(open.Double("banker before"), 4 * BuyIn + BuyDealer);
    EXPECT_EQ(service.Chips(ann.Id()), home + open.Double("banker after"))
        << "what the bank holds goes home once it is settled";
}

TEST_F(BankerRoomTest, PiritIsForVipsAndGivesTheirSeatAReadyPhase) {
    Use(BCemeFree);
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    service.SetVip(ann.Id(), 30);
    const int annSeat = Sit(ann, 3), bobSeat = Sit(bob, 5);
    bob->Send<wire::SlowReveal>("on"_f = true);
    // The answer reports the setting in force, so a refused request to turn it on comes back as
    // off.
    EXPECT_EQ(bob->Next(wire::RevealSet),
              protocol::Build<wire::RevealSet>("accepted"_f = false, "on"_f = false));
    ann->Send<wire::SlowReveal>("on"_f = true);
    EXPECT_EQ(ann->Next(wire::RevealSet),
              protocol::Build<wire::RevealSet>("accepted"_f = true, "on"_f = true));

    const LastCards last = LastCards::Read(bob->Next(wire::LastTileCeme), true, false);
    for (const auto& hand : last.hands) {
        // Covers the banker's hand too, which LastCards puts first and which must not carry the
        // flag either.
        EXPECT_EQ(hand.pirit, hand.seat == annSeat) << hand.seat;
        if (hand.seat != bobSeat) {
            // At Bandar Ceme this message has both tiles of a hand. The first may be open, so the
            // second is the one that must be hidden from Bob.
            EXPECT_EQ(hand.faces[1], -1);
        }
    }
    EXPECT_EQ(ann.NextOwn(wire::Ready).Int("seat"), annSeat);
    // At most Ann's own: the other seats get no ready phase.
    EXPECT_TRUE(bob->All(wire::Ready).size() <= 1u);
}

// Whoever leaves a round at either table, standing up or losing the link.
class BankerLeaverTest : public BankerRoomTest, public testing::WithParamInterface<TableKind> {
protected:
    BankerLeaverTest() {
        // Never so poor that the house funds them, which would make chips.
        for (const QString& computer : ComputerPlayers::Ids())
            service.SetChips(computer, 1e9);
        Use(GetParam());
    }

    bool Ceme() const { return IsCeme(GetParam()); }
    const MessageSpec& Blinds() const { return Ceme() ? wire::BlindCeme : wire::BlindQiu; }
    const MessageSpec& Opening() const { return Ceme() ? wire::OpenCeme : wire::OpenQiu; }

    // Sits down and waits for a round that deals the guest in, and gives the guest's tiles of it.
    std::vector<int> SitForARound(const Guest& guest) {
        // A guest who sits down during a round is missing from that deal and gets an empty list,
        // so the loop waits for the next one.
        Sit(guest, 3);
        for (;;)
            if (std::vector<int> faces = OwnFaces(guest, guest->Next(Blinds()), Ceme(), false);
                !faces.empty())
                return faces;
    }

    // What the players and the computer players hold, at the table and off it.
    double AllChips(const QStringList& players) {
        // SQLite's total() gives 0.0 for an empty table, where sum() would give NULL. The query
        // takes in all stakes, so anyone who sits at the table has to be among the players counted
        // at home.
        double total = context.database.Scalar("SELECT total(amount) FROM stakes").toDouble();
        for (const QString& player : players + ComputerPlayers::Ids())
            total += service.Chips(player);
        return total;
    }
};

// The leaver goes all in, so that nothing of its stack is left to show that its hand is still in the round,
// and leaves once it holds all its tiles, before its split.
TEST_P(BankerLeaverTest, ALeaversHandIsSettledAgainstTheBankAsIfTheSeatStayed) {
    // Shared by the three steps below: sit sets the leaver and the first tiles, bet adds the last
    // tiles and the sum before, and decided needs them all. They have to run in that order.
    QString leaver;
    std::vector<int> tiles;
    double before = 0;
    const auto sit = [&](const Guest& guest) {
        leaver = guest.Id();
        tiles = SitForARound(guest);
    };
    const auto bet = [&](const Guest& guest) {
        before = AllChips({leaver});
        // Once the tiles have been dealt.
        clock.Advance(8);
        guest->Send<wire::PlaceBet>("choice"_f = BankerAction::AllIn);
        Heard placed = guest->Next(wire::Bet);
        while (placed.Form() != 0 || placed.String("conId") != leaver)
            placed = guest->Next(wire::Bet);
        EXPECT_TRUE(placed.Bool("all-in"));
        EXPECT_EQ(placed.Double("stack"), 0);
        const Message last = guest->Next(Ceme() ? wire::LastTileCeme : wire::LastTileQiu);
        // Bandar Ceme repeats the whole hand here, so it replaces the list. BQiu sends just the
        // fourth tile, which is put behind the three from the deal.
        for (const auto& hand : LastCards::Read(last, Ceme(), false).hands)
            if (hand.connectId == leaver)
                tiles =
                    Ceme() ? hand.faces : std::vector<int>{tiles[0], tiles[1], tiles[2], hand.faces.at(0)};
        return placed.Double("stake");
    };
    const auto decided = [&](const Guest& watcher) {
        const Heard open = watcher->Next(Opening());
        EXPECT_EQ(open.Int("banker"), BankerRound::House);
        const std::vector<int> bank = open.Record(open.Records() - 1).Ints("tile");
        using namespace rules::CardUtil;
        // The expected result is worked out from the tiles seen, not from what the opening claims.
        // The leaver never sent a split, so at BQiu its best one is assumed, and the bank's best
        // as well.
        const rules::BankerResult result =
            Ceme() ? rules::BCemeResult(rules::CemeHandOf(tiles.at(0), tiles.at(1)),
                                        rules::CemeHandOf(bank.at(0), bank.at(1)), BankerRound::CemeMultiples)
                   : rules::BQiuResult(BestPairCombo(rules::ToQiuHand(tiles)),
                                       BestPairCombo(rules::ToQiuHand(bank)));
        // A seat that stands up leaves once the round has ended.
        const auto gone = [&] {
            // The departure may be announced by either message and may have been heard already, so
            // everything heard so far is searched instead of waiting for one of them.
            return std::ranges::count(watcher->All(wire::Stood), leaver,
                                      [](const Heard& stood) { return stood.String("conId"); }) +
                       std::ranges::count(watcher->All(wire::Left), leaver,
                                          [](const Heard& left) { return left.String("conId"); }) >
                   0;
        };
        while (!gone())
            watcher->Next(wire::Stood);
        // If the house pays 200,000 and wins 50,000, the others must hold 150,000 more than
        // before, and adding won less paid brings the sum back.
        EXPECT_EQ(AllChips({leaver}) + open.Double("won") - open.Double("paid"), before)
            << "no chip is made or lost";
        // The house's bank has chips enough: a win returns the stake and its multiple, a draw the stake.
        switch (result.outcome) {
        // The all-in bet put the whole buy-in at stake, blind included. A win with multiple 2
        // therefore returns 300,000, a draw 100,000 and a loss nothing.
        case rules::BankerResult::Win: return 100'000.0 * (1 + result.multiple);
        case rules::BankerResult::Draw: return 100'000.0;
        case rules::BankerResult::Lose: break;
        }
        return 0.0;
    };
    ExpectALeaverToBeSettledAsIfTheSeatStayed(sit, bet, decided);
}

// What is stored while a round runs is what a crash would leave: once a player has left it, at any step, each
// stake is still what the round dealt it, and the leaver's is its buy-in. Whether or not the round has opened
// by then, no chip is made or lost but what the house's bank has won or paid.
TEST_P(BankerLeaverTest, ARoundThatIsCutShortAfterALeaverMakesAndLosesNoChips) {
    const Guest watcher = Enter("Wati");
    core::Random random(1);
    QStringList people;
    for (int attempt = 0; attempt < 12; ++attempt) {
        const Guest leaver = Enter(QString("Leaver%1").arg(attempt));
        // Earlier leavers stay in the list, so chips that reach them late, or twice, still upset
        // the sum.
        people << leaver.Id();
        SitForARound(leaver);
        // An opening may have been heard while waiting for the deal. It is already part of the sum
        // taken next, so the loop below starts behind it.
        const std::size_t opened = leaver->All(Opening()).size();
        const double before = AllChips(people);
        // The random wait puts the departure at any step from the deal to after the opening.
        clock.Advance(random.Real(0, 30));
        leaver->connection->Disconnect();
        Settle();
        const std::vector<Heard> openings = leaver->All(Opening());
        double house = 0;
        for (std::size_t at = opened; at < openings.size(); ++at)
            if (openings[at].Int("banker") == BankerRound::House)
                house += openings[at].Double("won") - openings[at].Double("paid");
        EXPECT_EQ(AllChips(people) + house, before) << attempt;
        if (openings.size() == opened) {
            // Nothing has been settled yet, so the stored stake is the full buy-in even though the
            // blind, and perhaps a bet, has left the shown stack.
            EXPECT_EQ(context.stakes.Amount(roomId, leaver.Id()), BuyIn) << attempt;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, BankerLeaverTest, testing::Values(BQiuFree, BCemeFree),
                         [](const auto& info) { return std::string(info.param.type); });

} // namespace
} // namespace service
