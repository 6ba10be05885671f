import QtQuick
import Quillory

// A round button with an icon. The area that takes taps is larger than the disc.
Button {
    id: root

    property alias icon: symbol.name
    property alias iconColor: symbol.color
    property alias iconSize: symbol.size
    property alias fill: disc.color
    property alias elevation: disc.elevation
    default property alias content: disc.data

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Card {
        id: disc

        anchors.centerIn: parent
        width: 38
        height: 38
        radius: 19
        scale: root.pressed ? 0.9 : 1

        Behavior on scale { NumberAnimation { duration: Theme.instant } }

        Icon {
            id: symbol

            anchors.centerIn: parent
            size: 18
            color: root.interactable ? Theme.ink : Theme.inkSoft
        }
    }
}
