import QtQuick
import Quillory

ControlableHighlightGreyZone {
    id: root

    anchors.fill: parent
    padding: Theme.spaceTiny

    SpotlightShade {
        shades: root.shades
        holes: root.holes
        blocksInput: true
    }
}
