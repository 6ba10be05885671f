import QtQuick
import Quillory

GameplayTuto {
    id: root

    anchors.fill: parent
    anchors.bottomMargin: Theme.clueBarHeight + Theme.keyboardHeight
    z: 1

    SpotlightShade {
        shades: root.shades

        NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal }
    }
}
