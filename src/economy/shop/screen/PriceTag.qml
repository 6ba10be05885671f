import QtQuick
import Quillory

// The look of a button, on a tile that takes the tap as a whole.
RoundedRectangle {
    property alias text: label.text
    property alias ink: label.color

    implicitHeight: 34
    radius: Theme.radiusSmall + 2
    color: Theme.successFill

    FittedLabel {
        id: label

        anchors { fill: parent; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceSmall }
        strong: true
        color: Theme.inkOnFill
    }
}
