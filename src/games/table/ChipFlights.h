#pragma once

// How chips move during a round: from a seat to its bet, from the bets into a pot, from a pot into shares,
// and from there to a winner. The flights only draw; every amount is given to them.

#include "games/table/Games.h"
#include "table/objects/chips/ChipPooler.h"
#include "table/objects/chips/PosChip.h"
#include "table/objects/seats/Player.h"
#include "table/objects/seats/PosSit.h"

#include <optional>

namespace games {

// What a payment does besides flying its chips.
struct PayOptions {
    // Runs as the first chip arrives.
    OnCallback onLanded;
    // Without it, for chips given back rather than won, the seat lights no win effect.
    bool winEffect = true;
    // The source's label stays, for the table's reset to clear; otherwise it empties at once.
    bool keepsLabel = false;
    // The source's label shows its amount until the last chip is home, and then empties.
    bool labelTillHome = false;
    // How high the chips leap off the source before they set off; 0 for a low hop.
    double leap = 0;
    // The win sound as the last chip sets off.
    bool winSound = true;
};

// How the chips of a gather travel into the pot. By default they slide, the gather has one sound, and the
// bets' labels go as it starts.
struct Sweep {
    // How high each chip hops; 0 slides it.
    double height = 0;
    // Before the first chip sets off.
    double lead = 0;
    // The first chip sounds as it sets off and each as it lands, and a bet's label goes as its bottom chip
    // lands.
    bool chipByChip = false;
};

class ChipFlights : public Component {
public:
    // Between the chips of one batch.
    static constexpr double ChipDelay = 0.1;
    static constexpr int ChipsPerShare = 5;
    // How long a paid chip leaps off its stack before it sets off to the winner.
    static constexpr double LeapSeconds = 0.5;
    // The fewest chips that a pot pays a winner with.
    static constexpr int PaidChips = 10;
    // How far to either side of a pot's centre the chips gathered into it lie.
    static constexpr double PotReach = 0.3;
    // How far from a stack's centre the chips laid with no flight lie: a bet's, and a pot's across.
    static constexpr double LaidReach = 0.06;
    static constexpr double LaidBetReach = 0.005;

    struct Toss {
        int count = 3;
        double seconds = 0.2;
        double height = 0.01;
        // How far from the stack's centre the chips may land, across and, where given, up and down.
        double scatter = 0.1;
        double scatterY = -1;
        // How long each chip turns as it flies, where that differs from its flight.
        double spinSeconds = 0;
        // Between one chip's start and the next.
        double gap = ChipDelay;
        bool playSound = false;
        // The stack's label counts to each chip's share, rather than stepping.
        bool animateText = true;
        // As the last chip sets off, which is when a seat's label changes.
        OnCallback onLastChip;
        // As the first chip lands, before it joins the stack.
        OnCallback onFirstLanding;
    };

    using Component::Component;

    // A hidden chip of the room's kind at `position`, over all earlier ones.
    Chip& NewChip(Vec3 position);
    // A sequence for a game's own flight, which Finish and Reset then know of.
    Sequence NewFlight();

