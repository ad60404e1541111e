#pragma once

// One Bandar Dadu bet as a row: its dice or number and its amount, or, built from `WinTemplate` for the
// result banner, whether it won and how much.

#include "app/model/BoardBets.h"
#include "table/objects/common/Objects.h"

namespace games::bdadu {

using namespace table;

class BDaduBetItem : public Component {
public:
    static constexpr auto Template = "games/bdadu/BDaduBetItem.qml";
    static constexpr auto WinTemplate = "games/bdadu/BDaduWinItem.qml";
    using Component::Component;

    // `dice` is the round's roll, once there is one.
    void SetBetItem(const BDaduData& bd, const std::optional<DiceData>& dice = {});
    // Clears and hides the row.
    void Resett();

private:
    void OnCreated() override { Resett(); }
    void ShowFaces(const std::vector<int>& faces, const QString& number = {});
    void SetBetInfo(const QString& title, double value, double winValue);

    std::vector<Ref<Image>> diceImages = BindAll<Image>("die");
    Ref<Label> betNumber = Bind("betNumber");
    Ref<Label> betInfo = BindOptional("betInfo");
    Ref<Label> betWin = BindOptional("betWin");
    Ref<Image> winLose = BindOptional("winLose");
};

} // namespace games::bdadu
