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

    // Solid, and edged like a popup, so that neither the clues beneath nor a dark grid blur into it.
    RoundedRectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.squareBlack
        borderWidth: 1
        borderColor: Theme.popupEdge

        // A tap on the panel is not one on the square it hides; the wheel still zooms the grid.
        MouseArea { anchors.fill: parent }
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
