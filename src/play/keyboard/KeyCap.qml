import QtQuick
import Quillory

// The look of a key. The key itself takes taps up to its neighbours; the cap leaves a gap.
Card {
    id: root

    property bool down: false
    // From 0 to 1 as the key comes in.
    property real arrival: 1
    readonly property AnimationClip appearAnimation: AnimationClip {
        Tween { target: root; property: "arrival"; values: [0, 1]; duration: Theme.quick }
    }

    x: 2
    y: (down ? 4 : 2) + (1 - arrival) * Theme.spaceSmall
    width: parent.width - 4
    height: parent.height - 7
    opacity: arrival
    radius: Theme.radiusSmall
    color: down ? Theme.accentSoft : Theme.key
    edgeColor: Theme.keyEdge
    elevation: down ? 0 : 2
}
