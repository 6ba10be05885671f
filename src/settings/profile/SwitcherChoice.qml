import QtQuick
import Quillory

// One choice of a picker. The marked one cannot be pressed.
Button {
    id: root

    property alias text: label.text
    property bool marked: false

    height: Theme.touchSize
    interactable: !marked

    RoundedRectangle {
        anchors.fill: parent
        radius: Theme.radius - 2
        color: root.marked ? Theme.accentFill : root.pressed ? Theme.accentSoft : Theme.sunken
    }

    FittedLabel {
        id: label

        anchors { fill: parent; margins: Theme.spaceTiny }
        size: Theme.textBody - 1
        strong: root.marked
        color: root.marked ? Theme.inkOnFill : Theme.ink
    }
}
