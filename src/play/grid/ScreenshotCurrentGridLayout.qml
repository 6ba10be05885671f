import QtQuick
import Quillory

GridScreenShoot {
    x: -2 * width
    width: 900
    height: 1280
    gridExposer: board
    gridContainer: room

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    Row {
        id: heading

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceHuge
        spacing: Theme.spaceLarge

        Picture { name: "logo"; size: 72 }
        Label { height: 72; text: "Quillory"; size: 48; strong: true }
    }

    Item {
        id: room

        anchors { top: heading.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors.margins: Theme.spaceHuge

        GridBoard {
            id: board

            anchors.centerIn: parent
        }
    }
}
