#pragma once

// What the two banker harnesses share: made-up players on the seats and guests on their places, the dealer's
// place, every place's chips in hand and at stake, the tile order of the round, bots that bet after a while,
// and each seat's stake settled against the dealer's hand and handed to the table.

#include "devtools/harnesses/KeyGroups.h"
#include "games/banker/BankerController.h"
#include "rules/BankerRules.h"

namespace devtools {

class TestBanker : public KeyGroups {
public:
    using DealtHand = games::banker::DealtHand;
    using OpenHand = games::banker::OpenHand;

    // A step of the round waits while the table deals, the harness's last step still runs or a bot has still
    // to bet.
    bool Busy() const;

    // The dealer's place: the house at 0, or a seat.
    int dealerSit = 0;
    std::vector<int> sits;
    // The round's tile order, read from `lastIdx` on.
    std::vector<int> cards;
    std::size_t lastIdx = 0;
    // The tiles of each place, the house's included.
    std::vector<std::vector<int>> pCards;
    // By place; the dealer's chips may go below zero.
    std::vector<double> InHand, InGame;
    std::vector<OpenHand> listWinners, listLosers, listReturns;
    double buyMin = 100'000;
    double blind = 10'000;
    double stake = 20'000;
    bool playerVisible = false;
    bool guestVisible = false;
    int gameState = 0;
    int betState = 0;

protected:
    TestBanker(engine::Node& node, Flags flags, games::banker::Game game);

    static games::BankerController& Game() { return *games::BankerController::Instance; }
    bool TableIsThere() const override { return games::BankerController::Instance != nullptr; }
    int LastSeat() const { return games::banker::SeatCount(game); }

    // P, G, D, E, W, S and Q.
    void PlayerKeys() override;
    // The action panel's next state, the seated player's buttons in turn; Bandar QiuQiu's mix and switch
    // buttons come between the bet and the ready buttons.
    void NextPanelStep(bool mixAndSwitch);
    // The chip group's first key: every seat of `sits` gets its chips back.
    void RefillChips(bool clearStakes);

    void AddPlayer();
    void RemovePlayers();
    void ToggleGuests();
    // The seats that follow the dealer, wrapping round; the house's place is never one.
    std::vector<int> SeatsAfterDealer() const;
    // The round's first step: made-up players when none sit, a fresh shuffle and no chips on the table.
    void NewRound();
    // A fresh shuffle, empty hands and the table's tiles gathered and shuffled.
    void ResetCard();
    // The next tile of the order, or none once it is spent.
    std::optional<int> NextTile();
    DealtHand Dealt(int place, std::vector<int> faces) const;

    // The blind from each place of the list but the dealer that holds it.
    void DrawBlind(const std::vector<int>& turn, app::OnCallback callback = {});
    // Stakes the amount, or all in hand when it is less; nothing when there is nothing to stake. A stake that
    // leaves nothing in hand shows as all in, unless `showAllIn` is off.
    void Bet(int sit, double amount, bool showAllIn = true);
    // A bet timer and a bot for each place of the list but the dealer.
    void StartBet(const std::vector<int>& turn);
    // The bot's wait, then its bet.
    engine::Routine AITurn(int sit);
    // What a bot does between stopping its timer and staking.
    virtual void BeforeBotBet(int /*sit*/) {}

    // Settles each hand's stake, in the given order, and lists it with the winners, the returns or the
    // losers. The dealer pays every win in full, from a seat too.
    void Settle(std::vector<OpenHand>& hands, const std::vector<rules::BankerResult>& results);
    void PlayerLose(const std::vector<OpenHand>& list);
    void PlayerReturn(const std::vector<OpenHand>& list);
    void PlayerWin(const std::vector<OpenHand>& list);
    // Made-up results with no tiles: the listed seats lose their stakes, which the dealer does not get.
    void FakeLose(const std::vector<int>& places);
    // Each listed seat wins `multiple` times its stake from the dealer.
    void FakeWin(const std::vector<int>& places, int multiple);

    // A step of the round that takes time, which the next waits for.
    void RunStep(engine::Routine routine);
    // The round's step after a blind: the next waits for the blind's flight too.
    void AfterBlind(const std::vector<int>& turn, std::function<engine::Routine()> next);

    const games::banker::Game game;

private:
    games::banker::Opening OpeningOf(double won, double paid) const;

    std::vector<engine::RoutineHandle> steps, bots;
    bool blindFlying = false;
    // The round's last settlement, for its chips' flights.
    games::banker::Opening opening;
};

} // namespace devtools
