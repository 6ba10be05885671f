import QtQuick
import Quillory

// The picture of a prize, which springs in over rays of light.
Item {
    id: root

    property alias picture: prize.name
    // Confetti is for what the player has won, not for what is on sale.
    property bool won: false

    implicitHeight: 160
    Component.onCompleted: if (won) burst.play()

    Burst {
        id: burst

        anchors.centerIn: parent
        size: root.height * 1.4
    }

    Picture {
        id: prize

        anchors.centerIn: parent
        size: root.height - Theme.space

        NumberAnimation on scale { from: 0.3; to: 1; duration: 3 * Theme.slow; easing.type: Easing.OutElastic; easing.period: 0.4 }
    }
}
