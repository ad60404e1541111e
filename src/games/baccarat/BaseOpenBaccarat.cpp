/*
 * Stages the result of a round: a headline, a label and effect for each side, and fire, fountain,
 * sounds and a chip shower that grow from a plain win through a draw to a jackpot. ShowHideBase
 * clears the display through HideValue both when it opens and when it closes; ShowValue itself
 * hides only some labels and leaves earlier effects to that call. The shower borrows its chips
 * from the shared pool, and ResetChips hands them back when the shower ends or the display is
 * cleared.
 */
#include "games/baccarat/BaseOpenBaccarat.h"

#include "core/Random.h"
#include "rules/QiuHand.h"
#include "table/objects/chips/ChipPooler.h"
#include "table/objects/scenery/CameraController.h"

namespace games {

using enum EnumBaccaratBet;
using namespace rules::CardUtil;

namespace {

constexpr int ShowerChips = 50;
constexpr double ShowerDelay = 0.05;
constexpr double ShowerFlight = 0.5;
constexpr double LightSeconds = 3;
constexpr double LightTravel = 3.6;
constexpr double PunchSeconds = 0.2;
constexpr int PunchLoops = 10;

bool Has(const std::vector<EnumBaccaratBet>& list, EnumBaccaratBet kind) {
    return std::ranges::count(list, kind) > 0;
}

} // namespace

void BaseOpenBaccarat::ShowHideBase(bool active) {
    HideValue();
    SetActive(active);
    Audio::PlayOneShot(active ? EnumSound::whoosin : EnumSound::whoosout);
}

void BaseOpenBaccarat::HideValue() {
    // Both sequences stop before the chips go back, or the shower would go on moving chips that
    // the pool has already taken back.
    sequenceLight.Kill();
    sequenceDraw.Kill();
    for (const Ref<Node>& effect :
         {playerExplode, bankerExplode, playerConfeti, bankerConfeti, fireEffect, fountain, lightSpark})
        effect->SetActive(false);
    for (const Ref<Label>& label : {textSpecial, textJackpot, playerSpecial, bankerSpecial})
        label->SetActive(false);
    ResetChips();
}

void BaseOpenBaccarat::ShowValue(const std::vector<EnumBaccaratBet>& listWin, int winStat,
                                 const BaccaratHand* player, const BaccaratHand* banker) {
    textJackpot->SetActive(false);
    playerSpecial->SetActive(false);
    bankerSpecial->SetActive(false);

    // Headline and effects rank six, twin and QiuQiu above a draw, and a draw above the winner: a
    // list with both betTwin and betDraw reads TWIN and gets the jackpot effects.
    const bool six = Has(listWin, betSix);
    const bool jackpot = six || Has(listWin, betTwin) || Has(listWin, betQiuQiu);
    const bool draw = Has(listWin, betDraw);
    if (six)
        textSpecial->SetText("6666");
    else if (Has(listWin, betTwin))
        textSpecial->SetText("TWIN");
    else if (Has(listWin, betQiuQiu))
        textSpecial->SetText("QIUQIU");
    else if (draw)
        textSpecial->SetText("DRAW");
    else if (winStat == 2)
        textSpecial->SetText("BANKER\nWIN");
    else if (winStat == 1)
        textSpecial->SetText("PLAYER\nWIN");

    // The second side is shown whatever the first one returns, as `|=` does not short-circuit; a
    // null hand is left out.
    bool burst = false;
    if (player)
        burst |= ShowSide(*playerSpecial, *playerExplode, *playerConfeti, *player, six);
    if (banker)
        burst |= ShowSide(*bankerSpecial, *bankerExplode, *bankerConfeti, *banker, six);
    textSpecial->SetActive(true);
    if (burst) {
        Audio::PlayOneShot(EnumSound::explode);
        // ShowEffect shakes the camera for a jackpot or a draw, so only a plain win shakes it
        // here.
        if (!jackpot && !draw)
            table::CameraController::ShakeCamera();
    }
    if (jackpot) {
        textJackpot->SetActive(true);
        Audio::PlayOneShot(EnumSound::jackpot);
        Audio::PlayOneShot(EnumSound::result);
        ChipEffect();
        ShowEffect(true, true);
    } else if (draw) {
        Audio::PlayOneShot(EnumSound::result);
        ShowEffect(true, false);
    } else {
        Audio::PlayOneShot(EnumSound::reward3);
    }
    ShowLight();
}

// A six jackpot speaks only of the sides that made it.
bool BaseOpenBaccarat::ShowSide(Label& label, Node& burst, Node& confetti, const BaccaratHand& hand,
                                bool six) {
    const auto [a, b] = hand.tiles;
    QString text;
    // The first match decides, so a twin worth 0 reads TWIN and not ZERO.
    if (six)
        text = IsSixPair(a, b) ? "66" : "";
    else if (IsTwinPair(a, b))
        text = "TWIN";
    else if (hand.value == 0)
        text = "ZERO";
    else if (hand.value == 9)
        text = "QIU";
    if (text.isEmpty())
        return false;
    label.SetText(text);
    PunchYoYo(label);
    // ZERO gets the confetti and returns false; the other texts get the burst and return true,
    // which brings the explosion sound in ShowValue.
    const bool bursts = text != "ZERO";
    (bursts ? burst : confetti).SetActive(true);
    return bursts;
}

void BaseOpenBaccarat::PunchYoYo(Label& label) {
    label.SetActive(true);
    label.node.SetScale(1);
    // The label is captured by reference and must outlive the punch.
    Animate(label).Scale(1.1, PunchSeconds).SetLoops(PunchLoops, Loop::Yoyo).OnComplete([&label] {
        label.node.SetScale(1);
    });
}

void BaseOpenBaccarat::ShowEffect(bool fire, bool withFountain) {
    if (fire) {
        fireEffect->SetActive(true);
        Audio::PlayOneShot(EnumSound::fire);
    }
    if (withFountain) {
        fountain->SetActive(true);
        Audio::PlayOneShot(EnumSound::confeti);
    }
    table::CameraController::ShakeCamera();
}

void BaseOpenBaccarat::ShowLight() {
    // Place and angle are set anew because an earlier run leaves them changed: the light crosses
    // from -1.8 to 1.8 in three seconds and makes four full turns, 1440 degrees, on the way.
    lightSpark->SetLocalPosition(Vec(-LightTravel / 2, 0));
    lightSpark->SetEuler({});
    lightSpark->SetActive(true);
    sequenceLight = NewSequence()
                        .Append(Animate(lightSpark).LocalMove(Vec(LightTravel / 2, 0), LightSeconds))
                        .Join(Animate(lightSpark)
                                  .Rotate(Vec(0, 0, 1440), LightSeconds, Turn::AddLocal)
                                  .SetEase(Ease::InOutBack))
                        .OnComplete([this] { lightSpark->SetActive(false); });
}

void BaseOpenBaccarat::ChipEffect() {
    ResetChips();
    const Vec3 origin = node.Position();
    Sequence shower = NewSequence();
    // Chips start 0.05 seconds apart, so the fiftieth leaves at 2.45 seconds and lands at 2.95.
    for (int i = 0; i < ShowerChips; ++i) {
        table::Chip& chip = table::ChipPooler::Get().GetPooledChip(PIO::RoomStatus(), node);
        chip.Idx = i;
        chip.SetSortingLayer(EnumOrderLayer::Default);
        chip.SetSortingOrder(1000 + i);
        chip.node.SetPosition(origin + Vec(0, 0, -1));
        chip.node.SetEuler({});
        // Hidden until its own turn in the shower, when OnStart shows it.
        chip.SetActive(false);
        // ResetChips returns only the chips listed here.
        listChips.emplace_back(chip);
        const Vec3 target =
            origin + Vec(core::Random::Shared().Real(-2, 2), core::Random::Shared().Real(-2, 1), -1);
        shower.Insert(ShowerDelay * i, Animate(chip)
                                           .Jump(target, 1, 1, ShowerFlight)
                                           .OnStart([&chip] {
                                               chip.SetActive(true);
                                               Audio::PlayOneShot(EnumSound::chip);
                                           })
                                           .OnComplete([&chip] { chip.SetActive(false); }));
        shower.Insert(ShowerDelay * i, Animate(chip).Rotate(Vec(0, 0, core::Random::Shared().Real(-360, 360)),
                                                            ShowerFlight, Turn::AddLocal));
        // Grows to one and a half times the scale that the chip has at this point.
        shower.Insert(ShowerDelay * i, Animate(chip).Scale(1.5 * chip.node.Scale().x(), ShowerFlight));
    }
    sequenceDraw = shower.OnComplete([this] { ResetChips(); });
}

void BaseOpenBaccarat::ResetChips() {
    // An empty reference is skipped, and clearing the list lets a further call do nothing, as when
    // HideValue comes after the shower has already ended.
    for (auto chip = listChips.rbegin(); chip != listChips.rend(); ++chip)
        if (*chip)
            table::ChipPooler::Get().ResetChip(**chip);
    listChips.clear();
}

} // namespace games
