import QtQuick
import Quillory

// A line of the settings with a switch; the whole line takes the tap.
ToggleButton {
    id: root

    property alias icon: row.icon
    property alias text: row.text

    width: parent.width
    height: row.height

    SettingRow {
        id: row

        down: root.pressed

        Toggle {
            checked: root.active && !root.deactivated
            opacity: root.deactivated ? 0.55 : 1
        }
    }
}
