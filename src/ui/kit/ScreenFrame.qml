import QtQuick
import Quillory

// The content of a screen, with the two sequences that bring it in and take it out.
Item {
    id: root

    readonly property PlayableAssetData viewIn: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [0, 1]; duration: Theme.normal }
        Tween { target: root; property: "y"; values: [Theme.space, 0]; duration: Theme.normal }
    }
    readonly property PlayableAssetData viewOut: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [1, 0]; duration: Theme.quick }
    }

    width: parent.width
    height: parent.height
}
