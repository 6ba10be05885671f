import QtQuick
import Quillory

// A rounded progress bar.
ProgressBar {
    id: root

    property color fill: Theme.accent
    property alias trackColor: track.color

    implicitHeight: 12

    RoundedRectangle {
        id: track

        anchors.fill: parent
        radius: height / 2
        color: Theme.track
    }

    RoundedRectangle {
        visible: root.progress > 0
        width: Math.max(height, root.width * Math.min(1, root.progress))
        height: root.height
        radius: height / 2
        color: root.fill
    }
}
