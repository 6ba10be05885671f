import QtQuick
import Quillory

EditLeagueNamePopup {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    nameLengthMessage: LocalizationReference { id: lengthMessage; key: "LeagueName_Length" }
    pseudoField: TextWidget { id: name }
    validateButton: validate

    PopupFrame {
        id: frame

        title: Strings.get("LeagueName_Title")
        closable: false

        Label {
            width: frame.contentWidth
            balanced: true
            text: Strings.get("LeagueName_Description")
            color: Theme.inkSoft
        }

        RoundedRectangle {
            width: frame.contentWidth
            height: Theme.buttonHeight
            radius: Theme.radius
            color: Theme.sunken
            borderWidth: 2
            borderColor: input.activeFocus ? Theme.accent : Theme.line

            TextInput {
                id: input

                objectName: "nameField"
                anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space }
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                color: Theme.ink
                selectionColor: Theme.accentFill
                selectedTextColor: Theme.inkOnFill
                font { family: Theme.fontFamily; pixelSize: Theme.textLarge; weight: Font.Bold }
                inputMethodHints: Qt.ImhNoPredictiveText
                text: name.text
                onTextEdited: name.text = text
                onAccepted: validate.pressFromField()
                Component.onCompleted: forceActiveFocus()
            }
        }

        Label {
            width: frame.contentWidth
            balanced: true
            text: lengthMessage.text
            size: Theme.textSmall
            color: validate.interactable || name.text === "" ? Theme.inkSoft : Theme.dangerInk
        }

        PushButton {
            id: validate

            objectName: "validateButton"
            width: frame.contentWidth
            text: Strings.get("LeagueName_Validate")
        }
    }
}
