import QtQuick
import app.ui.controls

Button {
    height: 60
    size: Theme.fontLarge
    variant: "green"
    width: 128
}
