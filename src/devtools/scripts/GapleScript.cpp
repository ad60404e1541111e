#include "devtools/scripts/GapleScript.h"

namespace devtools {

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
    Tell(Message("joi", sit, IdOf(sit), name, "", inHand, false, sit % 3, sit, false,
                 sit == ownSit ? 12 : 9 * sit, 0.0, sit));
}

void GapleScript::Antes(double inHand, double ante, double thenSeconds) {
    Message pot("pot");
    for (const int sit : games::gaple::sitAvailable)
        pot.Add(sit, sit, IdOf(sit), inHand, 0.98 * ante, ante);
    Tell(pot, thenSeconds);
}

void GapleScript::Deal(const std::vector<int>& ownFaces) {
    Message deal("add");
    for (const int face : ownFaces)
        for (const int sit : games::gaple::sitAvailable)
            deal.Add(sit, sit == ownSit ? face : -1);
    chain = {};
    Tell(deal, 0.1 * deal.Count() + 1.2);
}

void GapleScript::Turn(int sit, bool standing) {
    Tell(Message("turn", sit, sit, IdOf(sit), standing, chain.topCount, chain.topValue, chain.botCount,
                 chain.botValue, chain.IsEmpty(), 15000.f),
         1.2);
}

void GapleScript::Draw(int sit, int face, rules::GapleEnd end, double thenSeconds) {
    const rules::GaplePlace laid = chain.Lay(face, end).value();
    Tell(Message("draw", sit, IdOf(sit), sit, face, laid.tableIdx, laid.place), thenSeconds);
}

void GapleScript::Pass(int sit, int face, double fee, double inHand, int toSit, double toInHand) {
    Tell(Message("pass", sit, IdOf(sit), sit, face, 0, rules::EnumGapleCard::IsSkipped, fee, inHand, toSit,
                 IdOf(toSit), toSit, toInHand));
}

} // namespace devtools