    // Each flight plays by itself; its sequence takes start and completion callbacks.
    Sequence Throw(Vec3 from, PosChip& stack, double value, const Toss& toss);
    // Another place's bet, pitched onto its area with a short spin: as the first chip sets off a seat shows
    // the stake gone and the chips left in hand, a watcher's place the stake; the bank sounds as the last one
    // does. The chips land within `reachX` across and `reachY` up and down (-1: as across) of the area's
    // centre.
    Sequence PitchBet(PosSit& place, bool seated, PosChip& area, double bet, double inHand, int count,
                      double reachX, double reachY = -1);
    // A throw from a seat, which shows `inHand` as the last chip sets off unless its player has left by then.
    Sequence Stake(Player& seat, PosChip& stack, double value, double inHand, Toss toss);
    // Every chip of the stacks goes into the pot, whose value grows by `value`, and lies up to `reach` to
    // either side of it and `reachY` above or below. No chips, no flight.
    Sequence Gather(const std::vector<Ref<PosChip>>& stacks, PosChip& pot, double value,
                    double reach = PotReach, double reachY = 0, Sweep sweep = {});
    // The pot bursts and gathers again as `shares`, each on the stack at its index, or else on the first.
    // Each chip, once settled, empties `bets` too.
    Sequence Spread(PosChip& pot, const std::vector<double>& shares, const std::vector<Ref<PosChip>>& stacks,
                    int chipsPerShare = ChipsPerShare, const std::vector<Ref<PosChip>>& bets = {});
    // Every chip of `source`, and at least `count`, flies to the seat and is counted on a win panel. `stat`
    // shows as the first arrives, unless it is NONE.
    Sequence Pay(PosChip& source, Player& seat, double win, double inHand, EnumStat stat,
                 int count = PaidChips, PayOptions options = {});
    // One winner's part of a stack that several share: exactly `count` chips leave it, made up from the pool
    // once it is bare, leaping high as they split off, and its label drops by `win` rather than emptying. A
    // place with no seat (a watcher's) has no win counter: its chips fly to `to`, and `onLanded` tells of the
    // first to arrive.
    Sequence PayShare(PosChip& source, Vec3 to, Player* seat, double win, double inHand, int count,
                      OnCallback onLanded = {});
    // The own bet on a betting board: the chips scatter up from the chosen chip at `from`, then each goes on
    // to the stack, whose label counts up to `value`, landing up to `reach` from its centre on each axis.
    Sequence Pitch(Vec3 from, PosChip& stack, double value, int count, Vec3 reach);
    // A bank collects: the chips of the stacks, each from its top down and stack after stack, hop one by one
    // `gap` apart to `to`, each going back to the pool as it lands and telling `onLanded` its number of the
    // whole; a stack's label goes as its bottom chip sets off. No chips, no flight.
    Sequence Collect(const std::vector<Ref<PosChip>>& stacks, Vec3 to, double gap,
                     std::function<void(int index, int count)> onLanded);
    // A bank pays onto a stack: `count` new chips from `from`, `gap` apart after `delay`, land around it over
    // a second, and its label counts up by `value`.
    Sequence Deliver(Vec3 from, PosChip& stack, double value, int count, double delay, double gap);
    // A bank's counter at `at`, counting from 0.
    WinPanel& HouseCounter(Vec3 at);
    // What the house takes (above 0) or pays, on a plate that stays `stay` seconds and then rises from
    // `start` as it fades over `fade`.
    static constexpr double HouseStaySeconds = 1.2, HouseFadeSeconds = 1;
    void ShowHouseAmount(Vec3 start, double amount, double stay = HouseStaySeconds,
                         double fade = HouseFadeSeconds);
    // Puts chips on a stack with no flight, each up to `reachX` and `reachY` from its centre.
    void Lay(PosChip& stack, double value, int count, double reachX = LaidReach, double reachY = LaidReach);

    // Lands at once every chip that is on its way to a stack.
    void Finish();
    // Lands everything, then empties the stacks and takes back every chip of the round.
    void Reset(const std::vector<Ref<PosChip>>& stacks);

    // Chooses the chips' faces when no room is current.
    EnumRoomStatus defaultStatus = EnumRoomStatus::Free;
    // A winner's effect, and the win sound, come as the first chip of a payment lands rather than as the last
    // sets off.
    bool effectOnFirstLanding = false;
    bool soundOnFirstLanding = false;
    // Where set, a paid chip leaps off its stack in the layer that it has, and takes this one as it sets off
    // to the winner; otherwise it flies over the table's pieces all the way.
    std::optional<EnumOrderLayer> homeLayer;

private:
    Sequence Fly(PosChip& source, Vec3 to, Player* seat, double win, double inHand, EnumStat stat, int count,
                 OnCallback onLanded, bool winEffect = true, bool share = false, double leap = 0,
                 bool winSound = true, OnCallback onHome = {});
    Tween Spin(Chip& chip, double seconds);
    void LandAfter(const Tween& move, Chip& chip, PosChip& stack, Vec3 offset, double value, int count,
                   bool animateText = false, bool playSound = false, OnCallback landed = {},
                   OnCallback arriving = {});

    std::vector<Sequence> flights;
    std::vector<Sequence> payments;
    int chipSortingOrder = 0;
};

} // namespace games
