import QtQuick
import Quillory

// The look of a switch. It takes no taps: put it in the `Button` of its row.
RoundedRectangle {
    id: root

    property bool checked: false

    implicitWidth: 50
    implicitHeight: 30
    radius: height / 2
    color: checked ? Theme.accent : Theme.unlit

    Behavior on color { ColorAnimation { duration: Theme.quick } }

    Card {
        x: root.checked ? root.width - width - y : y
        y: 3
        width: root.height - 2 * y
        height: width
        radius: width / 2
        color: Theme.inkOnFill
        elevation: 1

        Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
    }
}
