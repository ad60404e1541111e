/*
 * Writes a hand's worth into three labels, one for each pair and one for a special name, and adds
 * fire, an explosion or the dealer's light. ShowValue reads the tiles themselves and leaves out
 * covered ones, while the routines for opened hands work from a record where they have one.
 * Whether a label is active and how opaque it is are separate matters: ShowPairs and ShowSpecial
 * switch labels on, HideValue clears them, and curAlpha remembers which way the last fade went.
 */
#include "table/objects/pieces/PosValue.h"

#include "app/ui/SpritePooler.h"
#include "app/util/Util.h"
#include "table/objects/scenery/CameraController.h"

namespace table {

namespace {

using namespace rules::CardUtil;
using rules::EnumQiuSpecial;

// Among the first four tiles of the row and its anchor.
template <class Pick>
float Outermost(const PosCard& row, Pick pick) {
    // Starting from the anchor gives an empty row a result too, and means the result never lies
    // inside the anchor.
    float x = row.Position().x();
    for (std::size_t i = 0; i < std::min<std::size_t>(row.CardList.size(), QiuTiles); ++i)
        x = pick(x, row.CardList[i]->TargetTransform().Position().x());
    return x;
}

namespace SpecialState = rules::SpecialState;

constexpr double OpenDelay = 0.5;
constexpr float SpecialAlpha = 0.7f;
constexpr int NoValue = -1;

QString SpecialName(int state, std::span<const int> faces) {
    if (state == SpecialState::Big && IsBig43(rules::ToQiuHand(faces)))
        return "BIG43";
    if (state == SpecialState::Small && IsSmall5(rules::ToQiuHand(faces)))
        return "SMALL5";
    return Util::SpecialName(state);
}

void SetShown(Node* optional, bool shown) {
    if (optional)
        optional->SetActive(shown);
}

} // namespace

void PosValue::OnCreated() {
    posCard = node.GetOrAdd<PosCard>();
    HideValue();
}

void PosValue::HideValue() {
    // Only the light's sweep is stopped here; a running fade or notice goes on, and the notice
    // still calls back at its end.
    sequenceLight.Kill();
    for (Node* part : {fire, explode, bg, lightSpark})
        SetShown(part, false);
    for (Label* label : Labels()) {
        label->SetText({});
        label->SetActive(false);
    }
}

int PosValue::TryGetValue(EnumDirection dir) const {
    const std::vector<int> faces = posCard->Faces();
    if (dir == EnumDirection::Left && faces.size() >= 2)
        return GetPairValue(faces[0], faces[1]);
    if (dir == EnumDirection::Right && faces.size() >= 4)
        return GetPairValue(faces[2], faces[3]);
    return NoValue;
}

int PosValue::TryGetSpecial() const {
    return GetSpecialState(rules::ToQiuHand(posCard->Faces()));
}

// Goes by where the tiles are heading, so the labels are right even while the tiles move. With the
// outer tiles at x -3 and 3 and a cardHalf of 1, the labels go to -4.5 and 4.5; their height
// stays.
void PosValue::PlaceBesideRow() {
    const float reach = 1.5f * posCard->cardHalf;
    const auto setX = [](Node& label, float x) { label.SetPosition(Vec(x, label.Position().y())); };
    setX(textLeft->node, Outermost(*posCard, std::ranges::min) - reach);
    setX(textRight->node, Outermost(*posCard, std::ranges::max) + reach);
}

// A negative value hides its label.
void PosValue::ShowPairs(int left, int right) {
    for (const auto& [label, value] : {std::pair(textLeft, left), {textRight, right}}) {
        // Zero is a real value and shows as 0.
        label->SetText(value < 0 ? QString() : QString::number(value));
        label->SetActive(value >= 0);
    }
}

void PosValue::ShowSpecial(const QString& name, const char* gradient) {
    textSpecial->SetText(name);
    textSpecial->SetGradient(gradient);
    textSpecial->SetActive(true);
}

void PosValue::ShowQiuSpecial(const QString& name) {
    ShowPairs(NoValue, NoValue);
    ShowSpecial(name, SpritePooler::yellowToOrange);
    textSpecial->node.SetAlpha(SpecialAlpha);
}

Routine PosValue::ShowValue(double delay, OnCallback onCallback) {
    co_await Seconds(delay);
    // A pair is open when both its tiles are in the row and neither is hiding, so the left needs
    // two tiles and the right four.
    const auto isOpen = [&](int first) {
        const auto& cards = posCard->CardList;
        return posCard->Count() > first + 1 && !cards[first]->isHiding && !cards[first + 1]->isHiding;
    };
    const bool leftOpen = isOpen(0);
    const bool rightOpen = isOpen(2);
    ShowPairs(NoValue, NoValue);
    textSpecial->SetActive(false);
    if (leftOpen || rightOpen) {
        PlaceBesideRow();
        // A special hand is named only when both pairs are open. With one still covered, neither
        // the name nor the open pair's value shows.
        if (const int special = TryGetSpecial(); special == SpecialState::None)
            ShowPairs(leftOpen ? TryGetValue(EnumDirection::Left) : NoValue,
                      rightOpen ? TryGetValue(EnumDirection::Right) : NoValue);
        else if (leftOpen && rightOpen)
            ShowQiuSpecial(SpecialName(special, posCard->Faces()));
        // The second wait leaves the values on show for a while before the callback; a hand with
        // nothing open skips it.
        co_await Seconds(delay);
    }
    Call(onCallback);
}

Routine PosValue::ShowOpenValue(CardData cardData, bool last) {
    co_await Seconds(OpenDelay);
    // Two nines override the record's own spcl, so val1 9 and val2 9 count as DoubleNine even when
    // spcl names nothing.
    const int special = cardData.val1 == 9 && cardData.val2 == 9 ? SpecialState::DoubleNine : cardData.spcl;
    if (special <= SpecialState::None) {
        textSpecial->SetActive(false);
        ShowPairs(cardData.val1, cardData.val2);
    } else if (last) {
        ShowQiuSpecial(SpecialName(special, cardData.cards));
        ShowFire();
    } else {
        textSpecial->SetText(SpecialName(special, cardData.cards));
    }
}

Routine PosValue::OpenValueBQiu(QiuValue cdata, double delay) {
    static constexpr std::array names{"SIX", "TWIN", "SMALL5", "SMALL", "BIG43", "BIG", "DOUBLE"};
    if (delay > 0)
        co_await Seconds(delay);
    MarkDealer(cdata.IsDealer);
    const EnumQiuSpecial special = cdata.special;
    if (special == EnumQiuSpecial::None || special == EnumQiuSpecial::Double)
        ShowPairs(cdata.pair0, cdata.pair1);
    else
        ShowPairs(NoValue, NoValue);

    // The enum's number picks the name, so the order of names must follow the enum. A negative
    // number becomes a huge index in this cast, so the one test below rejects it as well as a
    // number past the end.
    const auto index = static_cast<std::size_t>(special);
    if (index >= names.size())
        co_return;
    const bool burns = special == EnumQiuSpecial::Small || special == EnumQiuSpecial::Big ||
                       special == EnumQiuSpecial::Double;
    ShowSpecial(names[index], burns ? SpritePooler::yellowToOrange : SpritePooler::blueToGold);
    if (burns)
        ShowFire();
    else
        ShowExplode();
}

Routine PosValue::OpenValueBCeme(std::optional<CemeValue> cdata, double delay) {
    if (delay > 0)
        co_await Seconds(delay);
    const rules::QiuHand tiles = rules::ToQiuHand(posCard->Faces());
    // Without a record the hand is judged by its first two tiles, and IsDealer stays false. With
    // fewer than two, the pair is -1 and its label stays hidden.
    const CemeValue hand = cdata.value_or(CemeValue{.IsSix = IsSixPair(tiles[0], tiles[1]),
                                                    .IsTwin = IsTwinPair(tiles[0], tiles[1]),
                                                    .pair = TryGetValue(EnumDirection::Left)});
    MarkDealer(hand.IsDealer);
    const bool named = hand.IsSix || hand.IsTwin;
    ShowPairs(NoValue, named ? NoValue : hand.pair);
    if (named) {
        ShowSpecial(hand.IsSix ? "SIX" : "TWIN", SpritePooler::blueToGold);
        if (cdata)
            ShowExplode();
    } else if (hand.IsNine()) {
        ShowSpecial("QIU", SpritePooler::yellowToOrange);
        if (cdata)
            ShowFire();
    } else if (!cdata) {
        PlaceBesideRow();
    }
}

Routine PosValue::OpenValueBaccarat(CardData cardData) {
    co_await Seconds(OpenDelay);
    // Here val2 goes to the left label and val1 to the right, the reverse of ShowOpenValue.
    ShowPairs(cardData.val2, cardData.val1);
}

void PosValue::ShowTouchInfo(double duration, OnCallback onFinish) {
    if (notice.IsActive())
        return;
    ShowSpecial("VIP ONLY", SpritePooler::yellowToOrange);
    textSpecial->node.SetAlpha(1);
    notice = Animate(textSpecial).Fade(0, duration).OnComplete([this, onFinish] {
        textSpecial->SetActive(false);
        // The notice has faded its label to 0, so the opacity is restored here; otherwise the next
        // special name could come up invisible.
        SetAlpha(true, 0);
        Call(onFinish);
    });
}

void PosValue::FadeInOut(bool opaque, double duration, float maxFade, bool specialOnly) {
    // A repeated call in the same direction ends here, even with another maxFade or specialOnly.
    // As curAlpha starts true, a first call to opaque does nothing.
    if (std::exchange(curAlpha, opaque) == opaque)
        return;
    fade.Kill();
    const Sequence together = NewSequence();
    for (Label* label : Labels())
        if (!specialOnly || label == textSpecial)
            together.Join(Animate(label).Fade(opaque ? 1 : maxFade, duration));
    fade = together;
}

void PosValue::SetAlpha(bool opaque, float maxFade) {
    fade.Kill();
    curAlpha = opaque;
    for (Label* label : Labels())
        label->node.SetAlpha(opaque ? 1 : maxFade);
}

void PosValue::MarkDealer(bool isDealer) {
    SetShown(bg, isDealer);
    // A template that has the spark needs both of its end points too, since ShowLight reads their
    // positions.
    if (isDealer && lightSpark)
        ShowLight();
}

void PosValue::ShowLight() {
    constexpr double sweepSeconds = 3;
    constexpr Vec3 fourTurns{0, 0, 1440};
    // The old sweep ends first, so that two never drive the spark at once. Position and angle are
    // then reset, because an interrupted sweep leaves it midway and AddLocal turns on from the
    // present angle.
    sequenceLight.Kill();
    lightSpark->SetPosition(posLeft->Position());
    lightSpark->SetEuler({});
    lightSpark->SetActive(true);
    sequenceLight =
        NewSequence()
            .Join(Animate(lightSpark).Move(posRight->Position(), sweepSeconds))
            .Join(
                Animate(lightSpark).Rotate(fourTurns, sweepSeconds, Turn::AddLocal).SetEase(Ease::InOutBack))
            .OnComplete([this] { lightSpark->SetActive(false); });
}

void PosValue::ShowEffect(Node* effect, EnumSound sound) {
    // Without the effect's node, the sound and the shake are left out as well. Once on, the effect
    // stays active until HideValue.
    if (!effect)
        return;
    effect->SetActive(true);
    Audio::PlayOneShot(sound);
    CameraController::ShakeCamera();
}

} // namespace table
