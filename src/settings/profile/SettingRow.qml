import QtQuick
import Quillory

// The look of one line of the settings: an icon, a text, and its children at the far end. It takes no taps.
Item {
    id: root

    property alias icon: symbol.name
    property alias text: label.text
    property bool down: false
    default property alias trailing: end.data

    width: parent.width
    height: Theme.touchSize + 2

    RoundedRectangle {
        anchors { fill: parent; leftMargin: Theme.spaceTiny; rightMargin: Theme.spaceTiny }
        visible: root.down
        radius: Theme.radius - Theme.spaceTiny
        color: Theme.sunken
    }

    RoundedRectangle {
        id: tile

        anchors.verticalCenter: parent.verticalCenter
        x: Theme.space
        width: 32
        height: 32
        radius: Theme.radiusSmall + 2
        color: Theme.accentSoft

        Icon {
            id: symbol

            anchors.centerIn: parent
            size: 17
            color: Theme.accentInk
        }
    }

    FittedLabel {
        id: label

        anchors { left: tile.right; right: end.left; margins: Theme.space; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignLeft
    }

    Row {
        id: end

        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
        spacing: Theme.spaceSmall
    }
}
