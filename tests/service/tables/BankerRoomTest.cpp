#include "service/tables/BankerRoom.h"
#include "protocol/tables/Banker.h"
#include "service/tables/RandomTable.h"

namespace service {
namespace {

using testing::ElementsAre;

constexpr double Blind = BuyIn / 10;
constexpr double BuyDealer = BuyIn * 20;
constexpr int VipLevel = 5;

struct TableKind {
    const char *id, *type;
    int level;
    bool vip;
};

constexpr TableKind BQiuFree{"101051", "BQiu", 0, false};
constexpr TableKind BQiuVip{"102051", "BQiu", VipLevel, true};
constexpr TableKind BCemeFree{"59001", "BCeme", 0, false};

bool IsCeme(const TableKind& kind) {
    return QString(kind.type) == "BCeme";
}

// Where a round's records lie in "bcb" and "crd", and which faces a viewer may see in them.
struct Deal {
    int banker = 0;
    std::map<int, QString> players;
    std::map<int, std::vector<int>> faces;

    static Deal Read(const Message& message, bool ceme, bool vip) {
        Deal deal;
        deal.banker = message.GetInt(0);
        const int size = ceme ? 7 : vip ? 8 : 9;
        for (int at = 10; at < message.Count(); at += size) {
            const int seat = message.GetInt(at);
            deal.players[seat] = message.GetString(at + 2);
            for (int tile = at + 6; tile < at + size; ++tile)
                deal.faces[seat].push_back(message.GetInt(tile));
        }
        return deal;
    }
};

// Records of the last deal: seat, connect id, faces, and for Bandar Ceme the pirit flag.
struct LastCards {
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
            const int size = vip ? 5 : 4;
            for (int at = 1; at < message.Count(); at += size) {
                Hand& hand = cards.hands.emplace_back(message.GetInt(at), message.GetString(at + 2), false);
                for (int tile = at + 3; tile < at + size; ++tile)
                    hand.faces.push_back(message.GetInt(tile));
            }
            return cards;
        }
        for (int at = 1; at < message.Count(); at += 6)
            cards.hands.push_back({message.GetInt(at),
                                   message.GetString(at + 2),
                                   message.GetBool(at + 3),
                                   {message.GetInt(at + 4), message.GetInt(at + 5)}});
        return cards;
    }
};

class BankerAtRandom : public RandomTable, public testing::WithParamInterface<TableKind> {
protected:
    // Every message that the room sends must fit the declarations that the tables check it against.
    static Layouts LayoutsOf(const TableKind& kind) {
        using namespace protocol::banker;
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
        if (message.Type() == "bcb") {
            const Deal deal = Deal::Read(message, Ceme(), GetParam().vip);
            banker = deal.banker;
            blind = message.GetDouble(4);
            buyDealer = message.GetDouble(9);
            for (const auto& [seat, faces] : deal.faces)
                for (std::size_t tile = 0; tile < faces.size(); ++tile) {
                    const bool own = !viewer.isEmpty() && deal.players.at(seat) == viewer;
                    const bool shown = Ceme() && seat != deal.banker && tile == 0;
                    EXPECT_TRUE(own || shown || faces[tile] == -1) << message;
                    EXPECT_TRUE(!(own || shown) || rules::IsTile(faces[tile])) << message;
                }
        }
        if (message.Type() == "crd")
            for (const auto& hand : LastCards::Read(message, Ceme(), GetParam().vip).hands)
                for (std::size_t tile = 0; tile < hand.faces.size(); ++tile) {
                    const bool own = !viewer.isEmpty() && hand.connectId == viewer;
                    const bool shown = Ceme() && hand.seat != banker && tile == 0;
                    EXPECT_TRUE(own || shown || hand.faces[tile] == -1) << message;
                }
    }

