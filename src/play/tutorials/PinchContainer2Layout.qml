import QtQuick
import Quillory

PinchExposer {
    id: root

    property real spread: 0

    component Fingertip: RoundedRectangle {
        width: 30
        height: 30
        radius: 15
        color: Theme.accent
        borderWidth: 3
        borderColor: Theme.inkOnFill
    }

    anchors.centerIn: parent
    width: 170
    height: 160

    pinchAnimation: AnimationClip {
        Tween { target: root; property: "spread"; values: [10, 10, 30, 30]; duration: 3 * Theme.slow; easing.type: Easing.InOutQuad }
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal }

    RoundedRectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Qt.alpha(Theme.squareBlack, 0.92)
    }

    Fingertip { x: (root.width - width) / 2 - root.spread; y: 44 + root.spread }
    Fingertip { x: (root.width - width) / 2 + root.spread; y: 44 - root.spread }

    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }
        text: Strings.get("Tutorial_Pinch")
        size: Theme.textSmall
        color: Theme.inkOnFill
    }
}
