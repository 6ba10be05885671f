import QtQuick
import Quillory

SimpleMultipleQuitPopup {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    closeButtons: [frame.closeButton, ok]

    PopupFrame {
        id: frame

        title: Strings.get("HowToPlay_Title")

        Picture {
            width: frame.contentWidth
            height: 96
            name: "logo"
        }

        Label {
            width: frame.contentWidth
            balanced: true
            text: Strings.get("HowToPlay_Text")
            color: Theme.inkSoft
        }

        PushButton {
            id: ok

            width: frame.contentWidth
            text: Strings.get("Common_Ok")
        }
    }
}
