pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// The look of a picker: a line that names the marked choice, and the choices that unfold beneath it.
Column {
    id: root

    required property SwitcherExposer switcher
    property alias icon: row.icon
    property alias text: row.text
    // From 0, folded, to 1.
    property real unfolded: 0
    readonly property Button button: main
    readonly property Item choiceArea: choices
    readonly property PlayableAssetData openAnimation: PlayableAssetData {
        Tween { target: root; property: "unfolded"; values: [0, 1]; duration: Theme.quick }
    }
    readonly property PlayableAssetData closeAnimation: PlayableAssetData {
        Tween { target: root; property: "unfolded"; values: [1, 0]; duration: Theme.quick }
    }

    width: parent.width

    Button {
        id: main

        width: root.width
        height: row.height

        SettingRow {
            id: row

            down: main.pressed

            Label {
                text: root.switcher.marked < 0 ? "" : root.switcher.names[root.switcher.marked]
                color: Theme.inkSoft
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: 15
                color: Theme.inkSoft
                rotation: 180 * root.unfolded
            }
        }
    }

    Item {
        width: root.width
        height: (choices.height + choices.y + Theme.spaceSmall) * root.unfolded
        visible: root.unfolded > 0
        clip: true

        Grid {
            id: choices

            x: Theme.space
            y: Theme.spaceTiny
            columns: 3
            spacing: Theme.spaceSmall

            Repeater {
                model: root.switcher.names

                SwitcherChoice {
                    required property int index
                    required property string modelData

                    width: (root.width - 2 * choices.x - 2 * choices.spacing) / 3
                    text: modelData
                    marked: index === root.switcher.marked
                }
            }
        }
    }
}
