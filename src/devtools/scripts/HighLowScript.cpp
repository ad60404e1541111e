/*
 * Plays the room's side of a High-Low table: each step fills one protocol message from its
 * arguments and passes it to Tell with the seconds to allow afterwards. Nothing is remembered
 * between steps, so pots, stacks and stakes agree only if the caller carries them from one call to
 * the next. State describes a whole table at once, while Sit, Blinds, Turn and Bet each report a
 * single event.
 */
#include "devtools/scripts/HighLowScript.h"

#include "protocol/tables/HighLow.h"

#include "rules/Tiles.h"

namespace devtools {

using protocol::AddRecord;
using protocol::AddTail;
using protocol::Begin;
using protocol::Build;
using namespace protocol::literals;

app::Room HighLowScript::TableRoom(app::EnumRoomStatus status) {
    return {.roomid = "highlow",
            .game = "HighLow",
            .status = core::EnumName(status),
            .region = "Macau",
            .level = 0,
            .max = 7,
            .buyIns = {{app::EnumGameType::HighLow, 100'000}}};
}

void HighLowScript::Open(app::EnumRoomStatus status) {
    OpenScene("SceneHighLow", TableRoom(status));
}

void HighLowScript::State(const std::vector<int>& sits, double pot, double inHand,
                          const std::map<int, double>& stakes) {
    using protocol::highlow::State;
    Message state =
        Begin<State>("version"_f = 1500, "own id"_f = 1, "balance"_f = 1'000'000.0, "pot"_f = pot);
    // Every listed seat gets the same stack. A seat missing from stakes is sent with a stake of
    // zero, so the map need name only those that have bet.
    for (const int sit : sits)
        AddRecord<State>(state, "place"_f = sit, "id"_f = sit, "avatar"_f = sit, "conId"_f = IdOf(sit),
                         "name"_f = NameOf(sit), "VIP"_f = sit % 2 == 0, "level"_f = sit, "stack"_f = inHand,
                         "stake"_f = stakes.contains(sit) ? stakes.at(sit) : 0.0);
    Tell(state, 0.5);
}

void HighLowScript::Sit(int sit, double inHand) {
    Tell(Build<protocol::highlow::Sat>(true, "place left"_f = 0, "seat"_f = sit, "id"_f = sit,
                                       "conId"_f = IdOf(sit), "name"_f = NameOf(sit), "avatar"_f = sit,
                                       "VIP"_f = 1, "level"_f = sit, "stack"_f = inHand,
                                       "balance"_f = 700'000.0),
         1);
}

// The message has three parts in a fixed order: the pot before, a record for each seat, and the
// pot after as the tail. The last is worked out here: three seats paying 1,000 into a pot of 5,000
// make 8,000. The stack is sent as given, so it should already be less the blind.
void HighLowScript::Blinds(const std::vector<int>& sits, double before, double blind, double inHand,
                           double thenSeconds) {
    using protocol::highlow::Blinds;
    Message blinds = Begin<Blinds>("pot before"_f = before);
    for (const int sit : sits)
        AddRecord<Blinds>(blinds, "seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit), "stack"_f = inHand,
                          "blind"_f = blind);
    AddTail<Blinds>(blinds, "pot after"_f = before + blind * double(sits.size()));
    Tell(blinds, thenSeconds);
}

// The face must be a valid tile index, since it also looks up the pips in cardValue without a
// bounds check. The options and stakes go out as the ready-made strings given.
void HighLowScript::Turn(int sit, int face, const QString& options, const QString& values, double inHand,
                         double thenSeconds) {
    Tell(Build<protocol::highlow::Turn>("seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit),
                                        "stack"_f = inHand, "time"_f = 10000.f, "tile"_f = face,
                                        "pips"_f = rules::CardUtil::cardValue[face], "options"_f = options,
                                        "stakes"_f = values),
         thenSeconds);
}

// The option, value, stake and all-in flag are sent independently; an all-in is not inferred from
// an empty stack, so the caller must keep them consistent.
void HighLowScript::Bet(int sit, int option, double value, double stake, double inHand, bool allIn,
                        double thenSeconds) {
    Tell(Build<protocol::highlow::Chosen>("seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit),
                                          "stack"_f = inHand, "option"_f = option, "value"_f = value,
                                          "stake"_f = stake, "all-in"_f = allIn),
         thenSeconds);
}

} // namespace devtools
