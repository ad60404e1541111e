// A list that is loaded from the web service.
import QtQuick
import app.ui.controls
import app.ui.loading

Well {
    ScrollList {
        id: scrollRectHistory

        anchors.fill: parent
        anchors.margins: 8
    }
    LoadingProgress {
        id: progressCircle
    }
}
