#pragma once

// The Cus table. It keeps no phase of its own: the room deals, checks every play and settles the game, and
// each message acts on the table as it finds it. The Handle operations take records, so the table can also
// be driven with no room.

#include "games/cus/CusCards.h"
#include "games/cus/CusMoney.h"
#include "games/table/TableController.h"

namespace games::cus {

void RegisterGame(engine::Scenes& scenes);

// The round's state, of which the room repeats the countdown, the closing and the wait for players.
enum class CusState { None, Closed, Wait, Count, Reset, Blind, Turn, Open, Finish };

class CusController : public TableController, public Single<CusController> {
public:
    static constexpr auto Template = "games/cus/SceneCus.qml";

    explicit CusController(Node& node);

    // CusSeats.cpp: who sits where.
    void HandleInit(const TableState& state);
    void HandleStand();
    // The panel's stand, which asks first; the rebuy offer's does not. The leave-table menu's stand and exit
    // are the frame's: the stand alone, and the stand and then the lobby.
    using TableController::PlayerStand;
    void PlayerStand(bool confirm);
    // The table's own way out, which asks first while the player is seated.
    void AskToLeave();

    // CusDeal.cpp: from the end of one game to the player's hand.
    void HandleCount(const Count& count);
    void HandleReset(bool newRound, bool waiting);
    void HandleBlindNCard(const Blinds& blinds);
    void HandlePlayerCard(CusPlayer player);
    // Fans the player's hand, sorted, into the own-turn row, which the panel then plays for that player.
    void DrawPlayerTurn(CusPlayer& user, OnCallback done);

    // CusPlays.cpp: turns and plays.
    void HandleTurn(const Turn& turn);
    void HandleBet(CusPlayer player);
    void HandleTarget();

    // CusResults.cpp: the end of a game.
    void HandleOpen(const Open& open);
    void HandleWin(const Win& win);
    void HandleFinish();

    // CusOffline.cpp: a game played on this table with no room. The records are the caller's, who keeps them
    // for as long as the table uses them, and every move is applied here.
    // The panel takes the turn for the player; its move is applied with HandleCard.
    void EnableTurn(CusPlayer& user, bool firstRound, bool canPass, double milliseconds, OnCallback done);
    // The player's `enumCusBet`: a pass, or a play of `hand.selected`. With no card objects given, the top
    // cards of the seat's row show the play. Once the cards are down they are the target and leave the hand.
    void HandleCard(CusPlayer& user, std::vector<Cardrm*> shown, OnCallback done);

    const std::optional<CusPlayer>& MyPlayer() const { return myPlayer; }

    // The drawing, which the messages above run and a harness runs with records of its own.
    const Ref<CusLayout> layout = BindSelf();
    const Ref<CusCards> cards = BindSelf();
    const Ref<CusMoney> money = BindSelf();
    const Ref<BetControllerCus> betController = Bind("betController");

private:
    void BuildTable() override;
    void AddSeatHandlers();
    void AddRoundHandlers();
    void OnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnSeatCleared(int sit, bool own) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) override;
    void ClearTable();
    void ShowPrint(bool visible);
    void PutAwayOwnSeat();
    void DrawPlayerTurn();
    CusPlayer* PanelPlayer() { return offlinePlayer ? offlinePlayer : myPlayer ? &*myPlayer : nullptr; }

    std::optional<CusPlayer> myPlayer;
    // The player whose hand the panel plays in a game with no room.
    CusPlayer* offlinePlayer = nullptr;
};

} // namespace games::cus
