// A list that is loaded from the web service.
import QtQuick
import app.ui.controls
import app.ui.loading
import shop.store

Well {
    property alias notice: noHistory

    ScrollList {
        id: scrollRectHistory

        anchors.fill: parent
        anchors.margins: 8
    }
    EmptyNotice {
        id: noHistory

        picture: "menu/shop"
        text: qsTrId("ShopNoHistory")
    }
    LoadingProgress {
        id: progressCircle
    }
}
