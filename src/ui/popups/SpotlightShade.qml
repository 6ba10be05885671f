pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// Draws the dark layer of a spotlight, and a ring that rounds off each of the given holes.
Item {
    id: root

    property var shades: []
    property var holes: []
    property bool blocksInput: false

    anchors.fill: parent

    Item {
        scale: 1 / Display.pixelRatio

        Repeater {
            model: root.shades

            Rectangle {
                required property rect modelData

                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                color: Theme.scrim

                InputBlocker { enabled: root.blocksInput }
            }
        }
    }

    Repeater {
        model: root.holes

        RoundedRectangle {
            required property rect modelData

            x: modelData.x - borderWidth + 1
            y: modelData.y - borderWidth + 1
            width: modelData.width + 2 * (borderWidth - 1)
            height: modelData.height + 2 * (borderWidth - 1)
            radius: Theme.radiusSmall + 2
            color: "transparent"
            borderWidth: 4
            borderColor: Theme.gold
        }
    }
}
