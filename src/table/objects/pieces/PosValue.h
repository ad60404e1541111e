#pragma once

// Shows what a domino hand is worth beside its row: the two pair values, or the name of a special hand with
// its effect. It sits on the row's node; whatever the row's template lacks of the effects is skipped.

#include "app/model/TableRecords.h"
#include "rules/QiuHand.h"
#include "table/objects/pieces/PosCard.h"

namespace table {

// What the service says of an opened Bandar QiuQiu hand.
struct QiuValue {
    bool IsDealer = false;
    rules::EnumQiuSpecial special = rules::EnumQiuSpecial::None;
    int pair0 = -1;
    int pair1 = -1;
};

// The same for Bandar Ceme.
struct CemeValue {
    bool IsNine() const { return pair == 9; }

    bool IsDealer = false;
    bool IsSix = false;
    bool IsTwin = false;
    int pair = -1;
};

class PosValue : public Component {
public:
    using Component::Component;

    void HideValue();

    // The value of the first (Left) or second (Right) pair; -1 when the row lacks it.
    int TryGetValue(EnumDirection dir) const;
    int TryGetSpecial() const;

    // The live values of the own hand, as far as the player can see its tiles.
    Routine ShowValue(double delay, OnCallback onCallback = {});
    // Opened hands. Without a record, a Ceme hand is read from its tiles and has no effect.
    Routine ShowOpenValue(CardData cardData, bool last);
    Routine OpenValueBQiu(QiuValue cdata, double delay);
    Routine OpenValueBCeme(std::optional<CemeValue> cdata, double delay);
    Routine OpenValueBaccarat(CardData cardData);

    // Flashes "VIP ONLY". Ignored, callback and all, while the last notice still shows.
    void ShowTouchInfo(double duration, OnCallback onFinish);

    // To opaque, or else to `maxFade`: every value, or the special hand's name alone.
    void FadeInOut(bool opaque, double duration, float maxFade, bool specialOnly = false);
    void SetAlpha(bool opaque, float maxFade);

private:
    void OnCreated() override;

    std::array<Label*, 3> Labels() const { return {textSpecial, textLeft, textRight}; }
    void PlaceBesideRow();
    void ShowPairs(int left, int right);
    void ShowSpecial(const QString& name, const char* gradient);
    void ShowQiuSpecial(const QString& name);
    void MarkDealer(bool isDealer);
    void ShowFire() { ShowEffect(fire, EnumSound::fire); }
    void ShowExplode() { ShowEffect(explode, EnumSound::explode); }
    void ShowLight();
    void ShowEffect(Node* effect, EnumSound sound);

    Ref<PosCard> posCard;
    Ref<Label> textSpecial = Bind("valueSpecial");
    Ref<Label> textLeft = Bind("valueLeft");
    Ref<Label> textRight = Bind("valueRight");
    Ref<Node> bg = BindOptional("bankerBackground");
    Ref<Node> lightSpark = BindOptional("bankerLight");
    Ref<Node> posLeft = BindOptional("bankerLightStart");
    Ref<Node> posRight = BindOptional("bankerLightEnd");
    Ref<Node> fire = BindOptional("valueFire");
    Ref<Node> explode = BindOptional("valueExplode");

    bool curAlpha = true;
    Tween fade;
    Tween notice;
    Tween sequenceLight;
};

} // namespace table
