/*
 * Dresses a guest's figure and floats amounts and gains over it. The floating texts are created at
 * their first use, so SetPlayer clears them only if they exist, and the sorting order is kept for
 * those made later.
 */
#include "table/objects/seats/GuestItem.h"

#include "app/ui/Avatars.h"
#include "app/util/Util.h"

namespace table {

void GuestItem::SetPlayer(int sit, int avatar, const QString& conId) {
    order = sit;
    if (texts) {
        texts->winValue->Hide();
        texts->playerExp->Cancel();
        texts->playerScore->Cancel();
        texts->canvas->SetSortingOrder(sit);
    }
    figure->SetSortingOrder(sit);
    pictureSprite->Show(conId, avatar);
    // Only avatar 0 with an id that starts with "fb" counts as a download and may keep the default
    // image for now; the others get avatar 0's texture in its place.
    const bool downloads = avatar == 0 && conId.startsWith("fb");
    if (!downloads && pictureSprite->GetSprite() == Avatars::UserDefaultImage)
        pictureSprite->SetSprite(Avatars::GetAvatarTexture(0));
    SetActive(true);
}

void GuestItem::RemovePlayer() {
    pictureSprite->Clear();
    SetActive(false);
}

GuestTexts& GuestItem::Texts() {
    if (!texts) {
        texts = &Instantiate<GuestTexts>(node);
        texts->SetProperty("size", Property("size"));
        texts->canvas->SetSortingOrder(order);
    }
    return *texts;
}

void GuestItem::SetValue(double value) {
    if (value == 0)
        return;
    const Ref<StepperText>& winValue = Texts().winValue;
    winValue->SetGradient(value < 0);
    winValue->SetText(Util::FormatChip(value));
    Pop(*this, winValue, 0.2).OnComplete([winValue] {
        // The label may be gone by the time the pop ends, so the reference is tested first.
        if (winValue)
            winValue->Hide(3, 3);
    });
}

void GuestItem::AddValue(double value, const QString& valueType) {
    const bool experience = FlyUp::IsExperience(valueType);
    if ((experience ? Texts().playerExp : Texts().playerScore)->Show(value, valueType))
        Audio::Play(experience ? EnumSound::blip : EnumSound::blop);
}

} // namespace table
