import QtQuick
import Quillory

// A card that is one button: a picture, two lines of text, and its children at the far end.
Button {
    id: root

    property alias picture: drawing.name
    property alias title: title.text
    property alias text: detail.text
    property alias color: card.color
    default property alias trailing: end.data

    width: parent.width
    height: 68

    Card {
        id: card

        anchors.fill: parent
        scale: root.pressed ? 0.98 : 1

        Behavior on scale { NumberAnimation { duration: Theme.instant } }

        Picture {
            id: drawing

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spaceSmall
            size: 48
        }

        Column {
            anchors { left: drawing.right; right: end.left; margins: Theme.spaceSmall }
            anchors.verticalCenter: parent.verticalCenter

            FittedLabel {
                id: title

                width: parent.width
                horizontalAlignment: Text.AlignLeft
                size: Theme.textLarge
                strong: true
            }

            FittedLabel {
                id: detail

                width: parent.width
                horizontalAlignment: Text.AlignLeft
                size: Theme.textSmall
                color: Theme.inkSoft
            }
        }

        Row {
            id: end

            anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
        }
    }
}
