/*
 * Holds playing cards in order and shows what belongs to them: a count, a rank, two totals and a
 * background. A card enters through Append, which makes the previous row drop it and keeps
 * CardList and ParentCardSlot in agreement; AddCard then lets it glide to the anchor, while
 * GetCard puts it there at once. The labels and the background are optional, and the methods do
 * without those that are absent. Fades of cards, label and background share one sequence, so they
 * run together.
 */
#include "table/objects/pieces/PosCardRm.h"

#include "app/util/Util.h"

namespace table {

void PosCardRm::OnCreated() {
    SetCardCount(false);
    SetRankResult(rules::EnumHandRank::None);
    SetSummary(false);
    SetBackground(false);
}

void PosCardRm::RemoveCard(Cardrm& card) {
    card.ParentCardSlot = nullptr;
    std::erase(CardList, &card);
    SetCardCount(true);
}

void PosCardRm::Append(Cardrm& card) {
    // This refreshes the count label of the row that the card leaves. The label of the row that it
    // enters waits for a call of SetCardCount.
    if (card.ParentCardSlot)
        card.ParentCardSlot->RemoveCard(card);
    card.node.SetParent(node);
    card.ParentCardSlot = this;
    CardList.emplace_back(card);
}

// Its width of the moment would do only for a card that is not on its way from a row of another size.
float PosCardRm::CardWidth(const Cardrm& card, Vec3 cardScale) const {
    const float rowInWorld = static_cast<const SceneNode&>(node).WorldScale().x();
    // The row's scale counts twice, as the card's parent and as a factor of its own: a sprite
    // width of 200 with all three scales at 0.5 gives 25.
    return card.sprite->Width() * cardScale.x() * rowInWorld * node.Scale().x();
}

void PosCardRm::AddCard(Cardrm* card) {
    if (!card)
        return;
    Append(*card);
    card->ResetDamp();
    card->SetActive(true);
    card->SetTargetTransform(node);
}

void PosCardRm::GetCard(Cardrm* card) {
    if (!card)
        return;
    Append(*card);
    card->SetTransform(node);
}

void PosCardRm::MoveAllTo(PosCardRm& pile) {
    // AddCard erases from CardList, so the loop runs over a copy. It goes from the first card to
    // the last, which keeps their order in the pile.
    for (Cardrm* card : std::vector(CardList))
        pile.AddCard(card);
}

void PosCardRm::EnableTouch(const OnTouchCallbackRm& onTouch) {
    // The last card in the list is the one passed as `last`, and so takes taps on its whole width;
    // the others take them on the left half.
    for (Cardrm* card : CardList)
        card->EnableTouch(onTouch, card == BottomCard());
}

void PosCardRm::UpdateTouchSize() {
    for (Cardrm* card : CardList)
        card->UpdateTouchSize(card == BottomCard());
}

void PosCardRm::DisableTouch() {
    for (Cardrm* card : CardList)
        card->DisableTouch();
}

void PosCardRm::SetSortingLayer(EnumOrderLayer sortingLayer) {
    for (Cardrm* card : CardList)
        card->SetSortingLayer(sortingLayer);
}

void PosCardRm::SetCardCount(bool active) {
    if (!cardCountText)
        return;
    cardCountText->SetText(QString::number(Count()));
    cardCountText->SetActive(active && !Empty());
}

void PosCardRm::SetRankResult(rules::EnumHandRank handRank, const QString& text) {
    static constexpr std::array names{"",          "HIGH",  "PAIR",      "TWOPAIR",    "THREEOFKIND",
                                      "STRAIGHT",  "FLUSH", "FULLHOUSE", "FOUROFKIND", "STRAIGHTFLUSH",
                                      "ROYALFLUSH"};
    if (!handRankText)
        return;
    const auto index = static_cast<std::size_t>(handRank);
    // None is index 0 and has no name, so it falls back to `text`, as does a value beyond the
    // table.
    const QString shown = index > 0 && index < names.size() ? names[index] : text;
    handRankText->SetText(shown);
    handRankText->SetActive(!shown.isEmpty());
    // Fade may have left the label transparent, so a new result starts opaque.
    handRankText->node.SetAlpha(1);
    SetBackground(!shown.isEmpty());
}

void PosCardRm::SetSummary(bool active, double sum0, float posY0, double sum1, float posY1,
                           const QString& text0, const QString& text1) {
    ShowSum(sumText0, active, sum0, posY0, text0);
    ShowSum(sumText1, active, sum1, posY1, text1);
}

void PosCardRm::ShowSum(Label* label, bool active, double sum, float posY, const QString& text) {
    if (!label)
        return;
    // A sum of 0 without a text leaves the label empty, and the label stays hidden in any case.
    label->SetText(text.isEmpty() && sum != 0 ? Util::FormatChip(sum) : text);
    // The height is measured from the row's world position; x stays where the label already is.
    label->node.SetPosition(Vec(label->Position().x(), Position().y() + posY));
    label->SetActive(active && sum != 0);
    label->SetColor(sum < 0 ? Qt::red : Qt::green);
}

void PosCardRm::SetBackground(bool active) {
    if (background)
        background->SetActive(active);
}

void PosCardRm::Fade(Sequence seq, float alpha, double duration) {
    seq = OrNew(seq, *this);
    for (Cardrm* card : CardList)
        card->SetAlpha(seq, alpha, duration);
    if (background && background->IsActive())
        seq.Join(Animate(background).Fade(alpha == 1 ? bgMaxAlpha : alpha, duration));
    if (handRankText && handRankText->IsActive())
        seq.Join(Animate(handRankText).Fade(alpha, duration));
}

void PosCardRm::SetDisabled(Sequence seq, bool disabled, float alpha, bool fadeCard, bool fadeBg,
                            bool fadeHandText, double duration) {
    constexpr float enabledBackground = 0.6f;
    seq = OrNew(seq, *this);
    if (fadeCard)
        for (Cardrm* card : CardList)
            card->SetDisabled(seq, disabled, alpha, duration);
    if (fadeHandText && handRankText)
        seq.Join(Animate(handRankText).Fade(alpha, duration));
    // An alpha of 1 or more brings the background back to enabledBackground, while the cards and
    // the label get `alpha` itself.
    if (fadeBg && background)
        seq.Join(Animate(background).Fade(alpha < 1 ? alpha : enabledBackground, duration));
}

} // namespace table
