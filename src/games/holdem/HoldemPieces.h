#pragma once

// What a Hold'em table draws of a hand: the cards of the seats and the board, and the chips of the bets and
// the pots. Both only draw; every card and amount is given to them.

#include "games/holdem/HoldemMessages.h"
#include "games/holdem/HoldemRow.h"
#include "games/table/CardDeck.h"
#include "games/table/ChipFlights.h"
#include "table/objects/chips/PosChip.h"
#include "table/objects/seats/PosSit.h"

namespace games {

class TexasSeat : public Component {
public:
    using Component::Component;

    const Ref<PosSit> posSit = Bind("posSit");
    const Ref<PosChip> posChip = Bind("posChip");
    const Ref<PosCardRm> posCard = Bind("posCard");
    const Ref<Node> posDealer = Bind("posDealer");

private:
    void OnCreated() override { posSit->angle = Property("angle").toInt(); }
};

class HoldemCards : public Component {
public:
    using Component::Component;

    // Seat numbers from 1.
    PosCardRm& Row(int sit) const { return *texasSeats.at(std::size_t(sit - 1))->posCard; }
    const std::vector<Ref<TexasSeat>>& Seats() const { return texasSeats; }
    const CardDeck& Deck() const { return *deck; }
    const PosCardRm& BoardRow() const { return *posTableCard; }

    void InitCards();
    // Takes every card back at once, before a table is laid again.
    void CollectAll();
    // Gathers every card into the deck, riffled for a new hand.
    void Shuffle(bool newRound);
    // With no flight: the board and the seats that hold cards, face down, of a hand under way.
    void LayBoard(const rules::Cards& board);
    void LayHole(int sit);

    // Each card has the seat it goes to. The player's own cards, when there are any, turn face up after.
    void Deal(const rules::Cards& cards, const std::optional<rules::TexasPlayer>& own, OnCallback onOpened);
    void DealBoard(const rules::Cards& cards, OnCallback onDealt);
    // The own seat's cards, when `ownSit` names one, come back from the player's view first.
    void Open(const std::vector<rules::TexasPlayer>& players, int ownSit, OnCallback onOpened = {});
    // Lights the cards of the winners' hands, and greys the others.
    void SetWinner(const std::vector<rules::TexasPlayer>& players, OnCallback onShown);
    void Fold(int sit) { FoldHoldemHand(Row(sit)); }

    // Shuffles and deals under way, which a harness waits for.
    int DealInProgress = 0;
    const Chip* DealerChip() const { return chipDealer.Get(); }
    // With no flight, as for a hand under way that the table is drawn into: the button by that seat.
    void PutDealerChip(int sit);
    // The scale of an opened hand's cards within their row.
    Vec3 openScale = Uniform(0.4);

private:
    Routine ShuffleCoroutine(bool newRound);
    Routine DealCoroutine(rules::Cards cards, std::optional<rules::TexasPlayer> own, OnCallback onOpened);
    Routine BoardCoroutine(rules::Cards cards, OnCallback onDealt);
    Routine OpenCoroutine(std::vector<rules::TexasPlayer> players, int ownSit, OnCallback onOpened);
    void Restore(PosCardRm& row);

    void MoveDealerChip(Vec3 to, double seconds);
    Vec3 DealerChipPlace(int sit) const { return texasSeats.at(std::size_t(sit - 1))->posDealer->Position(); }

    const Ref<CardDeck> deck = BindSelf();
    Ref<PosCardRm> posTableCard = Bind("posTableCard");
    Ref<Node> tableCenter = Bind("tableCenter");
    // The dealer's button: at the table's centre between hands, and by the cards of the first seat dealt.
    Ref<Chip> chipDealer;
    std::vector<Ref<TexasSeat>> texasSeats = BindAll<TexasSeat>("seat");
};

class HoldemChips : public Component {
public:
    using Component::Component;

    const PosChip& Pot(int round) const { return *posTableChips.at(std::size_t(round)); }
    const PosChip& SplitStack(int idx) const { return *posSplits.at(std::size_t(idx)); }

    Sequence DrawChip(int sit, double endValue, double inHand, int count);
    void InitPlayerChips(int sit, double endValue, int count);
    void InitRoundChips(int round, double endValue, int count);

    // The bets go into the pot of that betting round, which shows `stack.total` then.
    void RoundTableChip(const holdem::RoundStack& stack);
    // The pot is spread into the side pots of its betting rounds, and from then on pays from those.
    void SplitTableChip(int round);
    // The same with shares of one's own, each on the split stack at its index, or the last.
    void SplitTableChip(int round, const std::vector<double>& shares);
    // Each player's chips jump from the seat to its bet, which grows by the player's endValue.
    void DrawBlind(const std::vector<rules::TexasPlayer>& players, int count);
    void Win(const WinData& win, EnumStat stat);
    void ChipReset();

private:
    void OnCreated() override { SetPotMaxChip(); }
    void SetPotMaxChip();
    std::vector<Ref<PosChip>> Bets() const;
    PosChip& GetSplitPos(int idx) const;

    Ref<ChipFlights> flights = BindSelf();
    Ref<HoldemCards> cards = BindSelf();
    std::vector<Ref<PosChip>> posTableChips = BindAll<PosChip>("posTableChip");
    std::vector<Ref<Node>> posTableTransforms = BindAll<Node>("posTableTransform");
    std::vector<Ref<PosChip>> posSplits = BindAll<PosChip>("posSplit");
    std::array<std::vector<double>, holdem::PotCount> roundValues;
    std::array<bool, holdem::PotCount> split{};
};

} // namespace games
