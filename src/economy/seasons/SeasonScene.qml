pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// The landscape of a season. Petals, glints, leaves or snow drift through it once, when it appears.
Picture {
    id: root

    property string season
    readonly property string drawing: season ? "seasons/" + season.toLowerCase() : ""
    property real drift

    name: drawing
    height: width * 0.4

    NumberAnimation on drift { from: 0; to: 1; duration: 12 * Theme.slow }

    Repeater {
        model: root.drawing ? 14 : 0

        Picture {
            required property int index
            // Each sets off a little after the one before it; the golden ratio scatters them evenly.
            readonly property real fall: Math.max(0, Math.min(1, root.drift * 2.3 - index * 0.1))
            readonly property real lane: (index * 0.618) % 1

            name: root.drawing + "_flake"
            size: 10 + 3 * (index % 3)
            x: root.width * (0.05 + 0.85 * lane) + size * Math.sin(fall * 6 + index) / 2
            y: (root.height - size) * fall
            rotation: fall * (index % 2 ? 200 : -160)
            opacity: Math.min(1, 2 * Math.sin(Math.PI * fall))
        }
    }
}
