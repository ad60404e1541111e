// Tile Guess through the random rounds that every table's room plays.

#include "TileGuessGame.h"
#include "TileGuessMessages.h"
#include "service/tables/RandomTable.h"

namespace service {
namespace {

namespace wire = tileguess::wire;

class TileGuessAtRandom : public RandomTable {
protected:
    void OnPersonHears(Person& person, const Message& message) override {
        // Out of turn too: the room drops what comes then.
        if (Is(wire::Turn, message) && random.Chance(0.9))
            person.guest->Send<wire::Pick>("higher"_f = random.Chance(0.5));
    }

    std::optional<Arrival> SeatTaken(const Message& message) const override {
        return ArrivalBy(wire::Joined, message);
    }
    std::optional<int> SeatLeft(const Message& message) const override {
        return SeatBy({&wire::Left, &wire::Kicked}, message);
    }

    // The house keeps the stakes that lose, and those of seats that leave before their guess.
    void OnSpectatorHears(const Message& message) override {
        if (const auto deal = As(wire::Deal, message)) {
            ShowStacks(*deal);
            for (int at = 0; at < deal->Records(); ++at)
                staked[deal->Record(at).Int("seat")] = deal->Record(at).Double("stake");
        } else if (const auto picked = As(wire::Picked, message)) {
            ShowStacks(*picked);
            const int seat = picked->Int("seat");
            houseTake += staked[seat] - picked->Double("won");
            staked.erase(seat);
            ++guesses;
        } else if (const auto rebought = As(wire::Rebought, message)) {
            ShowStacks(*rebought, "seat", "stack after");
        } else if (const auto seat = SeatLeft(message)) {
            // One who leaves before the deal is shown leaves its stake all the same.
            const auto left =
                Is(wire::Left, message) ? Fields(wire::Left, message) : Fields(wire::Kicked, message);
            houseTake += shownStacks[*seat] - left.Double("stack");
        } else if (Is(wire::NewRound, message)) {
            for (const auto& [seat, stake] : std::exchange(staked, {}))
                houseTake += stake;
        }
    }

    std::map<int, double> staked;
    int guesses = 0;
};

TEST_F(TileGuessAtRandom, KeepsItsChips) {
    ASSERT_TRUE(tileguess::Registered());
    UseTable("tileguess", "TileGuess");
    PlayRounds({1, 2, 3, 4}, {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                              .requests = {&wire::Pick},
                              .newRound = wire::NewRound,
                              .roundEnd = wire::Experience,
                              .rebuyOffer = wire::RebuyOffer});
    EXPECT_GT(guesses, 0);
}

} // namespace
} // namespace service
