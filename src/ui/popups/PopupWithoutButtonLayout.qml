import QtQuick
import Quillory

PopupWithoutButton {
    id: root

    anchors.fill: parent
    description: frame.description
    background: frame.background
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation

    MessageFrame {
        id: frame

        keepClear: root.keepClear
    }
}
