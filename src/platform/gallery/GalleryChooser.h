#pragma once

// Picking a picture from the device's gallery, for which a file chooser stands in.

#include "engine/Widgets.h"

namespace platform {

class GalleryChooser : public engine::Widget {
public:
    static constexpr auto Template = "platform/gallery/GalleryChooser.qml";
    using Widget::Widget;

    // The path is empty when the player has cancelled.
    void GetImageFromGallery(const QString& title, std::function<void(const QString& path)> onPicked);
    // Upright, and at most that many pixels on its longer side. Null when the file is no picture.
    static QImage LoadImageAtPath(const QString& path, int maxSize);

private:
    void OnCreated() override;

    std::function<void(const QString&)> onChosen;
};

} // namespace platform
