// A button that stays lit while checked; those with the same parent exclude each other.
import QtQuick
import app.ui.controls

Button {
    autoExclusive: true
    checkable: true
    implicitHeight: 48
    implicitWidth: 160
    variant: checked ? "gold" : "ghost"
}