    void OnPersonHears(Person& person, const Message& message) override {
        Guest& guest = person.guest;
        CheckFaces(message, guest.Id());
        const QString& type = message.Type();
        if (type == "bcb") {
            const Deal deal = Deal::Read(message, Ceme(), GetParam().vip);
            // The shared misbehaviour buys in with the amounts of the lowest level.
            if (random.Chance(0.2))
                guest->Send("buy", random.Int(1, 7), 10 * message.GetDouble(4) * random.Int(1, 4));
            for (const auto& [seat, connectId] : deal.players)
                if (connectId == guest.Id()) {
                    person.tiles = deal.faces.at(seat);
                    if (seat != deal.banker)
                        Later(guest, 3 + random.Real(0, 12),
                              [this, &person] { person.guest->Send("bet", random.Int(-1, 6)); });
                }
        } else if (type == "crd") {
            for (const auto& hand : LastCards::Read(message, Ceme(), GetParam().vip).hands)
                if (hand.connectId == guest.Id()) {
                    if (!Ceme())
                        std::ranges::copy(hand.faces, std::back_inserter(person.tiles));
                    Later(guest, 1 + random.Real(0, 12), [this, &person] { Ready(person); });
                }
        } else if (type == "stnd" && random.Chance(0.3)) {
            guest->Send("play");
        }
        if (random.Chance(0.02) && person.vip)
            guest->Send("dealer", true, random.Chance(0.5) ? 0.0 : buyDealer);
        if (random.Chance(0.01))
            guest->Send("dealer", false);
        if (random.Chance(0.01))
            guest->Send("cash", blind * random.Int(1, 30));
        if (Ceme() && random.Chance(0.02))
            guest->Send("pirit", random.Chance(0.7));
    }

    void Ready(Person& person) {
        if (Ceme())
            return person.guest->Send("bopn");
        std::vector<int> split = person.tiles;
        random.Shuffle(split);
        if (random.Chance(0.1) && !split.empty())
            split[0] = random.Int(-1, 28);
        split.resize(4, -1);
        person.guest->Send("bopn", split[0], split[1], split[2], split[3]);
    }

    void Later(const Guest& guest, double seconds, std::function<void()> action) {
        core::Clock::Current().After(seconds, guest.seat.get(), std::move(action));
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        CheckFaces(message, QString());
        if (type == "opn") {
            const int size = Ceme() ? 14 : 18;
            if (message.GetInt(0) == BankerRound::House)
                houseTake += message.GetDouble(5) - message.GetDouble(6);
            else
                ++playerBanks;
            ShowStacks(message, size, 0, size - 2, 7);
            for (int at = 7; at < message.Count(); at += size) {
                draws += !Ceme() && message.GetBool(at + 11) ? 1 : 0;
                multiples += message.GetInt(at + (Ceme() ? 8 : 12)) >= 2 ? 1 : 0;
            }
        } else if (type == "init") {
            for (int at = 4; at < message.Count(); at += 10)
                if (message.GetInt(at) < BankerRoom::FirstGuestPlace) {
                    occupied[message.GetInt(at)] = message.GetString(at + 3);
                    shownStacks[message.GetInt(at)] = message.GetDouble(at + 7);
                }
        } else if (type == "sit" && message.GetBool(0)) {
            occupied[message.GetInt(2)] = message.GetString(4);
            shownStacks[message.GetInt(2)] = message.GetDouble(9);
        } else if (type == "stnd") {
            occupied.erase(message.GetInt(2));
        } else if (type == "left") {
            occupied.erase(message.GetInt(0));
        } else if (type == "buy" && message.GetBool(0)) {
            shownStacks[message.GetInt(1)] = message.GetDouble(3);
        } else if (type == "cash" && message.GetBool(0)) {
            shownStacks[message.GetInt(1)] = message.GetDouble(3);
        } else if (type == "res" && message.GetBool(0)) {
            for (const auto& [seat, player] : occupied)
                EXPECT_EQ(shownStacks[seat], context.stakes.Amount(roomId, player)) << seat;
        }
    }

    std::map<int, QString> occupied;
    int banker = 0;
    double blind = 0, buyDealer = 0;
    int playerBanks = 0;
    int draws = 0;
    int multiples = 0;
};

