import QtQuick
import Quillory

ControlableHighlightGreyZone {
    id: root

    anchors.fill: parent
    padding: 1

    SpotlightShade {
        shades: root.shades
        holes: root.holes
        blocksInput: true
    }
}
