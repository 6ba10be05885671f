import QtQuick
import Quillory

// A hollow place that a gold star pops into.
StarButton {
    id: root

    // From 0, unlit, to 1.
    property real shine: 0

    width: 58
    height: 58
    showStarClip: AnimationClip {
        Tween { target: root; property: "shine"; values: [0, 1]; duration: Theme.normal; easing.type: Easing.OutBack }
    }

    Icon {
        anchors.centerIn: parent
        name: "star-fill"
        size: 42
        color: Theme.unlit
        opacity: 1 - root.shine
        scale: root.pressed ? 0.9 : 1
    }

    Picture {
        anchors.centerIn: parent
        name: "star"
        size: 52
        scale: root.shine
    }
}
