import QtQuick
import Quillory

PopupWithTwoButton {
    id: root

    anchors.fill: parent
    description: frame.description
    background: frame.background
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    acceptButton: accept
    rejectButton: reject

    MessageFrame {
        id: frame

        keepClear: root.keepClear

        PushButton {
            id: reject

            objectName: "rejectButton"
            width: accept.width
            kind: PushButton.Secondary
            text: Strings.get("Common_No")
        }

        PushButton {
            id: accept

            objectName: "acceptButton"
            width: (frame.contentWidth - Theme.space) / 2
            text: Strings.get("Common_Yes")
        }
    }
}
