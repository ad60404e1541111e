#pragma once

// The album that screenshots go to: a folder of the app's own among the user's pictures.

#include <QImage>

namespace table::Gallery {

// Names the file by the day and a running number. False when it could not be written.
bool Save(const QImage& picture);

} // namespace table::Gallery
