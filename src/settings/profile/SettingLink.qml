import QtQuick
import Quillory

// A line of the settings that leads elsewhere, by default out of the game.
Button {
    id: root

    property alias icon: row.icon
    property alias text: row.text
    property alias arrow: arrow.name

    width: parent.width
    height: row.height

    SettingRow {
        id: row

        down: root.pressed

        Icon {
            id: arrow

            name: "box-arrow-up-right"
            size: 15
            color: Theme.inkSoft
        }
    }
}
