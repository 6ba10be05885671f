pragma ComponentBehavior: Bound
import QtQuick
import Quillory

AdDebuggerExposer {
    id: root

    anchors.fill: parent
    closeButton: frame.closeButton

    PopupFrame {
        id: frame

        title: root.title

        Label {
            visible: root.rows.length === 0
            width: frame.contentWidth
            padding: Theme.spaceLarge
            text: Strings.get("Ads_Debugger_Empty")
            color: Theme.inkSoft
        }

        Repeater {
            model: root.rows

            RoundedRectangle {
                id: row

                required property var modelData

                width: frame.contentWidth
                height: texts.height
                radius: Theme.radiusSmall
                color: Theme.sunken

                Column {
                    id: texts

                    padding: Theme.spaceSmall

                    FittedLabel {
                        width: row.width - 2 * Theme.spaceSmall
                        horizontalAlignment: Text.AlignLeft
                        text: row.modelData.name
                        size: Theme.textSmall
                        color: Theme.inkSoft
                    }

                    FittedLabel {
                        width: row.width - 2 * Theme.spaceSmall
                        horizontalAlignment: Text.AlignLeft
                        text: row.modelData.value
                    }
                }
            }
        }
    }
}
