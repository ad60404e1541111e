/*
 * Animates chips between seats, stacks, pots and winners, and changes stacks and labels as the
 * chips set off or land. Chips join a sequence at staggered starts and end either on a stack,
 * through LandAfter, or back in the pool. Running sequences are kept in two lists: payments, made
 * by Fly, and all other flights. Gather, Spread, Collect and Fly begin with Finish, which
 * completes the other flights but leaves payments running, so several winners can be paid side by
 * side. Reset completes both before it clears the table.
 */
#include "games/table/ChipFlights.h"

#include "core/Random.h"

namespace games {

namespace {

// Seconds between the starts of two chips in Gather: the fifth leaves 0.1 s after the first.
constexpr double GatherDelay = 0.025;
// One leg of a flight. A chip sent by Fly hops for this long and then travels for PaySeconds, so
// it is home 1.5 s after it set off.
constexpr double MoveSeconds = 0.5;
constexpr double PaySeconds = 1;
constexpr double HopHeight = 0.2;
// How high a winner's chips leap as they split off a shared stack.
constexpr double ShareLeap = 1;
// How far chips scatter: as a pot bursts, as a win rises, on a share's stack, and when laid with no flight.
constexpr double BurstReach = 0.3;
constexpr double WinReach = 0.5;
constexpr double ShareReach = 0.1;
// How far the own bet's chips scatter up from the chosen chip, and the stagger of their second leg.
constexpr Vec3 PitchReach{1, 0.5f, 0};
constexpr double PitchStagger = 0.01;
// Around a stack that a bank pays onto.
constexpr Vec3 DeliverReach{0.75f, 0.5f, 0};
constexpr double WinEffectDelay = 0.1;
// How far the house's plate rises.
constexpr double HouseRise = 0.35;

// Sequences that have ended are dropped whenever a new one is added, so the list does not grow
// with every bet of a long game.
Sequence Keep(std::vector<Sequence>& running, const Sequence& sequence) {
    std::erase_if(running, [](const Sequence& kept) { return !kept.IsActive(); });
    running.push_back(sequence);
    return sequence;
}

void CompleteAll(std::vector<Sequence>& running) {
    // The list is emptied before anything completes. A callback may start a new flight, and adding
    // to the list being walked would break the loop.
    for (const Sequence& sequence : std::exchange(running, {}))
        sequence.Complete();
}

OnCallback Sounding(EnumSound sound) {
    return [sound] { Audio::PlayOneShot(sound); };
}

} // namespace

// The sorting order grows with each chip, so a later one is drawn over an earlier one, until Reset
// starts again from zero. Showing the chip is left to the caller: a flight does it as the chip
// sets off, so that those still waiting are not seen at the start.
Chip& ChipFlights::NewChip(Vec3 position) {
    Chip& chip = ChipPooler::Get().GetPooledChip(PIO::RoomStatus(defaultStatus));
    chip.SetSortingOrder(++chipSortingOrder);
    chip.node.SetPosition(position);
    return chip;
}

Sequence ChipFlights::NewFlight() {
    return Keep(flights, NewSequence());
}

Tween ChipFlights::Spin(Chip& chip, double seconds) {
    return Animate(chip).Rotate(RandomTurn(), seconds, Turn::AddLocal);
}

void ChipFlights::LandAfter(const Tween& move, Chip& chip, PosChip& stack, Vec3 offset, double value,
                            int count, bool animateText, bool playSound, OnCallback landed,
                            OnCallback arriving) {
    // `chip` and `stack` are held by reference and must outlive the flight. `arriving` runs before
    // the chip is added to the stack, `landed` after it.
    move.OnComplete([=, &chip, &stack] {
        Call(arriving);
        // The stack may have moved with its seat meanwhile.
        chip.node.SetPosition(stack.Position() + offset);
        stack.AddChip(chip, value, count, animateText, playSound);
        Call(landed);
    });
}

Sequence ChipFlights::PitchBet(PosSit& place, bool seated, PosChip& area, double bet, double inHand,
                               int count, double reachX, double reachY) {
    // The seat's figures change at once, before any chip moves. A place without a seated player
    // may have a guest instead; with neither, only the chips fly.
    if (seated && place.player) {
        place.player->SetValue(-bet, 0, 0, true);
        place.player->SetInHand(inHand);
    } else if (place.guest) {
        place.guest->SetValue(-bet);
    }
    Audio::PlayOneShot(EnumSound::call);
    return Throw(place.node.Position(), area, bet,
                 {.count = count,
                  .seconds = 0.5,
                  .height = 0.7,
                  .scatter = reachX,
                  .scatterY = reachY,
                  .spinSeconds = 0.2,
                  .onLastChip = [] { Audio::PlayOneShot(EnumSound::bank); }});
}

Sequence ChipFlights::Throw(Vec3 from, PosChip& stack, double value, const Toss& toss) {
    const Sequence flight = NewFlight();
    for (int index = 0; index < toss.count; ++index) {
        Chip& chip = NewChip(from);
        chip.Idx = index;
        // A negative scatterY stands for the same reach as sideways. With scatter 0.3, a scatterY
        // of -1 spreads the chips within 0.3 both ways, and a scatterY of 0 keeps them on one
        // line.
        const double reachY = toss.scatterY < 0 ? toss.scatter : toss.scatterY;
        const double x = core::Random::Shared().Real(-toss.scatter, toss.scatter);
        const Vec3 offset = Vec(x, reachY > 0 ? core::Random::Shared().Real(-reachY, reachY) : 0);
        const Tween jump = Animate(chip).Jump(stack.Position() + offset, toss.height, 1, toss.seconds);
        // onLastChip runs as the last chip sets off, not as it lands. A toss of one chip is first
        // and last at once, and a toss of none calls neither callback.
        jump.OnStart([&chip, onStart = index == toss.count - 1 ? toss.onLastChip : OnCallback()] {
            chip.SetActive(true);
            Call(onStart);
        });
        LandAfter(jump, chip, stack, offset, value, toss.count, toss.animateText, toss.playSound, {},
                  index == 0 ? toss.onFirstLanding : OnCallback());
        flight.Insert(toss.gap * index, jump)
            .Join(Spin(chip, toss.spinSeconds > 0 ? toss.spinSeconds : toss.seconds));
    }
    return flight;
}

Sequence ChipFlights::Stake(Player& seat, PosChip& stack, double value, double inHand, Toss toss) {
    // The payer is noted now, because someone else may hold the seat by the time the last chip
    // leaves, and their chips in hand must not be overwritten. The callback that came with the
    // toss is kept in `then` before it is replaced, and runs in either case.
    toss.onLastChip = [&seat, inHand, payer = seat.ConId(), then = toss.onLastChip] {
        if (seat.Holds(payer))
            seat.SetInHand(inHand);
        Call(then);
    };
    return Throw(seat.Position(), stack, value, toss);
}

Sequence ChipFlights::Gather(const std::vector<Ref<PosChip>>& stacks, PosChip& pot, double value,
                             double reach, double reachY, Sweep sweep) {
    // Chips still in the air land first, so that they are on the stacks when these are emptied
    // below.
    Finish();
    std::vector<Chip*> chips;
    // The bet that each chip was the bottom of, if any.
    std::vector<PosChip*> bottomOf;
    for (PosChip* stack : stacks) {
        if (!sweep.chipByChip)
            stack->ResetValue();
        const std::size_t before = chips.size();
        while (Chip* chip = stack->TakeTop())
            chips.push_back(chip);
        // Runs parallel to `chips` and is null except for the last chip taken from a stack. Stacks
        // of three and two chips give five entries, with the bets at 2 and 4; an empty stack adds
        // nothing.
        bottomOf.resize(chips.size());
        if (chips.size() > before)
            bottomOf.back() = stack;
        // Chip by chip, the bet's label stays while its chips are on their way, and goes with the bottom one.
        if (sweep.chipByChip && chips.size() > before)
            stack->HoldLabel(true);
    }
    // With nothing to move, the caller gets an empty Sequence and the pot is left as it is.
    if (chips.empty())
        return {};

    const Sequence flight = NewFlight();
    const int count = static_cast<int>(chips.size());
    for (int index = 0; Chip * chip : chips) {
        chip->Idx = index;
        const double x = core::Random::Shared().Real(-reach, reach);
        const Vec3 offset = Vec(x, reachY > 0 ? core::Random::Shared().Real(-reachY, reachY) : 0);
        const Vec3 to = pot.Position() + offset;
        const Tween move = sweep.height > 0 ? Animate(chip).Jump(to, sweep.height, 1, MoveSeconds)
                                            : Animate(chip).Move(to, MoveSeconds);
        OnCallback landed;
        if (sweep.chipByChip) {
            if (index == 0)
                move.OnStart(Sounding(EnumSound::collect));
            // Held as a Ref and tested on landing, since the bet may be gone by then.
            if (PosChip* bet = bottomOf[std::size_t(index)])
                landed = [bet = Ref<PosChip>(*bet)] {
                    if (!bet)
                        return;
                    bet->HoldLabel(false);
                    bet->ResetValue();
                };
        }
        LandAfter(move, *chip, pot, offset, value, count, false, sweep.chipByChip, std::move(landed));
        flight.Insert(sweep.lead + GatherDelay * index++, move);
    }
    // A sweep in one go has a single sound, played at once. Chip by chip, the first start and the
    // landings have theirs instead.
    if (!sweep.chipByChip)
        Audio::PlayOneShot(EnumSound::round);
    return flight;
}

Sequence ChipFlights::Spread(PosChip& pot, const std::vector<double>& shares,
                             const std::vector<Ref<PosChip>>& stacks, int chipsPerShare,
                             const std::vector<Ref<PosChip>>& bets) {
    Finish();
    if (shares.empty())
        return {};
    const Sequence flight = NewFlight();
    for (std::size_t share = 0; share < shares.size(); ++share) {
        // Shares beyond the last stack go onto the first, so `stacks` needs at least one entry.
        // With two stacks, shares 0 and 1 have their own and share 2 lands on stack 0.
        PosChip& stack = *stacks[share < stacks.size() ? share : 0];
        stack.ClearStack();
        for (int index = 0; index < chipsPerShare; ++index) {
            Chip& chip = NewChip(pot.Position());
            chip.Idx = index;
            const Tween hop =
                Animate(chip).Jump(pot.Position() + Scatter(BurstReach), HopHeight, 1, MoveSeconds);
            const Vec3 offset = Scatter(ShareReach);
            const Tween move = Animate(chip).Move(stack.Position() + offset, MoveSeconds);
            LandAfter(move, chip, stack, offset, shares[share], chipsPerShare);
            // The start depends on the chip's index and not on the share, so all shares leave
            // together. The first chip of each hops until 0.5 s and lands on its stack at 1 s.
            flight.Insert(ChipDelay * index, hop.OnStart([&chip] { chip.SetActive(true); }))
                .Join(Spin(chip, MoveSeconds))
                .Insert(ChipDelay * index + MoveSeconds, move)
                .Join(Spin(chip, 2 * MoveSeconds));
        }
    }
    // These callbacks run 1.5 s or more after the start, so they hold a copy of `bets` and test
    // each entry, which may be gone by then.
    for (int index = 0; index < chipsPerShare && !bets.empty(); ++index)
        flight.InsertCallback(ChipDelay * index + 3 * MoveSeconds, [bets] {
            for (PosChip* bet : bets)
                if (bet)
                    bet->ClearStack();
        });
    // The chips that fly are new ones from the pool, so the pot's own stay in place until the last
    // of them leaves. The bank sound follows half a second later, as that chip turns from its hop
    // towards its stack.
    const double lastStart = ChipDelay * (chipsPerShare - 1);
    Audio::PlayOneShot(EnumSound::collect2);
    return flight.InsertCallback(lastStart, [&pot] { pot.ClearStack(); })
        .InsertCallback(lastStart + MoveSeconds, Sounding(EnumSound::bank));
}

Sequence ChipFlights::Pay(PosChip& source, Player& seat, double win, double inHand, EnumStat stat, int count,
                          PayOptions options) {
    // The source's label goes in one of three ways. With labelTillHome it is held until the last
    // chip is home, with keepsLabel alone it is left as it is, and otherwise it is reset as the
    // flight starts.
    OnCallback home;
    if (options.labelTillHome) {
        source.HoldLabel(true);
        home = [stack = Ref<PosChip>(source)] {
            if (!stack)
                return;
            stack->HoldLabel(false);
            stack->ResetValue(true);
        };
    }
    // At least the whole stack leaves. A count of 5 sends all eight chips of a stack of eight,
    // while a stack of three is made up with two new ones.
    const Sequence flight =
        Fly(source, seat.Position(), &seat, win, inHand, stat, std::max(count, source.Count()),
            std::move(options.onLanded), options.winEffect, false, options.leap, options.winSound, home);
    if (!options.keepsLabel && !options.labelTillHome)
        source.ResetValue();
    return flight;
}

Sequence ChipFlights::PayShare(PosChip& source, Vec3 to, Player* seat, double win, double inHand, int count,
                               OnCallback onLanded) {
    // `seat` may be null, and then no win panel is used. Unlike in Pay, `count` is taken as given,
    // so a larger stack keeps the rest of its chips for further shares.
    const Sequence flight =
        Fly(source, to, seat, win, inHand, EnumStat::NONE, count, std::move(onLanded), true, true);
    source.ReverseValue(win, true, false, true);
    return flight;
}

Sequence ChipFlights::Fly(PosChip& source, Vec3 to, Player* seat, double win, double inHand, EnumStat stat,
                          int count, OnCallback onLanded, bool winEffect, bool share, double leap,
                          bool winSound, OnCallback onHome) {
    // Completes flights only. Earlier payments go on, or paying a second winner would cut the
    // first one's chips short.
    Finish();
    WinPanel* panel = seat ? &WinPooler::Get().GetPooledItem() : nullptr;
    const Sequence flight = Keep(payments, NewSequence());
    // Compared on each landing: the seat may change hands while the chips are on their way, and
    // the newcomer must not get the winner's panel or stat.
    const QString winner = seat ? seat->ConId() : QString();
    for (int index = 0; index < count; ++index) {
        // The chips come off the stack now, not as each sets off, so the source is already empty
        // or reduced when this call returns.
        Chip* top = source.TakeTop();
        Chip& chip = top ? *top : NewChip(source.Position());
        // Without a homeLayer the chip moves to the ChipWin layer at once. With one, it keeps its
        // layer through the hop and changes as it heads home.
        if (!homeLayer)
            chip.SetSortingLayer(EnumOrderLayer::ChipWin);
        const auto arrive = [=, this, &chip] {
            ChipPooler::Get().ResetChip(chip);
            // With a single chip both callbacks run on the same landing, onHome first.
            if (index == count - 1)
                Call(onHome);
            if (index == 0)
                Call(onLanded);
            if (!panel)
                return;
            if (index == 0 && soundOnFirstLanding)
                Audio::PlayOneShot(EnumSound::win);
            if (index == 0 && effectOnFirstLanding && winEffect && stat != EnumStat::RETURN &&
                seat->ConId() == winner)
                seat->ShowWinEffect(WinEffectDelay);
            // Each landing hides the panel, but only the last one gives it back to the pool,
            // because the landings before it still refer to it.
            if (seat->ConId() != winner) {
                panel->SetActive(false);
                if (index == count - 1)
                    WinPooler::Get().ResetItem(*panel);
                return;
            }
            if (index == 0 && stat != EnumStat::NONE)
                seat->SetStat(stat);
            seat->SetWinPanel(*panel, index, count, win, inHand);
        };
        // A leap above zero goes before the share's height, and that before the plain hop.
        const double height = leap > 0 ? leap : share ? ShareLeap : HopHeight;
        const Tween hop = Animate(chip).Jump(source.Position() + Scatter(WinReach), height, 1, MoveSeconds);
        flight
            .Insert(ChipDelay * index, hop.OnStart([&chip, share, index, count] {
                chip.SetActive(true);
                if (share && index == 0)
                    Audio::PlayOneShot(EnumSound::split);
                else if (share && index == count - 1)
                    Audio::PlayOneShot(EnumSound::stack);
            }))
            .Join(Spin(chip, MoveSeconds))
            .Insert(ChipDelay * index + MoveSeconds, Animate(chip)
                                                         .Move(to, PaySeconds)
                                                         .SetEase(Ease::InBack)
                                                         .OnStart([this, &chip] {
                                                             if (homeLayer)
                                                                 chip.SetSortingLayer(*homeLayer);
                                                         })
                                                         .OnComplete(arrive));
    }
    // Without chips there is no landing, so onHome is called here; a label that Pay holds would
    // otherwise never be released. The unused panel goes straight back to the pool.
    if (count == 0) {
        Call(onHome);
        if (panel)
            WinPooler::Get().ResetItem(*panel);
    }
    if (!share) {
        Audio::PlayOneShot(EnumSound::collect2);
        flight.InsertCallback(MoveSeconds, Sounding(EnumSound::collect));
    }
    // Runs as the last chip ends its hop and turns for home: with three chips, at 2 * ChipDelay +
    // 0.5 s. The win sound and effect belong here unless they are set to wait for the first
    // landing.
    return flight.InsertCallback(
        ChipDelay * (count - 1) + MoveSeconds, [this, seat, stat, winEffect, winSound] {
            if (winSound && !soundOnFirstLanding)
                Audio::PlayOneShot(EnumSound::win);
            if (seat && winEffect && stat != EnumStat::RETURN && !effectOnFirstLanding)
                seat->ShowWinEffect(WinEffectDelay);
        });
}

Sequence ChipFlights::Pitch(Vec3 from, PosChip& stack, double value, int count, Vec3 reach) {
    const Sequence flight = NewFlight();
    core::Random& random = core::Random::Shared();
    for (int index = 0; index < count; ++index) {
        Chip& chip = NewChip(from);
        chip.Idx = index;
        // Drawn a little larger on the board, it shrinks to the table's size on its way there.
        const double rest = chip.node.Scale().x();
        chip.node.SetScale(rest * ChipPooler::DrawScale);
        const Vec3 up = from + Vec(random.Real(-PitchReach.x(), PitchReach.x()),
                                   random.Real(-PitchReach.y(), PitchReach.y()));
        const Tween jump = Animate(chip).Jump(up, HopHeight, 1, MoveSeconds).OnStart([&chip] {
            chip.SetActive(true);
            if (chip.Idx == 0) {
                Audio::PlayOneShot(EnumSound::call);
                Audio::PlayOneShot(EnumSound::collect2);
            }
        });
        const double x = random.Real(-reach.x(), reach.x());
        const Vec3 offset = Vec(x, reach.y() > 0 ? random.Real(-reach.y(), reach.y()) : 0);
        const Tween move = Animate(chip)
                               .Move(stack.Position() + offset, MoveSeconds)
                               .SetEase(Ease::InOutBack)
                               .OnStart([&chip] {
                                   if (chip.Idx == 0)
                                       Audio::PlayOneShot(EnumSound::collect);
                               });
        LandAfter(move, chip, stack, offset, value, count, true, true);
        // The second leg is staggered by PitchStagger on top of ChipDelay: the chip with index 5
        // rests 0.05 s after its jump before it moves on, so the chips draw apart on their way.
        const double start = ChipDelay * index;
        flight.Insert(start, jump)
            .Join(Spin(chip, MoveSeconds))
            .Insert(start + MoveSeconds + PitchStagger * index, move)
            .Join(Spin(chip, MoveSeconds))
            .Join(Animate(chip).Scale(rest, MoveSeconds));
    }
    return flight;
}

Sequence ChipFlights::Collect(const std::vector<Ref<PosChip>>& stacks, Vec3 to, double gap,
                              std::function<void(int index, int count)> onLanded) {
    Finish();
    // A chip together with the stack on which it still lies; `bottom` marks the last one to leave
    // that stack.
    struct Taken {
        Chip* chip;
        PosChip* stack;
        bool bottom;
    };
    // Each chip stays on its stack, label and all, until it sets off.
    std::vector<Taken> chips;
    for (PosChip* stack : stacks)
        for (int index = 0; index < stack->Count(); ++index)
            chips.push_back({stack->ChipFromTop(index), stack, index + 1 == stack->Count()});
    if (chips.empty())
        return {};
    const Sequence flight = NewFlight();
    const int count = int(chips.size());
    for (int index = 0; const Taken& taken : chips) {
        Chip& chip = *taken.chip;
        chip.Idx = index;
        // `taken` is copied because the vector ends with this call. Chips leave from the top down,
        // so each is on top when its turn comes, and the test leaves the stack alone if it has
        // changed meanwhile.
        const Tween jump = Animate(chip).Jump(to, HopHeight, 1, MoveSeconds).OnStart([&chip, taken] {
            if (taken.stack->ChipFromTop(0) == &chip)
                taken.stack->TakeTop();
            if (chip.Idx == 0)
                Audio::PlayOneShot(EnumSound::collect);
            if (taken.bottom)
                taken.stack->ResetValue(true);
        });
        jump.OnComplete([&chip, index, count, onLanded] {
            ChipPooler::Get().ResetChip(chip);
            // Called directly, so an empty function would throw here.
            onLanded(index, count);
        });
        flight.Insert(gap * index++, jump).Join(Spin(chip, MoveSeconds));
    }
    return flight;
}

Sequence ChipFlights::Deliver(Vec3 from, PosChip& stack, double value, int count, double delay, double gap) {
    const Sequence flight = NewFlight();
    for (int index = 0; index < count; ++index) {
        Chip& chip = NewChip(from);
        chip.Idx = index;
        const Vec3 offset = Vec(core::Random::Shared().Real(-DeliverReach.x(), DeliverReach.x()),
                                core::Random::Shared().Real(-DeliverReach.y(), DeliverReach.y()));
        const Tween move =
            Animate(chip).Move(stack.Position() + offset, PaySeconds).SetEase(Ease::OutBack).OnStart([&chip] {
                chip.SetActive(true);
                if (chip.Idx == 0)
                    Audio::PlayOneShot(EnumSound::win);
            });
        LandAfter(move, chip, stack, offset, value, count, true);
        // With a delay of 0.5 and a gap of 0.1, the third chip sets off at 0.7 s and lands a
        // second later.
        flight.Insert(delay + gap * index, move).Join(Spin(chip, PaySeconds));
    }
    return flight;
}

// The panel stays out of the pool until the caller gives it back with ResetItem; ShowHouseAmount,
// by contrast, returns its own after the fade.
WinPanel& ChipFlights::HouseCounter(Vec3 at) {
    WinPanel& panel = WinPooler::Get().GetPooledItem();
    panel.node.SetPosition(at);
    // A pooled panel may still be transparent from the fade in ShowHouseAmount.
    panel.RestoreAlpha();
    panel.SetColor(EnumColor::Yellow);
    panel.SetSymbol("+$");
    panel.SetValue(0);
    panel.SetActive(true);
    return panel;
}

void ChipFlights::ShowHouseAmount(Vec3 start, double amount, double stay, double fade) {
    WinPanel& panel = WinPooler::Get().GetPooledItem();
    panel.node.SetPosition(start);
    panel.RestoreAlpha();
    panel.SetColor(amount < 0 ? EnumColor::Red : EnumColor::Yellow);
    panel.SetSymbol(amount < 0 ? "-$" : "+$");
    // The symbol carries the sign, so the number goes without it: -500 shows as a red "-$" with
    // 500. Zero is shown as a gain.
    panel.SetValue(std::abs(amount));
    panel.SetActive(true);
    panel.StepValue(0);
    // The panel stands still for `stay` seconds, then rises and fades together over `fade`
    // seconds, and only then returns to the pool.
    Animate(panel)
        .Move(start + Vec(0, HouseRise), fade)
        .SetDelay(stay)
        .OnStart([&panel, fade] { panel.FadeInOut(0, fade); })
        .OnComplete([&panel] { WinPooler::Get().ResetItem(panel); });
}

// Puts the chips on the stack within this call, each shown and turned at random, with no sequence
// for Finish to complete.
void ChipFlights::Lay(PosChip& stack, double value, int count, double reachX, double reachY) {
    core::Random& random = core::Random::Shared();
    for (int index = 0; index < count; ++index) {
        Chip& chip =
            NewChip(stack.Position() + Vec(random.Real(-reachX, reachX), random.Real(-reachY, reachY)));
        chip.Idx = index;
        chip.node.SetEuler(RandomTurn());
        chip.SetActive(true);
        stack.AddChip(chip, value, count);
    }
}

// Completes the flights instead of dropping them, so that chips in the air still reach their
// stacks and the callbacks waiting on them run.
void ChipFlights::Finish() {
    CompleteAll(flights);
}

void ChipFlights::Reset(const std::vector<Ref<PosChip>>& stacks) {
    // The order matters: completing puts chips onto stacks, so the stacks are cleared afterwards,
    // and the pool takes back all chips once no flight is using them.
    Finish();
    CompleteAll(payments);
    for (PosChip* stack : stacks)
        stack->ClearStack();
    ChipPooler::Get().ResetAll();
    chipSortingOrder = 0;
}

} // namespace games
