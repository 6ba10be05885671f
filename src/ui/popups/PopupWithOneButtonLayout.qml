import QtQuick
import Quillory

PopupWithOneButton {
    id: root

    anchors.fill: parent
    description: frame.description
    background: frame.background
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    button: ok

    MessageFrame {
        id: frame

        keepClear: root.keepClear

        PushButton {
            id: ok

            objectName: "okButton"
            width: frame.contentWidth
            text: Strings.get("Common_Ok")
        }
    }
}
