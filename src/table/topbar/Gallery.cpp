/*
 * Writes a picture as a JPEG under a name still free in the album, and remembers the number used
 * once the file is written.
 */
#include "table/topbar/Gallery.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "platform/device/Settings.h"

#include <QDir>
#include <QStandardPaths>

namespace table::Gallery {

namespace {

constexpr auto Album = "Zorvella";
constexpr auto LastNumberSetting = "lastss";
constexpr int JpegQuality = 92;

} // namespace

bool Save(const QImage& picture) {
    const QDir album(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + '/' + Album);
    const QString day = core::UtcNow().toLocalTime().toString("yyyy-MM-dd");

    // Apps with different data folders count separately but share the album.
    int number = platform::Settings::GetInt(LastNumberSetting);
    QString path;
    // With 7 stored and number 8 already taken for today, the picture gets 9. The number runs on
    // from day to day.
    do
        path = album.filePath(QString("%1 %2.jpg").arg(day).arg(++number));
    while (QFileInfo::exists(path));

    // The folder is created on first use; if that fails, no write is tried. JPEG has no
    // transparency, hence the RGB conversion.
    const bool saved =
        album.mkpath(".") && picture.convertToFormat(QImage::Format_RGB888).save(path, "JPEG", JpegQuality);
    if (!saved) {
        core::LogError() << "Unable to save" << path;
        return false;
    }
    core::Log() << "Media save result:" << saved << path;
    // Stored only after success, so a failed attempt uses up no number.
    platform::Settings::SetInt(LastNumberSetting, number);
    return saved;
}

} // namespace table::Gallery
