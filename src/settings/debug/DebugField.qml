import QtQuick
import Quillory

// Shows a live value until it is typed over; Enter or leaving the field hands the text in.
RoundedRectangle {
    id: root

    property string value
    property bool refused: false
    property bool edited: false

    signal entered(string text)

    radius: Theme.radius - Theme.spaceTiny
    color: refused ? Theme.dangerSoft : Theme.sunken
    borderWidth: input.activeFocus ? 2 : 1
    borderColor: input.activeFocus ? Theme.accent : Theme.line
    onValueChanged: if (!edited) input.text = value

    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceSmall }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.ink
        selectionColor: Theme.accentFill
        selectedTextColor: Theme.inkOnFill
        font { family: Theme.fontFamily; pixelSize: Theme.textBody }
        selectByMouse: false
        onTextEdited: root.edited = true
        onEditingFinished: {
            if (!root.edited) return
            root.edited = false
            root.entered(text)
            text = root.value
        }
    }
}
