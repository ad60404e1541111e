/*
 * Shows what an opened pair amounts to and, after a short delay, whether the player's option
 * matched it. OpenHideValue settles the class, fills in the texts, picks an effect and hands the
 * verdict to a coroutine that brings in the sign. The two effects exclude each other, since
 * starting one stops both first.
 */
#include "games/highlow/BaseOpenHighLow.h"

#include "table/objects/scenery/CameraController.h"

namespace games {

namespace {

using enum rules::EnumHighLowBet;

constexpr double SignDelay = 0.7;
constexpr double GrowSeconds = 0.3;

QString ResultName(rules::EnumHighLowBet pair) {
    switch (pair) {
    case betSix: return "SIX";
    case betTwin: return "TWIN";
    case betZero: return "ZERO";
    case betQiu: return "QIU";
    case betLow: return "LOW";
    default: return "HIGH";
    }
}

// Heard only when the player chose wrongly; a correct choice gets the explosion in its place.
EnumSound Voice(rules::EnumHighLowBet pair) {
    switch (pair) {
    case betQiu: return EnumSound::dnine;
    case betTwin: return EnumSound::dtwin;
    case betSix: return EnumSound::dsix;
    case betLow: return EnumSound::dlow;
    case betZero: return EnumSound::dzero;
    default: return EnumSound::dhigh;
    }
}

} // namespace

void BaseOpenHighLow::OpenHideValue(const CardData* cdata, int betSelected) {
    if (!cdata || cdata->cards.size() < 2) {
        // Stops a sign that is still waiting for its delay, which would otherwise appear over a
        // hidden result.
        StopAllRoutines();
        StopEffect();
        openBase->SetActive(false);
        sign->SetActive(false);
        return;
    }
    openBase->SetActive(true);
    // The six and twin pairs go by their tiles; the others by the value that the room sent.
    rules::EnumHighLowBet pair = rules::HighLowClassOf(cdata->cards[0], cdata->cards[1]);
    const bool special = pair == betSix || pair == betTwin;
    if (!special) {
        const int value = cdata->val2;
        // Value 0 gives ZERO, 9 gives QIU, 1 to 4 give LOW and 5 to 8 give HIGH.
        pair = value == 0 ? betZero : value == 9 ? betQiu : value < 5 ? betLow : betHigh;
    }
    specialText->SetText(ResultName(pair));
    valueText->SetText(ToText(cdata->val2));
    valueText->SetActive(!special);
    // Whoever passed or folded sees the result but gets no verdict, so neither effect nor sign
    // follows.
    if (betSelected == int(betPass) || betSelected == int(betFold))
        return;
    if (special || pair == betZero || pair == betQiu)
        ShowEffect(1);
    const bool correct = int(pair) == betSelected;
    // Replaces the flames that may have been lit just above, so a correct SIX ends with the
    // explosion.
    if (correct)
        ShowEffect(0);
    else
        Audio::PlayOneShot(Voice(pair));
    StopAllRoutines();
    Start(CorrectOrWrong(correct, SignDelay));
}

void BaseOpenHighLow::ShowEffect(int id) {
    StopEffect();
    // Any other id therefore works as a plain stop.
    if (id != 0 && id != 1)
        return;
    (id == 1 ? flames : explode)->SetActive(true);
    Audio::PlayOneShot(id == 1 ? EnumSound::fire : EnumSound::explode);
    CameraController::ShakeCamera();
}

void BaseOpenHighLow::StopEffect() {
    explode->SetActive(false);
    flames->SetActive(false);
}

Routine BaseOpenHighLow::CorrectOrWrong(bool correct, double delay) {
    co_await Seconds(delay);
    signPicture->SetSprite(correct ? "signs/correctgreen" : "signs/wrongred");
    // Set to nothing before it is switched on, so the sign does not flash at full size before it
    // grows.
    sign->SetScale(0);
    sign->SetActive(true);
    Animate(sign).Scale(1, GrowSeconds).SetEase(Ease::OutBack);
    if (correct) {
        Audio::PlayOneShot(EnumSound::result);
    } else {
        Audio::PlayOneShot(EnumSound::losetechno);
        Audio::PlayOneShot(EnumSound::losebass);
        Audio::PlayOneShot(EnumSound::losewhisle);
    }
}

} // namespace games