TEST_P(BankerAtRandom, KeepsItsChipsAndItsSecrets) {
    const TableKind& kind = GetParam();
    UseTable(kind.id, kind.type, kind.level);
    std::vector<int> seats{1, 2, 3, 4, 5, 6};
    if (IsCeme(kind))
        seats.push_back(7);
    PlayRounds(seats, {"bet", "bopn", "dealer", "cash", "pirit", "init", "play", "stnd"}, LayoutsOf(kind));
    EXPECT_GT(playerBanks, 0);
    EXPECT_GT(multiples, 0);
    EXPECT_EQ(draws > 0, !IsCeme(kind));
    EXPECT_GT(Heard("cash"), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, BankerAtRandom, testing::Values(BQiuFree, BQiuVip, BCemeFree),
                         [](const auto& info) {
                             return QString("%1%2").arg(info.param.type).arg(info.param.level).toStdString();
                         });

class BankerRoomTest : public TableTest {
protected:
    void Use(const TableKind& kind) { UseTable(kind.id, kind.type, kind.level); }

    static int Sit(const Guest& guest, int seat, double amount = BuyIn) {
        guest->Send("buy", seat, amount);
        return guest.NextOwn("sit", 4).GetInt(2);
    }

    // The player's own record of a deal.
    static std::vector<int> OwnFaces(const Guest& guest, const Message& deal, bool ceme, bool vip) {
        const Deal read = Deal::Read(deal, ceme, vip);
        for (const auto& [seat, connectId] : read.players)
            if (connectId == guest.Id())
                return read.faces.at(seat);
        return {};
    }
};

TEST_F(BankerRoomTest, ARoundRunsFromTheCountdownToTheLastChip) {
    Use(BQiuFree);
    const Guest ann = Enter("Ann");
    const Message state = ann->Next("init");
    EXPECT_EQ(state.GetInt(3), BankerRound::House);
    const int id = state.GetInt(1);
    const int seat = Sit(ann, 4, 4 * BuyIn);
    EXPECT_TRUE(ann->Next("cnt").GetBool(0));
    EXPECT_TRUE(ann->Next("res").GetBool(0));
    const Message blind = ann->Next("bcb");
    EXPECT_EQ(blind.GetInt(0), BankerRound::House);
    EXPECT_THAT((std::vector{blind.GetDouble(4), blind.GetDouble(5), blind.GetDouble(8), blind.GetDouble(9)}),
                ElementsAre(Blind, BuyIn, 4 * BuyIn, BuyDealer));
    const std::vector<int> first = OwnFaces(ann, blind, false, false);
    ASSERT_EQ(first.size(), 3u);

    // Too early, before the tiles have been dealt; then a bet that is not offered.
    ann->Send("bet", 1);
    EXPECT_FALSE(ann->Next("bet").GetBool(0));
    clock.Advance(8);
    for (const int refused : {6, -1})
        ann->Send("bet", refused);
    ann->Send("bet", 2);
    const double stack = 4 * BuyIn - Blind - 2 * BuyIn;
    Message bet = ann->Next("bet");
    while (bet.Count() < 4 || bet.GetString(3) != ann.Id())
        bet = ann->Next("bet");
    EXPECT_EQ(bet,
              Message("bet", true, seat, id, ann.Id(), stack, 2 * BuyIn, Blind + 2 * BuyIn, false, false));
    EXPECT_EQ(std::ranges::count_if(ann->All("bet"), [](const Message& bet) { return !bet.GetBool(0); }), 3);

    const LastCards last = LastCards::Read(ann->Next("crd"), false, false);
    std::vector<int> tiles = first;
    for (const auto& hand : last.hands)
        if (hand.connectId == ann.Id())
            tiles.push_back(hand.faces.at(0));
    ASSERT_EQ(tiles.size(), 4u);
    clock.Advance(3);
    ann->Send("bopn", tiles[0], tiles[1], tiles[2], first[0]);
    ann->Send("bopn", tiles[0], tiles[1], tiles[2]);
    ann->Send("bopn", tiles[3], tiles[2], tiles[1], tiles[0]);
    const Message ready = ann.NextOwn("rea", 2);
    EXPECT_EQ(ready, Message("rea", seat, id, ann.Id()));
    EXPECT_EQ(
        std::ranges::count_if(ann->All("rea"), [&](const Message& rea) { return rea.GetInt(0) == seat; }), 1);

    const Message open = ann->Next("opn");
    EXPECT_EQ(open.GetInt(0), BankerRound::House);
    int records = 0;
    for (int at = 7; at < open.Count(); at += 18, ++records)
        if (open.GetString(at + 2) == ann.Id()) {
            EXPECT_EQ(open.GetDouble(at + 13), Blind + 2 * BuyIn);
            EXPECT_TRUE(std::ranges::is_permutation(std::vector{open.GetInt(at + 3), open.GetInt(at + 4),
                                                                open.GetInt(at + 5), open.GetInt(at + 6)},
                                                    tiles));
            EXPECT_EQ(open.GetDouble(at + 16), stack + open.GetDouble(at + 15));
        }
    EXPECT_EQ(open.GetString(open.Count() - 16), QString());
    EXPECT_GE(records, 3);
    const double opened = clock.Now();
    ann->Next("fin");
    EXPECT_LT(clock.Now() - opened, 26);
}

TEST_F(BankerRoomTest, OnlyAVipWithChipsEnoughTakesTheBankAndThenSeesItsTiles) {
    Use(BQiuFree);
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    service.SetVip(ann.Id(), 30);
    constexpr double Fortune = 10 * BuyDealer;
    service.SetChips(ann.Id(), Fortune);
    const int annSeat = Sit(ann, 1, 4 * BuyIn);
    Sit(bob, 2);
    bob->Send("dealer", true, 0);
    EXPECT_FALSE(bob->Next("dealer").GetBool(0));
    ann->Send("dealer", true, 0);
    const Message tooPoor = ann->Next("dealer");
    EXPECT_FALSE(tooPoor.GetBool(0) || tooPoor.GetBool(1));
    ann->Send("dealer", true, BuyDealer);
    EXPECT_EQ(ann->Next("buy").GetDouble(3), 4 * BuyIn + BuyDealer);
    EXPECT_EQ(ann->Next("dealer"),
              Message("dealer", true, true, 4 * BuyIn + BuyDealer, annSeat, Fortune - 4 * BuyIn - BuyDealer));

    // The round that is being dealt already has its banker; Ann banks the next.
    for (Message blind = bob->Next("bcb");; blind = bob->Next("bcb")) {
        if (blind.GetInt(0) != annSeat)
            continue;
        EXPECT_THAT(Deal::Read(blind, false, false).faces.at(annSeat), testing::Each(-1));
        EXPECT_THAT(OwnFaces(bob, blind, false, false), testing::Each(testing::Ge(0)));
        break;
    }
    Message banked = ann->Next("bcb");
    while (banked.GetInt(0) != annSeat)
        banked = ann->Next("bcb");
    EXPECT_THAT(OwnFaces(ann, banked, false, false), testing::Each(testing::Ge(0)));
    ann->Send("cash", BuyIn);
    EXPECT_EQ(ann->Next("cash").GetInt(2), 6);
    bob->Send("cash", Blind);
    EXPECT_EQ(bob->Next("cash").GetInt(2), 5);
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
    ann->Send("dealer", true, BuyDealer);
    ASSERT_TRUE(ann->Next("dealer").GetBool(1));
    const double home = Fortune - 4 * BuyIn - BuyDealer;
    Message banked = ann->Next("bcb");
    while (banked.GetInt(0) != annSeat)
        banked = ann->Next("bcb");
    ASSERT_THAT(OwnFaces(ann, banked, false, false), testing::Each(testing::Ge(0)));
    ann->connection->Disconnect();
    Settle();
    EXPECT_EQ(service.Chips(ann.Id()), home) << "the bank stays on the table";

    const Message open = bob->Next("opn");
    EXPECT_EQ(open.GetInt(0), annSeat) << "the leaver still banks";
    EXPECT_EQ(open.GetDouble(3), 4 * BuyIn + BuyDealer);
    EXPECT_EQ(service.Chips(ann.Id()), home + open.GetDouble(4))
        << "what the bank holds goes home once it is settled";
}

TEST_F(BankerRoomTest, PiritIsForVipsAndGivesTheirSeatAReadyPhase) {
    Use(BCemeFree);
    const Guest ann = Enter("Ann"), bob = Enter("Bob");
    service.SetVip(ann.Id(), 30);
    const int annSeat = Sit(ann, 3), bobSeat = Sit(bob, 5);
    bob->Send("pirit", true);
    EXPECT_EQ(bob->Next("pirit"), Message("pirit", false, false));
    ann->Send("pirit", true);
    EXPECT_EQ(ann->Next("pirit"), Message("pirit", true, true));

    const LastCards last = LastCards::Read(bob->Next("crd"), true, false);
    for (const auto& hand : last.hands) {
        EXPECT_EQ(hand.pirit, hand.seat == annSeat) << hand.seat;
        if (hand.seat != bobSeat) {
            EXPECT_EQ(hand.faces[1], -1);
        }
    }
    const Message ready = ann.NextOwn("rea", 2);
    EXPECT_EQ(ready.GetInt(0), annSeat);
    EXPECT_TRUE(bob->All("rea").size() <= 1u);
}

} // namespace
} // namespace service
