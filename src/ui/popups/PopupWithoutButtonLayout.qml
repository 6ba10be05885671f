import QtQuick
import Quillory

PopupWithoutButton {
    anchors.fill: parent
    description: frame.description
    background: frame.background
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation

    MessageFrame { id: frame }
}
