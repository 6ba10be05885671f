import QtQuick
import Quillory

// The picture of a prize. It springs in over a glow that turns for a moment and comes to rest.
Item {
    id: root

    property alias picture: prize.name

    implicitHeight: 160

    Picture {
        anchors.centerIn: parent
        name: "shop/glow"
        size: root.height * 1.5

        NumberAnimation on rotation { from: -90; to: 0; duration: 6 * Theme.slow; easing.type: Easing.OutCubic }
    }

    Picture {
        id: prize

        anchors.centerIn: parent
        size: root.height - Theme.space

        NumberAnimation on scale { from: 0.3; to: 1; duration: 3 * Theme.slow; easing.type: Easing.OutElastic; easing.period: 0.4 }
    }
}
