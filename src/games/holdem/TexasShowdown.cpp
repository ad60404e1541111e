// The room's messages of the board, the pots of each betting round, the opened hands and the payouts.

#include "games/holdem/TexasController.h"
#include "protocol/tables/Holdem.h"

namespace games {

using namespace holdem;

void TexasController::AddShowdownHandlers() {
    room->On(protocol::holdem::Board, [this](const Message& m) { showdown->HandleCard(ReadBoardCards(m)); });
    room->On(protocol::holdem::Pot, [this](const Message& m) { showdown->RoundStack(ReadRoundStack(m)); });
    room->NoteFailuresOf(protocol::holdem::Pot);
    room->On(protocol::holdem::Spread, [this](const Message& m) { showdown->RoundSplit(ReadSpread(m)); });
    room->On(protocol::holdem::Open,
             [this](const Message& m) { showdown->HandleOpen(ReadShowdown(*seats, m)); });
    room->On(protocol::holdem::Win, [this](const Message& m) { showdown->HandleWin(ReadWin(*seats, m)); });
    room->On(protocol::holdem::Split,
             [this](const Message& m) { showdown->HandleSplit(ReadSplit(*seats, m)); });
    room->On(protocol::holdem::Finish, [this](const Message&) { showdown->HandleFinish(); });
}

} // namespace games
