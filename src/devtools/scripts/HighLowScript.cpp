#include "devtools/scripts/HighLowScript.h"

#include "rules/Tiles.h"

namespace devtools {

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
    Message state("init", 1500, 1, 1'000'000.0, pot);
    for (const int sit : sits)
        state.Add(sit, sit, sit, IdOf(sit), NameOf(sit), sit % 2 == 0, sit, inHand,
                  stakes.contains(sit) ? stakes.at(sit) : 0.0);
    Tell(state, 0.5);
}

void HighLowScript::Sit(int sit, double inHand) {
    Tell(Message("sit", true, 0, sit, sit, IdOf(sit), NameOf(sit), sit, 1, sit, inHand, 700'000.0), 1);
}

void HighLowScript::Blinds(const std::vector<int>& sits, double before, double blind, double inHand,
                           double thenSeconds) {
    Message blinds("bli", before);
    for (const int sit : sits)
        blinds.Add(sit, sit, IdOf(sit), inHand, blind);
    blinds.Add(before + blind * double(sits.size()));
    Tell(blinds, thenSeconds);
}

void HighLowScript::Turn(int sit, int face, const QString& options, const QString& values, double inHand,
                         double thenSeconds) {
    Tell(Message("turn", sit, sit, IdOf(sit), inHand, 10000.f, face, rules::CardUtil::cardValue[face],
                 options, values),
         thenSeconds);
}

void HighLowScript::Bet(int sit, int option, double value, double stake, double inHand, bool allIn,
                        double thenSeconds) {
    Tell(Message("bet", sit, sit, IdOf(sit), inHand, option, value, stake, allIn), thenSeconds);
}

} // namespace devtools
