import QtQuick
import Quillory

Item {
    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.spaceHuge
        spacing: Theme.spaceSmall

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 120
            name: "logo"
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.space
            text: "Quillory"
            size: Theme.textHuge
            strong: true
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.get("Splash_Tagline")
            color: Theme.inkSoft
        }
    }
}
