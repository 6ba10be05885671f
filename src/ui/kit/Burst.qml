pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// Rays of light behind a prize. `play` opens them and throws confetti; afterwards nothing moves.
Item {
    id: root

    property real size: 240
    property real progress: 1
    readonly property real spread: 1 - Math.pow(1 - progress, 4)

    function play() {
        flight.restart()
    }

    width: size
    height: size

    NumberAnimation {
        id: flight

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 4 * Theme.slow
    }

    Picture {
        anchors.fill: parent
        name: "rays"
        scale: 0.4 + 0.6 * root.spread
        rotation: 30 * root.spread
    }

    Repeater {
        model: 30

        RoundedRectangle {
            required property int index
            // The golden angle scatters the pieces evenly without showing a pattern.
            readonly property real angle: index * 2.39996
            readonly property real distance: root.size * (0.3 + 0.4 * (index * 0.7 % 1)) * root.spread

            visible: root.progress < 1
            x: root.size / 2 + distance * Math.cos(angle)
            y: root.size / 2 + 0.7 * distance * Math.sin(angle) + 0.3 * root.size * root.progress * root.progress
            width: 7
            height: index % 3 === 0 ? width : 12
            radius: index % 3 === 0 ? width / 2 : 2
            color: [Theme.gold, Theme.accent, Theme.dangerFill, Theme.successFill][index % 4]
            rotation: 57 * index + (index % 2 ? 500 : -400) * root.progress
            opacity: Math.min(1, 3 * (1 - root.progress))
            antialiasing: true
        }
    }
}
