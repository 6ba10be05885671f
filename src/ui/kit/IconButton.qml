import QtQuick
import Quillory

// A round button with an icon.
Button {
    id: root

    property alias icon: disc.icon
    property alias iconColor: disc.iconColor
    property alias iconSize: disc.iconSize
    property alias fill: disc.color
    property alias elevation: disc.elevation

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    IconDisc {
        id: disc

        down: root.pressed
        iconColor: root.interactable ? Theme.ink : Theme.inkSoft
    }
}
