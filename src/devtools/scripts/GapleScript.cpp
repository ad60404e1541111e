/*
 * Plays the room's side of a Gaple round by building protocol messages and passing them to Tell,
 * mostly with the seconds to allow afterwards. The chain is the state that ties the steps
 * together: Deal empties it, Draw lays a tile on it, and Turn reports its ends. The calls must
 * therefore follow the order of play, with each Draw made before the Turn that should show its
 * result. Chips are not tracked, so every stack and fee is sent as the caller gives it.
 */
#include "devtools/scripts/GapleScript.h"

#include "protocol/tables/Gaple.h"

namespace devtools {

using protocol::AddRecord;
using protocol::AddTail;
using protocol::Begin;
using protocol::Build;
using namespace protocol::literals;

app::Room GapleScript::TableRoom(app::EnumRoomStatus status, int level) {
    return {.roomid = "13051",
            .game = "Gaple",
            .status = core::EnumName(status),
            .region = "Macau",
            .level = level,
            .max = 4,
            .buyIns = {{app::EnumGameType::Gaple, 10'000}}};
}

void GapleScript::Open(app::EnumRoomStatus status, int level) {
    OpenScene("SceneGaple", TableRoom(status, level));
}

void GapleScript::Join(int sit, double inHand, const QString& name) {
    Tell(Build<protocol::gaple::Joined>(
        "seat"_f = sit, "conId"_f = IdOf(sit), "name"_f = name, "last name"_f = "", "stack"_f = inHand,
        "computer"_f = false, "VIP"_f = sit % 3, "level"_f = sit, "in the round"_f = false,
        "avatar"_f = sit == ownSit ? 12 : 9 * sit, "experience"_f = 0.0, "id"_f = sit));
}

// Each seat gets the same stack, sent as given and not reduced by the ante. The amount less the
// fee is 98% of the ante: 1,000 gives 980.
void GapleScript::Antes(double inHand, double ante, double thenSeconds) {
    Message pot = Begin<protocol::gaple::Antes>();
    for (const int sit : games::gaple::sitAvailable)
        AddRecord<protocol::gaple::Antes>(pot, "seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit),
                                          "stack"_f = inHand, "ante less the fee"_f = 0.98 * ante,
                                          "ante"_f = ante);
    Tell(pot, thenSeconds);
}

void GapleScript::Deal(const std::vector<int>& ownFaces) {
    Message deal = Begin<protocol::gaple::Deal>();
    // The faces are the outer loop, so the records go round the seats one tile at a time. Only the
    // player's own seat gets a real face; the others get -1.
    for (const int face : ownFaces)
        for (const int sit : games::gaple::sitAvailable)
            AddRecord<protocol::gaple::Deal>(deal, "seat"_f = sit, "tile"_f = sit == ownSit ? face : -1);
    chain = {};
    // The wait grows with the message: a count of 28 gives 0.1 * 28 + 1.2 = 4 seconds.
    Tell(deal, 0.1 * deal.Count() + 1.2);
}

void GapleScript::Turn(int sit, bool standing) {
    Tell(Build<protocol::gaple::Turn>(
             "seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit), "standing"_f = standing,
             "top slot"_f = chain.topCount, "top pips"_f = chain.topValue, "bottom slot"_f = chain.botCount,
             "bottom pips"_f = chain.botValue, "first move"_f = chain.IsEmpty(), "time"_f = 15000.f),
         1.2);
}

void GapleScript::Draw(int sit, int face, rules::GapleEnd end, double thenSeconds) {
    // The tile goes on the chain first because the message needs the slot and place that Lay
    // finds. A tile that does not fit makes value() throw, and nothing is sent.
    const rules::GaplePlace laid = chain.Lay(face, end).value();
    Tell(Build<protocol::gaple::Laid>("id"_f = sit, "conId"_f = IdOf(sit), "seat"_f = sit, "tile"_f = face,
                                      "slot"_f = laid.tableIdx, "place"_f = laid.place),
         thenSeconds);
}

// The chain stays as it was, so the next Turn reports the same ends. The fee is not worked into
// either stack: both must be given as they stand after the payment.
void GapleScript::Pass(int sit, int face, double fee, double inHand, int toSit, double toInHand) {
    Tell(Build<protocol::gaple::Passed>("id"_f = sit, "conId"_f = IdOf(sit), "seat"_f = sit, "tile"_f = face,
                                        "slot"_f = 0, "place"_f = rules::EnumGapleCard::IsSkipped,
                                        "fee"_f = fee, "stack"_f = inHand, "payee's id"_f = toSit,
                                        "payee's conId"_f = IdOf(toSit), "payee's seat"_f = toSit,
                                        "payee's stack"_f = toInHand));
}

} // namespace devtools
