/*
 * Sets up and updates simple looks: a smoothed frame-rate text, a gradient made from a two-pixel
 * image, and a shadow sprite that is copied once at the start and then only moved.
 */
#include "app/ui/effects/Looks.h"

#include "app/model/User.h"
#include "platform/device/Device.h"

#include <cmath>

namespace app {

void FpsText::OnCreated() {
    using platform::Device;
    SetText({});
    if (!Device::IsDesktop())
        SetActive(Device::IsEditor() || (User::Instance && User::Instance->isAdmin));
}

void FpsText::OnFrame() {
    constexpr float smoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time, which steadies the number: after 0.016 s,
    // a single frame of 0.116 s gives 0.026 s.
    deltaTime += (Time::Delta() - deltaTime) * smoothing;
    if (deltaTime > 0)
        SetText("FPS: " + QString::number(std::ceil(1 / deltaTime)));
}

void GradientBG::OnCreated() {
    SetProperty("keepAspect", false);
    SetColor("#276046", "#7AB59A");
}

void GradientBG::SetColor(const QColor& bottom, const QColor& top) {
    QImage pixels(1, 2, QImage::Format_ARGB32);
    // Row 0 of a QImage is its top, so the second parameter goes in first.
    pixels.setPixelColor(0, 0, top);
    pixels.setPixelColor(0, 1, bottom);
    SetSprite(pixels);
}

void DropShadow::OnStart() {
    constexpr int shadowAlpha = 110;
    shadow = sprite->AddChild<SpriteNode>("Shadow");
    shadow->SetColor(QColor(0, 0, 0, shadowAlpha));
    shadow->SetSprite(sprite->GetSprite());
    shadow->SetWidth(sprite->Width());
    shadow->SetHeight(sprite->Height());
    shadow->SetSortingLayer(sprite->SortingLayer());
    shadow->SetSortingOrder(sprite->SortingOrder() - 1);
}

void DropShadow::OnLateFrame() {
    // The light does not turn with the sprite.
    shadow->SetPosition(Position() + shadowOffset);
}

} // namespace app
