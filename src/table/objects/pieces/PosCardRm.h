#pragma once

// A place on a card table that holds playing cards in order and lays them out. As in a row of tiles, a card
// takes its row's scale as its own; CardRow.qml works it out from a card width in pixels.

#include "rules/TexasHand.h"
#include "table/objects/pieces/Cardrm.h"

namespace table {

// Every operation that takes a card in takes it out of its previous row, and ignores an absent card. Those
// with a sequence put their tweens into it, or play at once when it is empty.
class PosCardRm : public Component {
public:
    using Component::Component;

    int Count() const { return static_cast<int>(CardList.size()); }
    bool Empty() const { return CardList.empty(); }
    // Unlike a row of tiles, this one has its FIRST card on top. Null when it is empty.
    Cardrm* TopCard() const { return Empty() ? nullptr : CardList.front().Get(); }
    Cardrm* BottomCard() const { return Empty() ? nullptr : CardList.back().Get(); }
    void RemoveCard(Cardrm& card);

    // Piles: the card glides onto the anchor, or is put there at once.
    void AddCard(Cardrm* card);
    void GetCard(Cardrm* card);
    void MoveAllTo(PosCardRm& pile);

    // Takes the card out of its previous row and appends it, leaving its target alone.
    void Append(Cardrm& card);
    // The width at which the card is drawn once it lies here at that scale, times the row's scale.
    float CardWidth(const Cardrm& card, Vec3 cardScale) const;

    void EnableTouch(const OnTouchCallbackRm& onTouch);
    void UpdateTouchSize();
    void DisableTouch();

    void SetSortingLayer(EnumOrderLayer sortingLayer);
    void SetCardCount(bool active);
    // The rank's name, or with None the text; with neither, label and background hide.
    void SetRankResult(rules::EnumHandRank handRank, const QString& text = {});
    // Two totals at these heights above the row. One that is 0 stays hidden, whatever its text.
    void SetSummary(bool active, double sum0 = 0, float posY0 = 0, double sum1 = 0, float posY1 = 0,
                    const QString& text0 = {}, const QString& text1 = {});
    void SetBackground(bool active);
    void Fade(Sequence seq, float alpha, double duration);
    void SetDisabled(Sequence seq, bool disabled, float alpha, bool fadeCard, bool fadeBg, bool fadeHandText,
                     double duration);

    std::vector<Ref<Cardrm>> CardList;
    // The places of a fan with an odd (13) and an even (12) number of cards, from the left; set by the table.
    std::vector<Placement> turnOddTransform;
    std::vector<Placement> turnEvenTransform;

private:
    void OnCreated() override;

    void ShowSum(Label* label, bool active, double sum, float posY, const QString& text);

    Ref<Label> handRankText = BindOptional("handRankText");
    Ref<Label> cardCountText = BindOptional("cardCountText");
    Ref<Label> sumText0 = BindOptional("sumText0");
    Ref<Label> sumText1 = BindOptional("sumText1");
    Ref<Node> background = BindOptional("rowBackground");
    const float bgMaxAlpha = background ? background->Alpha() : 1;
};

} // namespace table
