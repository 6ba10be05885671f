import QtQuick
import Quillory

HintButton {
    id: root

    readonly property bool usable: interactable && !adsNotAvailable
    readonly property color ink: usable ? Theme.goldInk : Theme.inkSoft
    readonly property bool forVideo: tokenAmount === 0 && !adsNotAvailable

    objectName: "hintButton"
    appearAnimation: cap.appearAnimation

    wiggleAnimation: AnimationClip {
        Tween { target: bulb; property: "rotation"; values: [0, -16, 14, -10, 6, 0]; duration: Theme.slow; easing.type: Easing.Linear }
        Tween { target: bulb; property: "scale"; values: [1, 1.25, 1]; duration: Theme.slow; easing.type: Easing.Linear }
    }

    incrementAnimation: AnimationClip {
        Tween { target: cap; property: "scale"; values: [1, 1.18, 1]; duration: Theme.normal; easing.type: Easing.OutQuad }
    }

    KeyCap {
        id: cap

        down: root.pressed
        color: root.usable ? Theme.goldSoft : Theme.sunken

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            spacing: 1

            Picture {
                id: bulb

                name: "hint"
                size: 22
                opacity: root.usable ? 1 : 0.45
            }

            FittedLabel {
                visible: root.tokenAmount !== 0
                width: Math.min(text.length * 10, cap.width - bulb.width - 4)
                height: bulb.height
                text: String(root.tokenAmount)
                size: Theme.textBody - 1
                strong: true
                color: root.ink
            }

            // Without tokens a hint costs a video, which is offered only once one has come.
            Icon {
                visible: root.forVideo
                anchors.verticalCenter: parent.verticalCenter
                name: "play-circle-fill"
                size: 15
                color: root.ink
            }
        }

        FittedLabel {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
            text: root.forVideo ? Strings.get("Keyboard_HintForVideo") : Strings.get("Keyboard_Hint")
            size: Theme.textTiny - 1
            strong: true
            color: root.ink
        }
    }
}
