import QtQuick
import Quillory

// The three figures of the finished grid.
Card {
    id: root

    property string difficulty
    property string time
    property string errors

    component Figure: Column {
        id: figure

        required property string caption
        required property string value

        spacing: 2

        FittedLabel { width: figure.width; text: figure.value; size: Theme.textLarge; strong: true }
        FittedLabel { width: figure.width; text: figure.caption; size: Theme.textSmall; color: Theme.inkSoft }
    }

    component Divider: Rectangle {
        width: 1
        height: 40
        color: Theme.line
    }

    implicitHeight: 64

    Row {
        id: row

        readonly property real cell: (root.width - 6 * spacing) / 3

        anchors.centerIn: parent
        spacing: Theme.spaceSmall

        Figure { width: row.cell; caption: Strings.get("EndGame_Difficulty"); value: root.difficulty }
        Divider {}
        Figure { width: row.cell; caption: Strings.get("EndGame_Time"); value: root.time }
        Divider {}
        // The count chooses the caption's number, as in "1 Mistake".
        Figure { width: row.cell; caption: Strings.format("EndGame_Errors", [root.errors]); value: root.errors }
    }
}
