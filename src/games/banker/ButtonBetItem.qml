// A bet amount on the banker tables' panel, lettered as its neighbours CHECK and ALL IN are.
import QtQuick
import app.ui.controls
import table.objects.betting

ActionButton {
    height: 60
    size: Theme.fontSmall + 1
    variant: "green"
    width: 128
}
